/*
 * Builds each question from its place in the run: the number of earlier questions picks the group,
 * the group picks the picture, and the answer is computed from the layout that picture holds and
 * the direction of the dial beside it. The picture files are listed once, at construction, and
 * generate() draws from those lists.
 */
#include "tests/space/image_angles/test.h"

#include <array>

#include <QDirIterator>

#include "core/answers/input_answer.h"
#include "core/statements/composite_statement.h"
#include "core/tests/kind_question.h"
#include "core/tests/random_source.h"
#include "models/test_variant.h"
#include "tests/space/clock_dial/clock_dial_statement.h"
#include "tests/space/image_angles/statements.h"

using namespace Qt::StringLiterals;

namespace Tests::Space::ImageAngles {

namespace {

// The small spacing of the design at scale 1.
constexpr double smallSpacing = 12;

QStringList filesIn(const QString &folder, const QString &pattern)
{
    QStringList found;
    QDirIterator files(folder, { pattern }, QDir::Files);
    while (files.hasNext())
        found.append(files.next());
    return found;
}

const QString *drawnPath(const QStringList &paths, Core::Tests::RandomSource &random, const char *what)
{
    // An empty list must be caught first, as 0 - 1 in quint64 would wrap to the largest value. The
    // pointer returned leads into the list, so it holds only while the list is unchanged.
    if (paths.isEmpty()) {
        qWarning() << "The test pack holds no" << what << "to draw: no question is made";
        return nullptr;
    }
    return &paths.at(qsizetype(random.uniformInt<quint64>(0, quint64(paths.size()) - 1)));
}

} // namespace

Test::Test()
    : m_parasiteImagePaths(filesIn(packFile(u"images"_s), u"*.jpg"_s))
{
    // The search goes one folder deep: files lying directly in the top folder or in deeper
    // subfolders are not listed.
    QDirIterator folders(u":/icons/concrete"_s, QDir::Dirs | QDir::NoDotAndDotDot);
    while (folders.hasNext())
        m_objectImagePaths.append(filesIn(folders.next(), u"*.svg"_s));
}

const QStringList &Test::parasiteImagePaths() const
{
    return m_parasiteImagePaths;
}

const QStringList &Test::objectImagePaths() const
{
    return m_objectImagePaths;
}

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    // Only compared with the number of questions made, the counts may be as large as they come; every
    // question after the three groups straightens an object, so its own count is never read.
    const std::array names { "parasite_image_count", "point_and_arrow_count", "points_and_cross_count" };
    std::array<quint64, 3> counts {};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const qint64 count = variant->longParameter(QLatin1String(names[i]));
        // The sign is checked before the cast, since -1 as quint64 would become the largest count.
        if (count < 0) {
            qWarning().nospace() << "A " << names[i] << " of " << count << " is negative: no question is made";
            return nullptr;
        }
        counts[i] = quint64(count);
    }
    // With counts of 2, 3 and 1, n of 0 and 1 shows photographs, 2 to 4 arrows, 5 the cross, and 6
    // onwards objects.
    const quint64 n = previousQuestions.size();
    const int firstNumber = 3 * random.uniformInt(1, 4);
    AngleStatement *picture = nullptr;
    // A photograph keeps this direction; the other groups draw theirs at even odds.
    bool clockwise = true;
    if (n < counts[0]) {
        // The path is drawn before the picture is allocated, so a null return leaves nothing to
        // free.
        const QString *path = drawnPath(m_parasiteImagePaths, random, "photograph");
        if (!path)
            return nullptr;
        picture = new ParasiteImageStatement(randomLayout(random), *path);
    } else {
        clockwise = random() % 100 <= 49;
        if (n < counts[0] + counts[1]) {
            picture = new PointAndArrowStatement(randomLayout(random));
        } else if (n < counts[0] + counts[1] + counts[2]) {
            picture = new PointsAndCrossStatement(randomLayout(random));
        } else {
            const QString *path = drawnPath(m_objectImagePaths, random, "object");
            if (!path)
                return nullptr;
            picture = new StraightenObjectStatement(randomLayout(random), *path);
        }
    }
    const AngleLayout &layout = picture->layout;
    // For angles 40 and 100, a clockwise dial accepts 300 and -60, the other 60 and -300.
    auto *answer
        = new Core::Answers::InputAnswer(rotationAnswerTexts(clockwise, layout.firstAngle, layout.secondAngle));
    auto *question = new Core::Tests::KindQuestion<Test>(
        new Core::Statements::CompositeStatement(
            { new ClockDialStatement(firstNumber, clockwise), picture }, smallSpacing),
        answer);
    // The candidate may come back to change a typed angle until the run ends.
    question->setCompleteOnLeave(0);
    question->allowGoingToPrevious();
    question->allowGoingToNext();
    return question;
}

} // namespace Tests::Space::ImageAngles
