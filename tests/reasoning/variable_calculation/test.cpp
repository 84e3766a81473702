/*
 * Makes the next question of a series in which a letter stands for a fixed number or for the
 * result some calculations back. The parameters are read and checked as a whole before anything is
 * drawn or built. The previous question supplies the results so far, the value of A and the last
 * letter; a change of letter adds an opening phase that fills the memory with fresh calculations.
 * The question's own sum is then drawn to match or miss the reference, and its result joins the
 * memory for the question after it.
 */
#include "tests/reasoning/variable_calculation/test.h"

#include <optional>

#include <QCoreApplication>
#include <QDebug>

#include "core/statements/composite_statement.h"
#include "core/statements/textual_statement.h"
#include "core/statements/visible_when_completed_statement.h"
#include "core/tests/random_source.h"
#include "models/test_variant.h"
#include "tests/reasoning/calculation/expression.h"
#include "tests/reasoning/variable_calculation/question.h"

using namespace Qt::StringLiterals;
using Core::Statements::TextualStatement;

namespace Tests::Reasoning::VariableCalculation {

namespace {

// The medium spacing of the design at scale 1.
constexpr double mediumSpacing = 18;

// The values of a variant as read returns them. The functions below rely on its checks, above all
// on multiple being at least 1 and minimum not exceeding maximum.
struct Parameters
{
    int minimum = 0;
    int maximum = 0;
    QString variables;
    Question::Timing timing {};
    int literalCount = 0;
    int multiple = 0;
};

// Draws a factor and multiplies it, so each literal is a multiple without retries: the range -7 to
// 20 with a multiple of 3 gives factors from -2 to 6 and literals from -6 to 18. The multiple is a
// divisor here and must not be 0.
int randomLiteral(const Parameters &parameters, Core::Tests::RandomSource &random)
{
    const int m = parameters.multiple;
    return m * random.uniformInt(parameters.minimum / m, parameters.maximum / m);
}

// Built left to right, so that it reads "4 + 7 − 2".
Calculation::ExpressionPointer randomSum(const Parameters &parameters, Core::Tests::RandomSource &random)
{
    Calculation::ExpressionPointer sum = std::make_unique<Calculation::Literal>(randomLiteral(parameters, random));
    // Starts at 1 because the first literal is already in the sum; a count of 1 or less leaves it
    // alone. Each round wraps the sum so far as the left operand of a new one.
    for (int i = 1; i < parameters.literalCount; ++i) {
        auto literal = std::make_unique<Calculation::Literal>(randomLiteral(parameters, random));
        sum = std::make_unique<Calculation::Sum>(std::move(sum), std::move(literal));
    }
    return sum;
}

// Both ends are allowed, so a duration of 0 passes. The name goes into the log, to tell which of
// the four parameters was refused.
bool durationWithin(qint64 durationMs, const char *name)
{
    if (durationMs >= 0 && durationMs <= Test::longestDurationMs)
        return true;
    qWarning().nospace() << "The duration " << name << " of " << durationMs << " ms is not within 0 to "
                         << Test::longestDurationMs << " ms: no question is made";
    return false;
}

// Reads all parameters first, then returns nothing at the first check that fails, with a warning.
// The later arithmetic has no guards of its own and depends on these checks.
std::optional<Parameters> read(const Models::TestVariant *variant)
{
    Parameters read;
    std::tie(read.minimum, read.maximum) = variant->parameterIntPair("literal_value_range"_L1);
    read.variables = variant->parameterValue("variables"_L1).toString();
    read.timing.variableMs = variant->longParameter("variable_duration_ms"_L1);
    read.timing.calculationMs = variant->longParameter("calculation_duration_ms"_L1);
    read.timing.pauseMs = variant->longParameter("pause_duration_ms"_L1);
    read.timing.answerMs = variant->longParameter("answer_duration_ms"_L1);
    // Text that is not a number converts to 0: as a count that means a single literal, while as a
    // multiple it is refused below.
    read.literalCount = variant->parameterValue("literal_count"_L1).toInt();
    read.multiple = variant->parameterValue("literal_multiple"_L1).toInt();
    // The test for emptiness is needed on its own, as any_of finds no offending letter in an empty
    // text.
    if (read.variables.isEmpty()
        || std::any_of(read.variables.cbegin(), read.variables.cend(), [](QChar c) { return !c.isLetter(); })) {
        qWarning() << "The variables" << read.variables << "are not a list of letters: no question is made";
        return std::nullopt;
    }
    // Each letter needs at least one question. With 2 questions for "ABC" the block size in
    // generate would be 2 / 3 = 0, and it is a divisor there.
    if (variant->questionsMaximum() < quint32(read.variables.size())) {
        qWarning().nospace() << "Fewer questions (" << variant->questionsMaximum() << ") than variables ("
                             << read.variables << "): no question is made";
        return std::nullopt;
    }
    if (!durationWithin(read.timing.variableMs, "variable_duration_ms")
        || !durationWithin(read.timing.calculationMs, "calculation_duration_ms")
        || !durationWithin(read.timing.pauseMs, "pause_duration_ms")
        || !durationWithin(read.timing.answerMs, "answer_duration_ms"))
        return std::nullopt;
    // A count of 1 or less is a single literal.
    if (read.literalCount > Test::mostLiterals) {
        qWarning() << "A calculation of" << read.literalCount << "literals is beyond" << Test::mostLiterals
                   << ": no question is made";
        return std::nullopt;
    }
    // Widened to 64 bits before qAbs, because the lowest int has no positive counterpart in an
    // int. Together with the limit on literals this bounds how large a sum can get.
    if (read.minimum > read.maximum || qAbs(qint64(read.minimum)) > Test::largestLiteral
        || qAbs(qint64(read.maximum)) > Test::largestLiteral) {
        qWarning().nospace() << "The literal range " << read.minimum << ";" << read.maximum
                             << " is reversed or goes beyond " << Test::largestLiteral << ": no question is made";
        return std::nullopt;
    }
    // Without a nonzero literal every calculation is 0, and none could be told from the variable.
    if (read.multiple < 1 || (read.minimum / read.multiple == 0 && read.maximum / read.multiple == 0)) {
        qWarning().nospace() << "No nonzero multiple of " << read.multiple << " lies in " << read.minimum << ";"
                             << read.maximum << ": no question is made";
        return std::nullopt;
    }
    return read;
}

TextualStatement *text(const QString &text, TextualStatement::Role role)
{
    return new TextualStatement(text, role);
}

QString italic(QChar letter)
{
    return u"<i>%1</i>"_s.arg(letter);
}

// A blank text that takes up time between calculations; with nothing to see, it needs no fade.
Question::Phase pause(qint64 pauseMs)
{
    return { text(QString(), TextualStatement::Normal), pauseMs, false };
}

// The announcement of the variable, then the calculations that fill the memory it refers to.
void openPhase(Question &question, const Parameters &parameters, Core::Tests::RandomSource &random,
    std::vector<Question::Phase> &phases)
{
    const QChar letter = question.variable();
    const QString heading
        = QCoreApplication::translate("QObject", "During this phase, you will evaluate the variable %1:")
              .arg(italic(letter));
    phases.push_back({ new Core::Statements::CompositeStatement(
                           { text(heading, TextualStatement::Normal), text(question.rule(), TextualStatement::Lead) },
                           mediumSpacing),
        parameters.timing.variableMs, true });
    // Once around for B, twice for C, three times for later letters, and not at all for A, which
    // needs no memory.
    for (int i = 0; i < Question::stepsBack(letter); ++i) {
        const auto sum = randomSum(parameters, random);
        // Recorded in the order shown, so that reference can count back from the end of the
        // results.
        question.addResult(sum->value());
        phases.push_back({ text(sum->text(), TextualStatement::Lead), parameters.timing.calculationMs, true });
        phases.push_back(pause(parameters.timing.pauseMs));
    }
}

// The phase's opening showed the calculations that the variable refers back to.
int reference(const Question &question)
{
    // Must run before the question's own result is added, or it would count from the wrong end:
    // with results 12, 7, 9 and the letter C it takes the entry at 3 - 2 = 1, which is 7.
    const int back = Question::stepsBack(question.variable());
    return back == 0 ? question.valueOfA() : question.results()[question.results().size() - std::size_t(back)];
}

} // namespace

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    const auto parameters = read(variant);
    if (!parameters)
        return nullptr;
    // Without a previous question, or with one of another type, a new series starts.
    const auto *previous = previousQuestions.empty() ? nullptr : dynamic_cast<Question *>(previousQuestions.back());
    std::vector<int> results;
    int valueOfA = 0;
    // Stays a null character in a new series. read accepts only letters, so it differs from the
    // first one and the opening phase is shown.
    QChar previousLetter;
    if (previous) {
        // A copy, so adding results to the new question leaves the previous one as it was.
        results = previous->results();
        valueOfA = previous->valueOfA();
        previousLetter = previous->variable();
    } else {
        // Drawn only at the start of a series and then handed from question to question, so A
        // keeps its value even while other letters are asked.
        valueOfA = randomLiteral(*parameters, random);
    }
    const auto letters = quint64(parameters->variables.size());
    // The letters share the questions in equal blocks, and the last one takes the remainder. With
    // 10 questions and "ABC" the block is 3: questions 1 to 3 use A, 4 to 6 use B and 7 to 10 use
    // C. For the tenth, 9 / 3 = 3 is cut to index 2.
    const quint64 block = variant->questionsMaximum() / letters;
    const quint64 index = std::min<quint64>(quint64(previousQuestions.size()) / block, letters - 1);
    const QChar letter = parameters->variables.at(qsizetype(index));
    // 50 of the 100 remainders ask for a sum that equals the variable. This is a wish at first;
    // the sum that is kept decides.
    bool correctIsRight = random() % 100 <= 49;

    auto *question = new Question(std::move(results), valueOfA, letter);
    std::vector<Question::Phase> phases;
    // Compares letters, not blocks: two equal letters in a row continue with the same memory and
    // get no second announcement.
    if (letter != previousLetter)
        openPhase(*question, *parameters, random, phases);
    // A variable that no sum can reach (A = 1 with three literals of 1 to 9), or that every sum
    // reaches, cannot be asked both ways: after the draws the last sum stands and its answer is the
    // one that holds.
    const int wanted = reference(*question);
    auto calculation = randomSum(*parameters, random);
    // The sum drawn above counts as the first, so at most mostCalculationDraws are made.
    for (int draw = 1; draw < mostCalculationDraws && (calculation->value() == wanted) != correctIsRight; ++draw)
        calculation = randomSum(*parameters, random);
    correctIsRight = calculation->value() == wanted;
    // Moves the memory on by one. If C opened with 4 and 9 and this sum is 6, it was compared with
    // 4; the results are now 4, 9, 6 and the next question compares with 9.
    question->addResult(calculation->value());
    const QString result = u"= "_s + Calculation::shownNumber(calculation->value());
    // The result and the rule stay hidden until the question is completed, since either would help
    // with the answer.
    phases.push_back(
        { new Core::Statements::CompositeStatement(
              { text(calculation->text(), TextualStatement::Lead),
                  new Core::Statements::VisibleWhenCompletedStatement(text(result, TextualStatement::Normal)),
                  new Core::Statements::VisibleWhenCompletedStatement(
                      text(question->rule(), TextualStatement::Normal)) },
              mediumSpacing),
            parameters->timing.calculationMs, true });
    // This closing pause makes the calculation the second-to-last phase, the one the completed
    // question returns to.
    phases.push_back(pause(parameters->timing.pauseMs));
    question->showInTurn(phases);
    question->askCorrectOrIncorrect(correctIsRight, parameters->timing.answerMs);
    return question;
}

} // namespace Tests::Reasoning::VariableCalculation
