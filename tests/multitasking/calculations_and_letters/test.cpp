/*
 * Builds one composite question from timed pages, a calculation and a letter in turn, and a last
 * page without a time that asks for the letters. generate() reads and checks the variant's
 * parameters before it creates a page, so a refusal leaves nothing half-built. The list of shown
 * letters ties the pages together: it keeps the letters distinct, gives the answer boxes their
 * expected order and keeps the decoys from repeating a shown letter. The length of the question
 * follows from how many came before it, through pairCount().
 */
#include "tests/multitasking/calculations_and_letters/test.h"

#include <limits>
#include <optional>

#include <QCoreApplication>
#include <QDebug>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/answers/input_answer.h"
#include "core/answers/textual_answer.h"
#include "core/questions/composite_question.h"
#include "core/questions/statement_only_question.h"
#include "core/questions/statements_answers_question.h"
#include "core/questions/timed_question.h"
#include "core/statements/textual_statement.h"
#include "core/tests/random_source.h"
#include "models/test_variant.h"
#include "tests/reasoning/calculation/expression.h"

using namespace Qt::StringLiterals;
using Core::Statements::TextualStatement;

namespace Tests::Multitasking::CalculationsAndLetters {

namespace {

using namespace Tests::Reasoning::Calculation;

// Gives the parameter in milliseconds when it is positive and fits an int. Otherwise it logs the
// value and gives nothing, which generate() turns into a null question.
std::optional<qint64> displayDuration(const Models::TestVariant *variant, QLatin1StringView name)
{
    const qint64 duration = variant->longParameter(name);
    if (duration < 1 || duration > std::numeric_limits<int>::max()) {
        qWarning().nospace() << "A display time \"" << name << "\" of " << duration << " ms is not within 1 to "
                             << std::numeric_limits<int>::max() << " ms: no question is made";
        return std::nullopt;
    }
    return duration;
}

// a + b × c or b × c + a, with its time to work it out.
Core::Questions::Question *calculation(Core::Tests::RandomSource &random, qint64 duration)
{
    // Each number is drawn in a statement of its own, which fixes the order of the draws; C++
    // leaves the evaluation order of function arguments open.
    const int a = random.uniformInt<int>(1, 99);
    const int b = random.uniformInt<int>(2, 11);
    const int c = random.uniformInt<int>(2, 11);
    ExpressionPointer product = std::make_unique<Product>(std::make_unique<Literal>(b), std::make_unique<Literal>(c));
    ExpressionPointer literal = std::make_unique<Literal>(a);
    // The remainders 0 to 49 are half of the hundred, so both orders are about equally likely. The
    // two pointers are moved in one branch or the other, never in both.
    const Sum sum = random() % 100 <= 49 ? Sum(std::move(literal), std::move(product))
                                         : Sum(std::move(product), std::move(literal));
    // The expected answer does not depend on the order shown: with a = 7, b = 3 and c = 4, both 7
    // + 3 × 4 and 3 × 4 + 7 expect "19".
    auto *question
        = new Core::Questions::StatementsAnswersQuestion(new TextualStatement(sum.text(), TextualStatement::Lead),
            new Core::Answers::InputAnswer(QString::number(a + b * c)));
    question->setSizingPolicy(Core::Questions::Question::Fit);
    return new Core::Questions::TimedQuestion(question, duration);
}

// A capital letter not among those given; one is left, as the counts were checked.
QString distinctLetter(Core::Tests::RandomSource &random, const QStringList &taken)
{
    QString letter;
    do {
        // Draws again until the letter is new. With all 26 letters taken this would never end; the
        // limit in generate() means that at most 25 are taken at any call.
        letter = QChar(u'A' + random.uniformInt<int>(0, Test::alphabetSize - 1));
    } while (taken.contains(letter));
    return letter;
}

Core::Questions::Question *letterPage(const QString &letter, qint64 duration)
{
    auto *question = new Core::Questions::StatementOnlyQuestion(new TextualStatement(letter, TextualStatement::Huge));
    question->setSizingPolicy(Core::Questions::Question::Fit);
    return new Core::Questions::TimedQuestion(question, duration);
}

// Makes the last page: one box for each shown letter and one for each decoy, in a shuffled order.
// The position in shown is the order in which the boxes must be ticked.
Core::Questions::Question *recall(Core::Tests::RandomSource &random, const QStringList &shown, qint64 decoys)
{
    QList<Core::Answers::Answer *> boxes;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        auto *box = new Core::Answers::CheckableAnswer(new Core::Answers::TextualAnswer(shown[i], true));
        // The rank is stored on the box before the shuffle, so it still tells the order of
        // appearance wherever the box ends up. Decoys are given no rank.
        box->expectedCheckOrder = int(i);
        boxes.append(box);
    }
    // Starts from the shown letters and grows with each decoy, so a decoy repeats neither a shown
    // letter nor another decoy.
    QStringList taken = shown;
    for (qint64 i = 0; i < decoys; ++i) {
        taken.append(distinctLetter(random, taken));
        boxes.append(new Core::Answers::CheckableAnswer(new Core::Answers::TextualAnswer(taken.last(), false)));
    }
    random.shuffle(boxes);
    auto *question = new Core::Questions::StatementsAnswersQuestion(
        new TextualStatement(
            QCoreApplication::translate("QObject", "Check the letters that appeared, in the right order"),
            TextualStatement::Normal),
        new Core::Answers::CompositeAnswer(boxes, Core::Answers::CompositeAnswer::OrderedMultipleChoice, 0));
    question->setSizingPolicy(Core::Questions::Question::Fit);
    question->allowGoingToNext();
    return question;
}

} // namespace

quint64 Test::pairCount(quint32 minimum, quint32 maximum, std::size_t previous, quint32 questions)
{
    // Unsigned, so a minimum above the maximum would wrap to a huge spread. The caller must rule
    // that out, and a question count of 0 as well, since it divides below.
    const quint32 spread = maximum - minimum;
    // Done in double because an integer quotient would stay 0 until the last question; adding 0.5
    // before the cut to an integer rounds. From 3 to 7 over 5 questions, the pairs are 3, 4, 5, 5
    // and 6: the maximum is approached, not necessarily reached.
    return minimum + quint64(double(previous) / double(questions) * double(spread) + 0.5);
}

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    const auto [minimum, maximum] = variant->parameterUIntPair("calculation_count_range"_L1);
    // Both durations are read before either is tested, so that two bad values are both logged.
    const std::optional<qint64> calculationMs = displayDuration(variant, "calculation_display_duration"_L1);
    const std::optional<qint64> letterMs = displayDuration(variant, "letter_display_duration"_L1);
    const qint64 decoys = variant->longParameter("spurious_letter_count"_L1);
    const quint32 questions = variant->questionsMaximum();
    if (!calculationMs || !letterMs)
        return nullptr;
    if (questions == 0) {
        qWarning() << "A variant of no question: no question is made";
        return nullptr;
    }
    if (minimum > maximum) {
        qWarning().nospace() << "The calculation count range " << minimum << ";" << maximum
                             << " is reversed: no question is made";
        return nullptr;
    }
    const quint64 pairs = pairCount(minimum, maximum, previousQuestions.size(), questions);
    // The decoys are bounded on their own first: a negative number would wrap in the conversion to
    // unsigned, and the sum could then pass by mistake.
    if (decoys < 0 || decoys > alphabetSize || pairs + quint64(decoys) > alphabetSize) {
        qWarning() << pairs << "letters and" << decoys << "decoys are not within the" << alphabetSize
                   << "letters of the alphabet: no question is made";
        return nullptr;
    }

    std::vector<Core::Questions::Question *> children;
    QStringList shown;
    // Three pairs make six timed pages, and the recall page brings the children to seven. With no
    // pair, the recall page stands alone and has just its decoys.
    for (quint64 i = 0; i < pairs; ++i) {
        children.push_back(calculation(random, *calculationMs));
        shown.append(distinctLetter(random, shown));
        children.push_back(letterPage(shown.last(), *letterMs));
    }
    children.push_back(recall(random, shown, decoys));
    auto *question = new Core::Questions::CompositeQuestion(children);
    question->setCompleteOnLeave(1);
    return question;
}

} // namespace Tests::Multitasking::CalculationsAndLetters
