/*
 * Builds a question that asks how often a random path turns one way. The generator checks the
 * variant, works out the drawing time from the number of earlier questions, picks left or right,
 * and draws paths until the count of such turns fits the nine choices. The count comes from the
 * same function that the statement uses to mark vertices, so the right answer and the marks agree.
 * The path itself is built by rejection, a segment being redrawn until its turn and its end are
 * acceptable.
 */
#include "tests/space/turn_counting/test.h"

#include <cmath>

#include <QCoreApplication>
#include <QDebug>
#include <QRectF>

#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/design_feed.h"
#include "core/statements/composite_statement.h"
#include "core/statements/textual_statement.h"
#include "core/tests/kind_question.h"
#include "core/tests/random_source.h"
#include "models/test_variant.h"
#include "tests/space/turn_counting/statement.h"

using namespace Qt::StringLiterals;
using Core::Answers::CompositeAnswer;

namespace Tests::Space::TurnCounting {

namespace {

// Where every end point lies, edges included.
const QRectF inner(0.075, 0.075, 0.85, 0.85);

// Both coordinates must lie from 0.075 to 0.925.
bool within(const QPointF &point)
{
    return point.x() >= inner.left() && point.x() <= inner.right() && point.y() >= inner.top()
        && point.y() <= inner.bottom();
}

} // namespace

qint64 Test::durationMs(qint64 last, qint64 first, quint32 questions, std::size_t previousCount)
{
    // Also keeps the divisor below from being 0.
    if (questions < 2)
        return first;
    // From 4000 ms down to 1000 ms over 5 questions, the second has progress 0.25 and gets 4000 -
    // 750 = 3250 ms. If last is larger than first, the difference is negative and the time grows
    // instead.
    const double progress = double(previousCount) / double(questions - 1);
    return first - qint64(std::trunc(progress * double(first - last)));
}

QList<QLineF> Test::path(Core::Tests::RandomSource &random, qint64 lineCount)
{
    QList<QLineF> segments;
    while (segments.size() < lineCount) {
        QPointF start;
        double previousAngle = 0;
        if (segments.isEmpty()) {
            // Drawn in a statement of its own because C++ does not fix the order in which
            // arguments are evaluated; two calls in one argument list could swap x and y between
            // compilers.
            const double x = random.uniformReal();
            start = QPointF(x, random.uniformReal());
        } else {
            start = segments.constLast().p2();
            previousAngle = segments.constLast().angle();
        }
        for (;;) {
            const double length = random.uniformReal(0.1, 0.5);
            const double turn = random.uniformReal(30, 330);
            // Leaves turns of 30 to 150 degrees, which go left, and of 210 to 330, which go right.
            // The gap around 180 keeps a segment from folding back over the one before.
            if (turn > 150 && turn < 210)
                continue;
            const double angle = (previousAngle + turn) * M_PI / 180;
            // The sine is negated because y grows downwards while QLineF measures angles
            // counter-clockwise; the segment's own angle() then gives this direction back for the
            // next turn.
            const QPointF end = start + QPointF(length * std::cos(angle), -length * std::sin(angle));
            // A rejected end redraws both the length and the turn, so a path near an edge can
            // still move away from it.
            if (!within(end))
                continue;
            segments.append(QLineF(start, end));
            break;
        }
    }
    return segments;
}

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    const qint64 lineCount = variant->longParameter("line_count"_L1);
    // The pair holds the final duration first and the initial one second.
    const auto [last, first] = variant->parameterIntPair("animation_duration_ms"_L1);
    if (lineCount < fewestLines || lineCount > mostLines) {
        qWarning().nospace() << "A path of " << lineCount << " lines is not within " << fewestLines << " to "
                             << mostLines << ": no question is made";
        return nullptr;
    }
    if (last < 0 || first < 0) {
        qWarning().nospace() << "The drawing durations " << last << ";" << first
                             << " hold a negative one: no question is made";
        return nullptr;
    }
    if (variant->questionsMaximum() == 0) {
        qWarning() << "No question to spread the drawing durations over: no question is made";
        return nullptr;
    }
    const qint64 totalMs = durationMs(last, first, variant->questionsMaximum(), previousQuestions.size());
    // Settled before the paths are drawn, since whether a path is accepted depends on the side
    // counted.
    const bool leftTurns = random() % 100 < 50;
    QList<QLineF> segments;
    // Zero is outside 1 to 9, so the loop below draws at least one path.
    int count = 0;
    // A count beyond the choices would leave no right one: such a path is drawn again.
    for (int attempt = 0; attempt < mostPaths && (count < 1 || count > 9); ++attempt) {
        segments = path(random, lineCount);
        count = Statement::turnCount(segments, leftTurns);
    }
    if (count < 1 || count > 9) {
        qWarning() << "No path of" << mostPaths << "turned 1 to 9 times the asked way: no question is made";
        return nullptr;
    }
    // The total is shared evenly and rounded down: 10000 ms over 7 lines gives 1428 ms each.
    auto *turns = new Statement(segments, leftTurns, int(totalMs / lineCount));
    auto *letter
        = new Core::Statements::TextualStatement(leftTurns ? QCoreApplication::translate("QObject", "L", "left")
                                                           : QCoreApplication::translate("QObject", "R", "right"),
            Core::Statements::TextualStatement::Lead);
    auto *statement = new Core::Statements::CompositeStatement({ turns, letter }, Core::DesignFeed::mediumSpacing());
    statement->landscapeFlow = 0;
    statement->portraitFlow = 1;
    QList<Core::Answers::Answer *> choices;
    // The count is within 1 to 9 here, so exactly one choice is marked right.
    for (int i = 1; i <= 9; ++i)
        choices.append(new Core::Answers::TextualAnswer(QString::number(i), i == count));
    auto *answer
        = new CompositeAnswer(CompositeAnswer::wrapInCheckableAnswers, choices, CompositeAnswer::SingleChoice, 0);
    answer->landscapeFlow = 0;
    answer->portraitFlow = 1;
    auto *question = new Core::Tests::KindQuestion<Test>(statement, answer);
    question->allowGoingToNext();
    return question;
}

} // namespace Tests::Space::TurnCounting
