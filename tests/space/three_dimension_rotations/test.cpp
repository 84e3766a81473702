/*
 * Builds a question that asks which rendering shows a model after a list of turns. The generator
 * checks the variant's parameters first, then draws a starting orientation, the turns and perhaps
 * a viewing side, and assembles the statement from them. Wrong answers are further random turn
 * lists from the same start, kept if their orientation is not yet among the answers. The number of
 * questions already made sets the angle step and the count of turns. Statements and answers work
 * from the one model cache held by the test.
 */
#include "tests/space/three_dimension_rotations/test.h"

#include <array>
#include <cmath>

#include <QDebug>

#include "core/answers/button_answer.h"
#include "core/answers/composite_answer.h"
#include "core/answers/visible_when_completed_answer.h"
#include "core/design_feed.h"
#include "core/statements/composite_statement.h"
#include "core/statements/hidden_when_completed_statement.h"
#include "core/statements/progress_bar_statement.h"
#include "core/statements/sequential_timed_statement.h"
#include "core/statements/textual_statement.h"
#include "core/statements/timed_statement.h"
#include "core/statements/timed_statement_skip_button_statement.h"
#include "core/statements/visible_when_completed_statement.h"
#include "core/tests/kind_question.h"
#include "core/tests/random_source.h"
#include "models/test_variant.h"
#include "tests/space/three_dimension_rotations/model_answer.h"
#include "tests/space/three_dimension_rotations/model_statement.h"
#include "tests/space/three_dimension_rotations/rotation_list_statement.h"

using namespace Qt::StringLiterals;
using Core::Answers::CompositeAnswer;
using Core::Statements::CompositeStatement;
using Core::Statements::Statement;

namespace Tests::Space::ThreeDimensionRotations {

namespace {

// A side to look from: its untranslated name with the translator's note, and the rotation that
// brings that side to the front. The rotation's last member is true here, while drawRotation gives
// false for ordinary turns.
struct View
{
    struct
    {
        const char *text;
        const char *disambiguation;
    } source;
    Rotation rotation;
};

// QT_TRANSLATE_NOOP3 expands to a braced pair that fills source and marks the text for extraction
// without translating it. The lookup happens in generate through QObject::tr, so the context must
// stay "QObject" and the note must match.
const std::array<View, 5> views { {
    { QT_TRANSLATE_NOOP3("QObject", "from top", "the view *from top*"), { 0, -90, true } },
    { QT_TRANSLATE_NOOP3("QObject", "from back", "the view *from back*"), { 1, 180, true } },
    { QT_TRANSLATE_NOOP3("QObject", "from left", "the view *from left*"), { 1, 90, true } },
    { QT_TRANSLATE_NOOP3("QObject", "from bottom", "the view *from bottom*"), { 0, 90, true } },
    { QT_TRANSLATE_NOOP3("QObject", "from right", "the view *from right*"), { 1, -90, true } },
} };

// The statement's parts for the sequential display: each turn in a timed step of its own, the first
// with the starting orientation, then the summary once the question is completed.
QList<Statement *> sequentialParts(ModelCache *cache, const QString &model, const Rotation &start,
    const Rotations &turns, qint64 stepDuration, Statement *summary, double scale)
{
    // Holds one step per turn. It cannot end up empty, because generate refuses a sequential
    // variant whose smallest rotation count is 0.
    std::vector<Statement *> steps;
    for (qsizetype j = 0; j < turns.size(); ++j) {
        QList<Statement *> parts;
        // The starting orientation is shown with the first turn alone; in later steps the
        // candidate has to keep the intermediate result in mind.
        if (j == 0) {
            auto *fixed = new CompositeStatement({ new ModelStatement(cache, start, model) }, 0);
            fixed->setSizingPolicy(CompositeStatement::Fixed);
            parts.append(fixed);
        }
        parts.append(new RotationListStatement({ turns[j] }));
        // The progress bar and the skip button are part of the content of the step they act on, so
        // they are created first and pointed at the step once it exists.
        auto *progress = new Core::Statements::ProgressBarStatement();
        auto *skip = new Core::Statements::TimedStatementSkipButtonStatement();
        parts.append(progress);
        parts.append(skip);
        auto *content = new CompositeStatement(parts, 18 * scale);
        content->landscapeFlow = 1;
        content->portraitFlow = 1;
        auto *step = new Core::Statements::TimedStatement(content, stepDuration);
        progress->setTimeable(step);
        skip->setTarget(step);
        steps.push_back(step);
    }
    // The two wrappers are complementary: the timed steps give way to the summary when the
    // question is completed, so the full list of turns is not on view while answering.
    return { new Core::Statements::HiddenWhenCompletedStatement(new Core::Statements::SequentialTimedStatement(steps)),
        new Core::Statements::VisibleWhenCompletedStatement(summary) };
}

// Puts two replay buttons with a rendering, both kept back until the question is completed. The
// answer is also the context object of the connections, so they end with it and the lambdas cannot
// run on a deleted pointer.
Core::Answers::Answer *candidateView(ModelAnswer *answer, double scale)
{
    auto *statementReplay = new Core::Answers::ButtonAnswer(QObject::tr("Animate (statement)"));
    auto *optimizedReplay = new Core::Answers::ButtonAnswer(QObject::tr("Animate (optimized)"));
    QObject::connect(
        statementReplay, &Core::Answers::ButtonAnswer::clicked, answer, [answer] { answer->animateStatement(); });
    QObject::connect(
        optimizedReplay, &Core::Answers::ButtonAnswer::clicked, answer, [answer] { answer->animateOptimized(); });
    return new CompositeAnswer({ answer, new Core::Answers::VisibleWhenCompletedAnswer(statementReplay),
                                   new Core::Answers::VisibleWhenCompletedAnswer(optimizedReplay) },
        CompositeAnswer::SingleChoice, 12 * scale);
}

} // namespace

Test::Test(const QString &folder)
    : m_cache(folder)
{ }

ModelCache &Test::modelCache()
{
    return m_cache;
}

float Test::drawAngle(Core::Tests::RandomSource &random, int step, bool negative)
{
    // With a step of 90, turn is 4 and the draw runs from 0 to 2, or from -3 to 2 with negative
    // angles. Moving the values from 0 upwards up by one leaves out 0: the results are 90, 180 and
    // 270, plus -270, -180 and -90 when negative. The step must be a divisor of 360 below 360, or
    // the range is wrong or empty.
    const int turn = 360 / step;
    int multiplier = random.uniformInt(negative ? 1 - turn : 0, turn - 2);
    if (multiplier >= 0)
        ++multiplier;
    return float(multiplier * step);
}

Rotation Test::drawRotation(Core::Tests::RandomSource &random, int step, bool negative)
{
    // The axis is drawn before the angle; swapping the two draws would give other questions for
    // the same random sequence.
    const int axis = random.uniformInt(0, 2);
    return { axis, drawAngle(random, step, negative), false };
}

int Test::canGenerateAhead() const
{
    return -1;
}

// All checks come before the first draw and the first allocation, so their early returns have
// nothing to free. The order of the draws after them decides what a given random sequence
// produces.
Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    const quint32 answerCount = variant->intParameter("answer_count"_L1);
    const bool sequential = variant->boolParameter("sequential"_L1);
    const qint64 presentationSeconds = variant->longParameter("rotation_presentation_duration_s"_L1);
    const bool negative = variant->boolParameter("angle_negative"_L1);
    QList<int> steps;
    // Listed from coarse to fine, because the step is later picked by position as the instance
    // advances.
    for (const auto &[name, step] : { std::pair("angle_multiple_90"_L1, 90), std::pair("angle_multiple_60"_L1, 60),
             std::pair("angle_multiple_45"_L1, 45), std::pair("angle_multiple_30"_L1, 30) }) {
        if (variant->boolParameter(name))
            steps.append(step);
    }
    const bool fromPov = variant->boolParameter("answer_from_pov"_L1);
    const QString model = variant->parameterValue("model"_L1).toString();
    const auto [fewest, most] = variant->parameterUIntPair("rotation_count"_L1);
    const quint32 questions = variant->questionsMaximum();

    if (answerCount < 1 || answerCount > maximumAnswerCount) {
        qWarning() << "An answer count of" << answerCount << "is outside 1 to" << maximumAnswerCount
                   << ": no question is made";
        return nullptr;
    }
    // The duration matters to the sequential display alone, so an odd value does not stop a
    // variant that shows everything at once.
    if (sequential && (presentationSeconds < 1 || presentationSeconds > maximumPresentationSeconds)) {
        qWarning() << "A presentation of" << presentationSeconds << "s a rotation is outside 1 to"
                   << maximumPresentationSeconds << "s: no question is made";
        return nullptr;
    }
    if (!modelRow(model)) {
        qWarning() << "There is no model" << model << ": no question is made";
        return nullptr;
    }
    // A range starting at 0 is accepted when all turns show at once. With no turns a candidate is
    // just the start, so at most one wrong orientation can be found, and then only if a view is
    // added to the right answer.
    if (fewest > most || most > maximumRotationCount || (sequential && fewest == 0)) {
        qWarning().nospace() << "A rotation count range of " << fewest << " to " << most << " is not within "
                             << (sequential ? 1 : 0) << " to " << maximumRotationCount << ": no question is made";
        return nullptr;
    }
    // This also catches a maximum of 0, which would divide by zero below, and keeps progress under
    // 1, which the index into steps relies on.
    if (previousQuestions.size() >= questions) {
        qWarning() << "Question" << previousQuestions.size() + 1 << "is beyond the maximum of" << questions
                   << "questions: no question is made";
        return nullptr;
    }
    if (steps.isEmpty())
        steps.append(90);
    // Read here, once, so that no item's first frame waits for it.
    m_cache.data(model);

    const double progress = double(previousQuestions.size()) / double(questions);
    // With all four steps and 10 questions, the sixth question has progress 0.5 and takes index 2,
    // a step of 45; the tenth has 0.9 and takes index 3, a step of 30.
    const int step = steps[qsizetype(std::floor(double(steps.size()) * progress))];
    const Rotation start = drawRotation(random, step, negative);
    // For 2 to 5 turns over 10 questions, the first question gets 2 and the last 2 + floor(3 *
    // 0.9) = 4.
    const auto count = quint32(fewest + quint32(std::floor(double(most - fewest) * progress)));
    Rotations turns;
    for (quint32 i = 0; i < count; ++i)
        turns.append(drawRotation(random, step, negative));
    std::optional<View> view;
    if (fromPov)
        view = views[random.uniformInt<std::size_t>(0, views.size() - 1)];

    const double scale = Core::DesignFeed::scaleFactor();
    // The view counts as one more rotation at the end. The summary and the right answer both use
    // this list, so they agree, while the sequential steps get turns without it and leave the view
    // to the text.
    Rotations listed = turns;
    if (view)
        listed.append(view->rotation);
    auto *summary = new CompositeStatement(
        { new ModelStatement(&m_cache, start, model), new RotationListStatement(listed) }, 26 * scale);
    summary->landscapeFlow = 0;
    summary->portraitFlow = 0;
    QList<Statement *> parts;
    if (view) {
        const QString viewText = QObject::tr(view->source.text, view->source.disambiguation);
        parts.append(new Core::Statements::TextualStatement(
            QObject::tr("Apply the rotations, and choose the view %1").arg(u"<b>"_s + viewText + u"</b>"_s),
            Core::Statements::TextualStatement::Normal));
    }
    if (sequential)
        parts.append(sequentialParts(&m_cache, model, start, turns, presentationSeconds * 1000, summary, scale));
    else
        parts.append(summary);
    auto *statement = new CompositeStatement(parts, 18 * scale);

    // Rotations about different axes do not commute, so the order matters: the start, the turns as
    // listed, then the view.
    Rotations right { start };
    right.append(listed);
    QList<ModelAnswer *> answers { new ModelAnswer(&m_cache, right, model, true) };
    // The draws are counted over the whole list of answers, repeats included, so a small set of
    // reachable orientations ends in a refusal rather than an endless loop.
    for (int draws = 0; answers.size() < qsizetype(answerCount); ++draws) {
        if (draws == maximumWrongDraws) {
            qWarning() << "Fewer than" << answerCount << "orientations differ after" << maximumWrongDraws
                       << "draws: no question is made";
            // No question has taken the answers or the statement yet, so both are deleted here.
            qDeleteAll(answers);
            delete statement;
            return nullptr;
        }
        Rotations candidate { start };
        for (quint32 i = 0; i < count; ++i)
            candidate.append(drawRotation(random, step, negative));
        // Compares against all answers so far, the right one included, so a wrong answer neither
        // matches it nor repeats another wrong one.
        const bool seen = std::any_of(answers.begin(), answers.end(),
            [&candidate](const ModelAnswer *answer) { return sameOrientation(answer->rotations(), candidate); });
        if (!seen)
            answers.append(new ModelAnswer(&m_cache, candidate, model, false));
    }
    // The right answer was put in first, so its place must be mixed before the views are built in
    // this order.
    random.shuffle(answers);
    // From here this name hides the array of viewing sides above.
    QList<Core::Answers::Answer *> views;
    for (ModelAnswer *answer : answers)
        views.append(candidateView(answer, scale));
    auto *answerPart = new CompositeAnswer(
        CompositeAnswer::wrapInCheckableAnswers, views, CompositeAnswer::SingleChoice, 18 * scale);
    answerPart->landscapeFlow = 0;
    answerPart->portraitFlow = 0;
    answerPart->portraitMaximumColumns = 2;
    auto *question = new Core::Tests::KindQuestion<Test>(statement, answerPart, sequential ? 1 : 0);
    question->allowGoingToNext();
    return question;
}

} // namespace Tests::Space::ThreeDimensionRotations
