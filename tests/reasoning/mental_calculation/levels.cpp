/*
 * Builds the questions of the four levels around random expressions: a typed result, an equation
 * system, and two kinds of choice among intervals. Each level function draws its expression or
 * system first and creates statements and answers only once that draw is usable, so a failed draw
 * returns null with nothing built. Shared helpers then word the statement, make the answers and
 * set how the question may be left. All randomness comes from the one source passed in, so the
 * order of the draws decides what a given source state produces.
 */
#include "tests/reasoning/mental_calculation/levels.h"

#include <optional>

#include <QCoreApplication>
#include <QDebug>
#include <QRegularExpression>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/answers/input_answer.h"
#include "core/answers/textual_answer.h"
#include "core/statements/composite_statement.h"
#include "core/statements/textual_statement.h"
#include "core/statements/visible_when_completed_statement.h"
#include "core/tests/random_source.h"
#include "core/questions/statements_answers_question.h"
#include "tests/reasoning/mental_calculation/test.h"

using namespace Qt::StringLiterals;
using Core::Statements::TextualStatement;
using namespace Tests::Reasoning::Calculation;

namespace Tests::Reasoning::MentalCalculation {

namespace {

// The medium spacing of the design at scale 1.
constexpr double mediumSpacing = 18;
// Restarts of an equation system before its checks are taken as unreachable for the range.
constexpr int mostSystemDraws = 1000;

using Interval = std::pair<qint64, qint64>;

// Maps the draws to -10 to 10 without 0: those from 0 up move one higher, so 0 gives 1 and 9 gives
// 10, while -10 to -1 stay as they are.
int nonzeroUpToTen(Core::Tests::RandomSource &random)
{
    const int drawn = random.uniformInt(-10, 9);
    return drawn >= 0 ? drawn + 1 : drawn;
}

// The hyphen of a negative bound becomes a minus sign and a space, so the bounds -5 and 12 read [−
// 5; 12].
QString intervalText(const Interval &interval)
{
    // Bounds without group separators, as every interval of the program reads.
    return u"[%1; %2]"_s.arg(interval.first).arg(interval.second).replace(u'-', u"\u2212 "_s);
}

// Every capital from A to Z is wrapped, whatever it belongs to, so the text passed in must hold no
// capitals but the letters of variables.
QString italicLetters(QString text)
{
    // Static, so the pattern is built once and not at each call.
    static const QRegularExpression capital(u"([A-Z])"_s);
    return text.replace(capital, u"<i>\\1</i>"_s);
}

// The candidate may come back to a calculation and change the answer until the run ends: leaving it
// does not complete it.
Core::Questions::Question *question(Core::Statements::Statement *statement, Core::Answers::Answer *answer)
{
    auto *made = new Core::Questions::StatementsAnswersQuestion(statement, answer);
    made->setCompleteOnLeave(0);
    made->allowGoingToPrevious();
    made->allowGoingToNext();
    made->setSizingPolicy(Core::Questions::Question::Fit);
    return made;
}

TextualStatement *text(const QString &text, TextualStatement::Role role)
{
    return new TextualStatement(text, role);
}

// The expected text is bare digits, with a plain hyphen before a negative value and no group
// separators.
Core::Answers::Answer *typed(qint64 value)
{
    return new Core::Answers::InputAnswer(QString::number(value));
}

// The calculation, with its result shown once the question is completed.
Core::Statements::Statement *calculationStatement(const QString &instruction, const Expression &expression)
{
    return new Core::Statements::CompositeStatement(
        { text(instruction, TextualStatement::Instruction), text(expression.text(), TextualStatement::Lead),
            new Core::Statements::VisibleWhenCompletedStatement(
                text(QCoreApplication::translate("QObject", "Result of the calculation: %1")
                         .arg(shownNumber(expression.value())),
                    TextualStatement::Normal)) },
        mediumSpacing);
}

// An interval of width 2h that misses v by 1 to 10. As d is never 0, v cannot be a bound: with v =
// 50 and h = 12, d = 3 gives [53; 77] above it and d = -3 gives [23; 47] below it.
Interval missingInterval(qint64 v, Core::Tests::RandomSource &random, qint64 lowest, qint64 highest)
{
    const int d = nonzeroUpToTen(random);
    const qint64 h = random.uniformInt(lowest, highest);
    return d > 0 ? Interval { v + d, v + d + 2 * h } : Interval { v + d - 2 * h, v + d };
}

Core::Answers::Answer *intervalAnswer(const Interval &interval, bool right)
{
    return new Core::Answers::CheckableAnswer(new Core::Answers::TextualAnswer(intervalText(interval), right));
}

struct Line
{
    ExpressionPointer expression;
    QString text;
};

// An equation line "expression = value" when the expression passes the checks.
std::optional<Line> checkedLine(ExpressionPointer expression, qint64 largest, QChar solvableFor)
{
    // The expression is dereferenced at once, so the caller must not pass null.
    const int value = expression->value();
    // The value is widened before qAbs because the lowest int has no positive counterpart in an
    // int.
    if (value == 0 || qAbs(qint64(value)) > largest || !expression->isSolvableFor(solvableFor))
        return std::nullopt;
    // The text must be made before the expression is moved into the result, as the moved pointer
    // can no longer be read.
    QString line = u"%1 = %2"_s.arg(expression->text(), shownNumber(value));
    return Line { std::move(expression), std::move(line) };
}

// Builds new literals at each call, so that no two expressions share one.
Literals variables(std::initializer_list<std::pair<QChar, int>> values)
{
    Literals literals;
    for (const auto &[letter, value] : values)
        literals.push_back(std::make_unique<Literal>(value, letter));
    return literals;
}

// The lines stand in the order they are solved, solution names the value of every variable, and
// answer is the value of the one asked for.
struct System
{
    QStringList lines;
    QString solution;
    qint64 answer = 0;
};

// One draw of the whole system; nothing when a check fails. The counts hold the variables and the
// product at the end, and the range is checked before: no calculation is refused.
std::optional<System> drawSystem(const ExpressionShape &shape, bool askForD, Core::Tests::RandomSource &random)
{
    // The system is triangular: the first line holds only A, the second adds B and the next adds
    // C. Each checked line is solvable for its newest letter, so the candidate can work down them
    // one unknown at a time.
    const int a = nonzeroUpToTen(random);
    auto first = checkedLine(randomExpression(random, shape, 3, variables({ { u'A', a } })), 100, u'A');
    if (!first)
        return std::nullopt;
    const int b = nonzeroUpToTen(random);
    auto second = checkedLine(randomExpression(random, shape, 4, variables({ { u'A', a }, { u'B', b } })), 100, u'B');
    if (!second)
        return std::nullopt;
    // In the short form C is not drawn: it is the value of an expression of A and B, and that
    // definition is the last line. A value of 0 or beyond 150 either way rejects the whole draw.
    if (!askForD) {
        auto definition = randomExpression(random, shape, 5, variables({ { u'A', a }, { u'B', b } }));
        const int c = definition->value();
        if (c == 0 || qAbs(qint64(c)) > 150)
            return std::nullopt;
        return System { { first->text, second->text, u"C = "_s + definition->text() },
            u"A = %1; B = %2; C = %3"_s.arg(shownNumber(a), shownNumber(b), shownNumber(c)), c };
    }
    const int c = nonzeroUpToTen(random);
    // A lambda, because the third line and the definition of D each need their own set of
    // literals.
    const auto abc = [&] { return variables({ { u'A', a }, { u'B', b }, { u'C', c } }); };
    auto third = checkedLine(randomExpression(random, shape, 6, abc()), 120, u'C');
    if (!third)
        return std::nullopt;
    auto definition = randomExpression(random, shape, 6, abc());
    const int d = definition->value();
    // Unlike A, B and C, D may be 0; only its size is limited.
    if (qAbs(qint64(d)) > 200)
        return std::nullopt;
    return System { { first->text, second->text, third->text, u"D = "_s + definition->text() },
        u"A = %1; B = %2; C = %3; D = %4"_s.arg(shownNumber(a), shownNumber(b), shownNumber(c), shownNumber(d)), d };
}

} // namespace

Core::Questions::Question *typedResult(const Parameters &parameters, Core::Tests::RandomSource &random)
{
    const auto expression = randomExpression(random, parameters.shape, parameters.literalCount);
    if (!expression)
        return nullptr;
    auto *statement = new Core::Statements::CompositeStatement(
        { text(QCoreApplication::translate("QObject", "Give the result of the following calculation"),
              TextualStatement::Instruction),
            text(expression->text(), TextualStatement::Lead) },
        mediumSpacing);
    return question(statement, typed(expression->value()));
}

Core::Questions::Question *equationSystem(
    const Parameters &parameters, quint64 questionNumber, Core::Tests::RandomSource &random)
{
    // drawSystem reads its expressions without a null check, so a reversed range has to be turned
    // away before the first draw.
    if (parameters.shape.minimum > parameters.shape.maximum) {
        qWarning().nospace() << "The literal range " << parameters.shape.minimum << ";" << parameters.shape.maximum
                             << " is reversed: no equation system is made";
        return nullptr;
    }
    // With askForDFrom at 5, question 4 asks for C and question 5 for D. At 0 or 1 every question
    // asks for D, as the numbers start at 1.
    const bool askForD = questionNumber >= parameters.askForDFrom;
    // A failed check throws away the whole system, not just its line, and the next round starts
    // again from a new A.
    for (int draw = 0; draw < mostSystemDraws; ++draw) {
        auto system = drawSystem(parameters.shape, askForD, random);
        if (!system)
            continue;
        QList<Core::Statements::Statement *> parts { text(
            QCoreApplication::translate("QObject", "Give the value of <i>%1</i> according to this equation system")
                    .arg(askForD ? u'D' : u'C')
                + u"<br>"_s,
            TextualStatement::Instruction) };
        for (const QString &line : std::as_const(system->lines))
            parts.append(text(italicLetters(line), TextualStatement::Lead));
        parts.append(new Core::Statements::VisibleWhenCompletedStatement(
            text(italicLetters(system->solution), TextualStatement::Normal)));
        // The parts are joined with no spacing, so that the equations read as one block; the line
        // break after the instruction sets them apart from it.
        return question(new Core::Statements::CompositeStatement(parts, 0), typed(system->answer));
    }
    qWarning().nospace() << "No equation system of literals in " << parameters.shape.minimum << ";"
                         << parameters.shape.maximum << " passed its checks in " << mostSystemDraws
                         << " draws: no question is made";
    return nullptr;
}

Core::Questions::Question *narrowestInterval(const Parameters &parameters, Core::Tests::RandomSource &random)
{
    const auto expression = randomExpression(random, parameters.shape, parameters.literalCount);
    if (!expression)
        return nullptr;
    const qint64 v = expression->value();
    // The half-widths run from lowest to lowest + 9, and lowest from 10 to 91, so none exceeds
    // 100.
    const qint64 lowest = random.uniformInt(0, 81) + 10;
    // Two to seven of the seven intervals contain the result, so there are always at least two to
    // compare.
    const int containing = random.uniformInt(0, 5) + 2;
    std::vector<Interval> intervals;
    // The half-widths span ten values, so the seven distinct widths are always found.
    while (int(intervals.size()) < containing) {
        const qint64 h = random.uniformInt(lowest, lowest + 9);
        // With o from 0 to 2h, v lies between the bounds or on one of them: v = 40, h = 12 and o =
        // 5 give [21; 45], and o = 0 makes v the upper bound.
        const qint64 o = random.uniformInt<qint64>(0, 2 * h);
        const Interval interval { v + o - 2 * h, v + o };
        // Two containing intervals of one width could both be the narrowest, which would leave a
        // single choice with two right answers.
        const bool sameWidth = std::any_of(intervals.begin(), intervals.end(),
            [&](const Interval &taken) { return taken.second - taken.first == 2 * h; });
        if (!sameWidth)
            intervals.push_back(interval);
    }
    // Fills up to seven with intervals that miss the result. These may share a width with others,
    // so only exact duplicates are drawn again.
    while (intervals.size() < 7) {
        const Interval interval = missingInterval(v, random, lowest, lowest + 9);
        if (std::find(intervals.begin(), intervals.end(), interval) == intervals.end())
            intervals.push_back(interval);
    }
    // The search stops after the containing intervals, which were added first: a missing interval
    // may be narrower still and must not win.
    const auto narrowest = std::min_element(intervals.begin(), intervals.begin() + containing,
        [](const Interval &x, const Interval &y) { return x.second - x.first < y.second - y.first; });
    QList<Core::Answers::Answer *> answers;
    // Right and wrong are settled by position in the list here, so the answers can be shuffled
    // only afterwards.
    for (auto it = intervals.begin(); it != intervals.end(); ++it)
        answers.append(intervalAnswer(*it, it == narrowest));
    random.shuffle(answers);
    return question(calculationStatement(
                        QCoreApplication::translate("QObject", "Choose the smallest interval containing the result of"),
                        *expression),
        new Core::Answers::CompositeAnswer(answers, Core::Answers::CompositeAnswer::SingleChoice, 0));
}

Core::Questions::Question *containingIntervals(const Parameters &parameters, Core::Tests::RandomSource &random)
{
    const auto expression = randomExpression(random, parameters.shape, parameters.literalCount);
    if (!expression)
        return nullptr;
    const qint64 v = expression->value();
    // Keeps only the bits from the 61st up, which gives 0 to 7 from a 64-bit draw.
    const int attempts = int(random() >> 61);
    std::vector<Interval> intervals;
    QList<Core::Answers::Answer *> answers;
    // Drops a duplicate without drawing another, so fewer than seven intervals may be offered. The
    // first containing interval meets an empty list and is always kept, so attempts above 0
    // guarantees a right interval.
    const auto take = [&](const Interval &interval, bool right) {
        if (std::find(intervals.begin(), intervals.end(), interval) != intervals.end())
            return;
        intervals.push_back(interval);
        answers.append(intervalAnswer(interval, right));
    };
    for (int i = 0; i < attempts; ++i) {
        const qint64 h = random.uniformInt(0, 100);
        // The centre moves by at most h, so v stays inside: v = 40, h = 10 and o = -4 give [26;
        // 46]. With h = 0 the interval is v alone.
        const qint64 o = random.uniformInt(-h, h);
        take({ v + o - h, v + o + h }, true);
    }
    // Seven attempts leave no round here, and then every interval offered is right.
    for (int i = attempts; i < 7; ++i)
        take(missingInterval(v, random, 0, 100), false);
    random.shuffle(answers);
    // Added after the shuffle to stay last, and right only when no containing interval was drawn.
    answers.append(new Core::Answers::CheckableAnswer(new Core::Answers::TextualAnswer(
        QCoreApplication::translate("QObject", "No answer is correct"), attempts == 0)));
    return question(
        calculationStatement(
            QCoreApplication::translate("QObject", "Check all the intervals containing the result of"), *expression),
        new Core::Answers::CompositeAnswer(answers, Core::Answers::CompositeAnswer::MultipleChoice, 0));
}

} // namespace Tests::Reasoning::MentalCalculation
