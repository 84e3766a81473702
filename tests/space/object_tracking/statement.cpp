/*
 * Makes a map of lettered and plain pictures, then an upper view of it that is shifted, flattened
 * to two thirds of its height and filled up with distractors. buildMap sets the map's objects, the
 * used pictures and the offset, and buildView reads all three, so their order is fixed. While the
 * view is built, the reference stays first in its list, where the choice of pictures and places
 * looks for it. A letter is checked later by mapping its object again and looking for it in the
 * view.
 */
#include "tests/space/object_tracking/statement.h"

#include <algorithm>
#include <cmath>

#include "core/tests/random_source.h"

namespace Tests::Space::ObjectTracking {

namespace {

// Counts both the lettered map pictures and those copied to the view. The map has at least 6,
// which leaves one unlettered for the reference and five others to copy.
constexpr qsizetype copiedObjects = 5;
// The upper view draws a fresh picture while it shows more than seven pictures per used one.
constexpr qsizetype picturesPerUse = 7;
constexpr qsizetype mostReferenceRepeats = 7;

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

bool inUnitSquare(QPointF point)
{
    return point.x() >= 0 && point.x() <= 1 && point.y() >= 0 && point.y() <= 1;
}

QString freshPicture(const QStringList &pictures, QStringList &used, Core::Tests::RandomSource &random)
{
    const QString &picture = pictures.at(random.uniformInt<qsizetype>(0, pictures.size() - 1));
    used.append(picture);
    return picture;
}

QPointF unitPoint(Core::Tests::RandomSource &random)
{
    const double x = random.uniformReal();
    return { x, random.uniformReal() };
}

} // namespace

std::unique_ptr<Statement> Statement::make(
    const QStringList &pictures, int objectCount, Core::Tests::RandomSource &random)
{
    std::unique_ptr<Statement> statement(new Statement);
    // On failure the unique_ptr deletes the statement, and with it the objects made so far, which
    // are its children.
    if (!statement->buildMap(pictures, random) || !statement->buildView(pictures, objectCount, random))
        return nullptr;
    return statement;
}

bool Statement::buildMap(const QStringList &pictures, Core::Tests::RandomSource &random)
{
    const auto count = 6 + random.uniformInt<qsizetype>(0, 3);
    QStringList shown;
    QList<QPointF> places;
    for (qsizetype i = 0; i < count; ++i) {
        const quint64 r = random();
        // The first picture has to be a fresh draw, as there is nothing yet to repeat; later ones
        // are 60 times in 100.
        shown.append(r % 100 < 60 || m_used.isEmpty() ? freshPicture(pictures, m_used, random)
                                                      : m_used.at(random.uniformInt<qsizetype>(0, m_used.size() - 1)));
        QPointF position;
        int draws = 0;
        do {
            if (++draws > mostPlaceDraws)
                return false;
            position = unitPoint(random);
        } while (std::any_of(
            places.cbegin(), places.cend(), [&](QPointF placed) { return distance(placed, position) < mapDistance; }));
        places.append(position);
    }

    // The reference is unlettered: with 6 pictures it is index 5, with 9 one of 5 to 8.
    const qsizetype referenceIndex = copiedObjects + random.uniformInt<qsizetype>(0, count - copiedObjects - 1);
    for (qsizetype i = 0; i < count; ++i) {
        const QChar letter = i < copiedObjects ? QChar(char16_t(u'A' + i)) : QChar();
        m_bottomObjects.append(new Object(this, shown.at(i), places.at(i), letter, i == referenceIndex));
    }
    const QPointF p = places.at(referenceIndex);
    const double u1 = random.uniformReal();
    const double u2 = random.uniformReal();
    // The offset puts the reference between 0 and 0.9 on both axes before flattening. For p =
    // (0.3, 0.6), lo is (-30, -60) and hi (60, 30); two draws of 0.5 give (0.15, -0.15), and the
    // reference lands at (0.45, 0.45).
    const QPointF lo = -100 * p;
    const QPointF hi = ((QPointF(1, 1) - p) - QPointF(0.1, 0.1)) * 100;
    m_offset = QPointF((u2 * (hi.x() - lo.x()) + lo.x()) / 100, (u1 * (hi.y() - lo.y()) + lo.y()) / 100);
    return true;
}

QPointF Statement::mapped(QPointF position) const
{
    return { position.x() + m_offset.x(), ((position.y() + m_offset.y()) / 3) * 2 };
}

bool Statement::buildView(const QStringList &pictures, int objectCount, Core::Tests::RandomSource &random)
{
    QList<Object *> others;
    const Object *reference = nullptr;
    for (Object *object : std::as_const(m_bottomObjects)) {
        if (object->reference())
            reference = object;
        else
            others.append(object);
    }
    // The reference goes in first and, its mapped place being inside the unit square, is not
    // removed below.
    m_topObjects.append(new Object(this, reference->imageName(), mapped(reference->position()), QChar(), true));
    random.shuffle(others);
    for (qsizetype i = 0; i < copiedObjects; ++i)
        m_topObjects.append(others.at(i)->movedTo(mapped(others.at(i)->position())));

    // The upper view goes on with the map's used pictures.
    while (m_topObjects.size() <= objectCount) {
        const QString picture = viewPicture(pictures, random);
        QPointF position;
        int draws = 0;
        do {
            if (++draws > mostPlaceDraws)
                return false;
            position = unitPoint(random);
        } while (!placeable(position, picture));
        m_topObjects.append(new Object(this, picture, position, QChar(), false));
        // Copies mapped outside the unit square leave the list here, though they stay children of
        // the statement, and the loop then draws more: an objectCount of 20 ends with 21 pictures,
        // the reference included.
        m_topObjects.removeIf([](const Object *object) { return !inUnitSquare(object->position()); });
    }
    // Shuffling earlier would break viewPicture and placeable, which take the first object for the
    // reference.
    random.shuffle(m_topObjects);
    return true;
}

QString Statement::viewPicture(const QStringList &pictures, Core::Tests::RandomSource &random)
{
    const quint64 r = random();
    // With 2 used names, 14 pictures in the view force a fresh draw; with 13 it happens 10 times
    // in 100.
    if (r % 100 < 10 || picturesPerUse * m_used.size() <= m_topObjects.size())
        return freshPicture(pictures, m_used, random);
    const QString &referencePicture = m_topObjects.constFirst()->imageName();
    const bool referenceShownEnough = std::count_if(m_topObjects.cbegin(), m_topObjects.cend(),
                                          [&](const Object *object) { return object->imageName() == referencePicture; })
        >= mostReferenceRepeats;
    // The bound ends the search when the used names hold little but the reference picture. The
    // fresh draw after it can still give that picture, so mostReferenceRepeats is not a strict
    // limit.
    for (int draws = 0; draws < mostPictureDraws; ++draws) {
        const QString &picture = m_used.at(random.uniformInt<qsizetype>(0, m_used.size() - 1));
        if (!referenceShownEnough || picture != referencePicture)
            return picture;
    }
    return freshPicture(pictures, m_used, random);
}

bool Statement::placeable(QPointF candidate, const QString &picture) const
{
    const QPointF reference = m_topObjects.constFirst()->position();
    const double fromReference = distance(candidate, reference);
    for (qsizetype i = 0; i < m_topObjects.size(); ++i) {
        const Object *object = m_topObjects.at(i);
        if (distance(object->position(), candidate) < viewDistance)
            return false;
        // A distractor as far from the reference as a copy of the same picture would read as that copy.
        if (i < copiedObjects && !object->reference() && object->imageName() == picture
            && std::abs(distance(object->position(), reference) - fromReference) < viewDistance)
            return false;
    }
    return true;
}

const QList<Object *> &Statement::topObjects() const
{
    return m_topObjects;
}

const QList<Object *> &Statement::bottomObjects() const
{
    return m_bottomObjects;
}

QPointF Statement::offset() const
{
    return m_offset;
}

bool Statement::isLetterCorrect(QChar letter) const
{
    const auto lettered = std::find_if(m_bottomObjects.cbegin(), m_bottomObjects.cend(),
        [letter](const Object *object) { return object->letter() == letter; });
    if (lettered == m_bottomObjects.cend())
        return false;
    // The places can be compared because buildView put the copies through the same function. A
    // letter is wrong if its object was not copied or fell outside the view.
    const QPointF place = mapped((*lettered)->position());
    return std::any_of(m_topObjects.cbegin(), m_topObjects.cend(), [&](const Object *object) {
        return object->imageName() == (*lettered)->imageName() && object->position() == place;
    });
}

QQmlListProperty<Object> Statement::topObjectList()
{
    // The property works on the member list itself, not on a copy.
    return QQmlListProperty<Object>(this, &m_topObjects);
}

QQmlListProperty<Object> Statement::bottomObjectList()
{
    return QQmlListProperty<Object>(this, &m_bottomObjects);
}

} // namespace Tests::Space::ObjectTracking
