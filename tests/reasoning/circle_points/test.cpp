/*
 * Makes a question of two panels: one with lettered points, and one where a single point of these
 * stands unlettered among other points, to be named by its position relative to the discs both
 * panels share. generate() refuses bad parameters, draws the answer, lets Placement fill both
 * panels and then turns the second one. Placement tries random candidates and drops those that do
 * not fit, within a limited number of tries. Turning has to come last, because placing compares
 * circles across the panels in the same coordinates.
 */
#include "tests/reasoning/circle_points/test.h"

#include <cmath>
#include <numbers>

#include <QCoreApplication>
#include <QDebug>
#include <QMatrix4x4>

#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/design_feed.h"
#include "core/statements/circle_shapes_statement.h"
#include "core/statements/composite_statement.h"
#include "core/statements/shapes/circle.h"
#include "core/questions/statements_answers_question.h"
#include "core/tests/random_source.h"
#include "models/test_variant.h"

using namespace Qt::StringLiterals;
using Core::Statements::CircleShapesStatement;
using Core::Statements::Shapes::Circle;

namespace Tests::Reasoning::CirclePoints {

namespace {

const QColor answerBorder = QColor::fromRgba(0xffdd1a20);
// A point's radius and a disc's smallest, each with half the gap kept between rims.
constexpr double pointReach = 21;
// The least radius disc() gives, 12, plus 1 for half of the gap of 2.
constexpr double smallestDiscReach = 13;

// "A" for the first point; past "Z" the letters go on in code order.
QChar letter(qint64 index)
{
    return QChar(char16_t(u'A' + index));
}

// Filled by position in generate(), so the order of the fields must match the order of the
// parameters read there.
struct Counts
{
    // Lettered points, one of which is the answer.
    qint64 references = 0;
    // Unlettered points besides the one standing for the answer.
    qint64 spuriousPoints = 0;
    // Discs with the same place, size and colour in both panels.
    qint64 sharedDiscs = 0;
    // Discs of the search panel alone.
    qint64 spuriousDiscs = 0;
};

// The share of a panel that so many points and discs cover at their smallest, each with half the gap;
// the points' centres keep to the inner square.
double cover(qint64 points, qint64 discs)
{
    // 52 is twice the margin of 26 that pointCentre() keeps on each side.
    const double inner = Test::panelSide - 52;
    return std::numbers::pi
        * (double(points) * pointReach * pointReach / (inner * inner)
            + double(discs) * smallestDiscReach * smallestDiscReach / (Test::panelSide * Test::panelSide));
}

// Why no question can be made of these parameters; empty when one can.
QString defect(const Counts &counts, quint32 minAngle, quint32 maxAngle)
{
    // The counts are bounded before they reach cover(), where a negative one would lower the
    // share.
    if (counts.references < 1 || counts.references > Test::mostReferencePoints)
        return u"The reference point count %1 is not within [1, %2]"_s.arg(counts.references)
            .arg(Test::mostReferencePoints);
    if (counts.spuriousPoints < 0 || counts.spuriousPoints > Test::mostSpuriousPoints)
        return u"The spurious point count %1 is not within [0, %2]"_s.arg(counts.spuriousPoints)
            .arg(Test::mostSpuriousPoints);
    if (counts.sharedDiscs < 0 || counts.sharedDiscs > Test::mostCircles || counts.spuriousDiscs < 0
        || counts.spuriousDiscs > Test::mostCircles) {
        return u"The circle counts %1 and %2 are not within [0, %3]"_s.arg(counts.sharedDiscs)
            .arg(counts.spuriousDiscs)
            .arg(Test::mostCircles);
    }
    // The other points keep clear of the lettered ones, and the shared discs of every point.
    if (cover(counts.references + counts.spuriousPoints, counts.sharedDiscs) > Test::mostCover
        || cover(counts.spuriousPoints + 1, counts.sharedDiscs + counts.spuriousDiscs) > Test::mostCover)
        return u"The points and circles overfill the panels"_s;
    // Any angle turns the panel, past a whole turn too.
    if (minAngle > maxAngle)
        return u"The rotation range %1;%2 is reversed"_s.arg(minAngle).arg(maxAngle);
    return {};
}

// Within the panel, so that a whole point stays 6 inside it.
QPointF pointCentre(Core::Tests::RandomSource &random)
{
    const double x = random.uniformReal();
    const double y = random.uniformReal();
    return { x * (Test::panelSide - 52) + 26, y * (Test::panelSide - 52) + 26 };
}

std::unique_ptr<Circle> disc(Core::Tests::RandomSource &random, bool closeColors, double baseHue)
{
    // Drawn one statement at a time, since the order of draws made inside the argument list would
    // be unspecified and one random sequence could then give different discs.
    const double x = random.uniformReal();
    const double y = random.uniformReal();
    const double r = random.uniformReal();
    // The centre may lie anywhere on the panel, so a disc can reach over the edge. The radius runs
    // from 12 to 24.
    auto made = std::make_unique<Circle>(x * Test::panelSide, y * Test::panelSide, r * 12 + 12);
    // Close colours stay within 0.2 of the base hue, around the colour circle. Adding 1 keeps the
    // value positive for fmod: a base of 0.1 with a draw of 0 gives 0.9 instead of -0.1.
    const double hue
        = closeColors ? std::fmod(baseHue - 0.2 + 0.4 * random.uniformReal() + 1, 1.0) : random.uniformReal();
    made->backgroundColor = QColor::fromHsvF(float(hue), 0.5f, 1.0f, 1.0f);
    return made;
}

// A separate object, because each panel owns its circles and turning one panel must not move those
// of the other.
std::unique_ptr<Circle> twin(const Circle &circle)
{
    auto made = std::make_unique<Circle>(circle.centreX, circle.centreY, circle.radius);
    made->backgroundColor = circle.backgroundColor;
    return made;
}

// Places the circles in the order and with the draws of the rules, counting the candidates; false
// once they exceed the most.
class Placement
{
public:
    Placement(Core::Tests::RandomSource &random, CircleShapesStatement &reference, CircleShapesStatement &search)
        : m_random(random)
        , m_reference(reference)
        , m_search(search)
    { }

    // Both panels must come in empty, as each loop measures its progress by the circles already
    // there. The answer must be the index of a lettered point: the first loop then also adds its
    // unlettered counterpart, which the "+ 1" in the later totals counts. On false the panels are
    // left partly filled.
    bool place(const Counts &counts, qint64 answer, bool closeColors, double baseHue)
    {
        while (qint64(m_reference.circles().size()) < counts.references) {
            if (!drawn())
                return false;
            const QPointF centre = pointCentre(m_random);
            auto point = std::make_unique<Circle>(letter(qint64(m_reference.circles().size())), centre.x(), centre.y());
            // The first point goes anywhere. Each later one must keep a gap of at least 2 from
            // every earlier point and lie less than 48, rim to rim, from at least one, so the
            // points form one connected cluster.
            if (findOverlapping(m_reference.circles(), *point, 2)
                || (!m_reference.circles().empty() && !findOverlapping(m_reference.circles(), *point, 48)))
                continue;
            // The size before adding is the index of the point being placed.
            if (qint64(m_reference.circles().size()) == answer) {
                point->borderColorWhenCompleted = answerBorder;
                auto standing = std::make_unique<Circle>(QChar(u' '), centre.x(), centre.y());
                standing->borderColorWhenCompleted = answerBorder;
                m_search.addCircle(std::move(standing));
            }
            m_reference.addCircle(std::move(point));
        }
        while (qint64(m_search.circles().size()) < counts.spuriousPoints + 1) {
            if (!drawn())
                return false;
            const QPointF centre = pointCentre(m_random);
            auto point = std::make_unique<Circle>(QChar(u' '), centre.x(), centre.y());
            point->semiTransparentWhenCompleted = true;
            // Tested against the lettered points too, so that no spurious point stands where one
            // of those does and looks like a second right answer.
            if (!overlapsEither(*point))
                m_search.addCircle(std::move(point));
        }
        while (qint64(m_reference.circles().size()) < counts.references + counts.sharedDiscs) {
            if (!drawn())
                return false;
            auto shared = disc(m_random, closeColors, baseHue);
            // A shared disc must fit in both panels, as it is added to both at the same place.
            if (overlapsEither(*shared))
                continue;
            // The copy is made first, since the next line moves the original away.
            m_search.addCircle(twin(*shared));
            m_reference.addCircle(std::move(shared));
        }
        const qint64 searchTotal = counts.spuriousPoints + 1 + counts.sharedDiscs + counts.spuriousDiscs;
        while (qint64(m_search.circles().size()) < searchTotal) {
            if (!drawn())
                return false;
            auto spurious = disc(m_random, closeColors, baseHue);
            spurious->semiTransparentWhenCompleted = true;
            // Only the search panel matters here: such a disc may lie where the other panel has a
            // lettered point or nothing.
            if (!findOverlapping(m_search.circles(), *spurious, 2))
                m_search.addCircle(std::move(spurious));
        }
        return true;
    }

private:
    // Counts first, so exactly mostCandidates candidates may be tried before it returns false.
    bool drawn() { return ++m_candidates <= Test::mostCandidates; }

    bool overlapsEither(const Circle &candidate) const
    {
        return findOverlapping(m_search.circles(), candidate, 2)
            || findOverlapping(m_reference.circles(), candidate, 2);
    }

    Core::Tests::RandomSource &m_random;
    CircleShapesStatement &m_reference;
    CircleShapesStatement &m_search;
    // Shared by all the loops of place(), so a step that is hard to fill leaves fewer tries for
    // the later ones.
    int m_candidates = 0;
};

// About the panel's centre, clockwise on the screen for a positive angle.
void turn(CircleShapesStatement &panel, quint32 degrees)
{
    // Each call multiplies from the right, so the last one acts first: the centre goes to the
    // origin, the panel turns, and the centre goes back. At 90 degrees the middle of the right
    // edge moves to the middle of the bottom edge.
    QMatrix4x4 matrix;
    const QVector3D centre(float(Test::panelSide * 0.5), float(Test::panelSide * 0.5), 0);
    matrix.translate(centre);
    matrix.rotate(float(degrees), 0, 0, 1);
    matrix.translate(-centre);
    // Moving the centres is enough, since a circle looks the same at any angle.
    for (const auto &circle : panel.circles()) {
        const QPointF moved = matrix.map(QPointF(circle->centreX, circle->centreY));
        circle->centreX = moved.x();
        circle->centreY = moved.y();
    }
}

} // namespace

// Returns the first circle in list order whose rim is nearer than the gap, still owned by the
// list, or null. A distance equal to the limit passes: radii 12 and 20 with a gap of 2 overlap
// below 34, not at 34.
const Circle *findOverlapping(const std::vector<std::unique_ptr<Circle>> &circles, const Circle &candidate, double gap)
{
    for (const auto &circle : circles) {
        const double distance = std::hypot(circle->centreX - candidate.centreX, circle->centreY - candidate.centreY);
        if (distance < circle->radius + candidate.radius + gap)
            return circle.get();
    }
    return nullptr;
}

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &)
{
    const Counts counts { variant->longParameter("reference_point_count"_L1),
        variant->longParameter("spurious_point_count"_L1), variant->longParameter("reference_circle_count"_L1),
        variant->longParameter("spurious_circle_count"_L1) };
    const auto [minAngle, maxAngle] = variant->parameterUIntPair("rotation_range"_L1);
    if (const QString why = defect(counts, minAngle, maxAngle); !why.isEmpty()) {
        qWarning().noquote() << why + u": no question is made"_s;
        return nullptr;
    }
    const qint64 answer = random.uniformInt<qint64>(0, counts.references - 1);
    // Held by unique pointers until placement succeeds, so that the early return below frees both
    // panels.
    auto reference = std::make_unique<CircleShapesStatement>();
    auto search = std::make_unique<CircleShapesStatement>();
    for (auto *panel : { reference.get(), search.get() }) {
        panel->width = panelSide;
        panel->height = panelSide;
    }
    const bool closeColors = variant->boolParameter("close_colors"_L1);
    // Drawn even when the colours are not close, so that setting does not shift the draws of the
    // first point.
    const double baseHue = random.uniformReal();
    if (!Placement(random, *reference, *search).place(counts, answer, closeColors, baseHue)) {
        qWarning() << "No room was found for the points and circles in" << mostCandidates
                   << "candidates: no question is made";
        return nullptr;
    }
    turn(*search, random.uniformInt(minAngle, maxAngle));

    // From here the composite statement takes the panels over, hence the release() calls.
    auto *statement = new Core::Statements::CompositeStatement(
        { reference.release(), search.release() }, Core::DesignFeed::mediumSpacing());
    statement->landscapeFlow = 0;
    statement->portraitFlow = 1;
    QList<Core::Answers::Answer *> letters;
    // The same index gives the letter here and in Placement, which ties the right answer to the
    // point placed there.
    for (qint64 i = 0; i < counts.references; ++i)
        letters.append(new Core::Answers::TextualAnswer(QString(letter(i)), i == answer));
    auto *choice = new Core::Answers::CompositeAnswer(Core::Answers::CompositeAnswer::wrapInCheckableAnswers, letters,
        Core::Answers::CompositeAnswer::SingleChoice, 0);
    choice->landscapeFlow = 1;
    choice->portraitFlow = 0;
    auto *question = new Core::Questions::StatementsAnswersQuestion(statement, choice);
    question->allowGoingToNext();
    return question;
}

} // namespace Tests::Reasoning::CirclePoints
