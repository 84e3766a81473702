#include "tests/reasoning/numeric_dials/test.h"

#include <array>

#include <QList>

#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/questions/statements_answers_question.h"
#include "core/tests/random_source.h"
#include "tests/reasoning/numeric_dials/dial.h"
#include "tests/reasoning/numeric_dials/sentence.h"
#include "tests/reasoning/numeric_dials/statement.h"

using namespace Qt::StringLiterals;
using Core::Answers::Answer;
using Core::Answers::CompositeAnswer;

namespace Tests::Reasoning::NumericDials {

namespace {

// One dial on top, over the gap of the two of the middle row, which stand over the gaps of the bottom
// row: (row, half-column).
const std::array<QPoint, dialKindCount> places { QPoint(0, 2), QPoint(1, 1), QPoint(1, 3), QPoint(2, 0), QPoint(2, 2),
    QPoint(2, 4) };

// Drawn again until it says what is wanted; a true "equal to" is rare, but its negation is not.
Answer *sentenceAnswer(const Statement &statement, bool wantedTrue, Core::Tests::RandomSource &random)
{
    Sentence sentence(statement, random);
    while (sentence.isTrue() != wantedTrue)
        sentence = Sentence(statement, random);
    return new Core::Answers::TextualAnswer(makeSentence(sentence), wantedTrue);
}

} // namespace

Core::Questions::Question *Test::generate(
    const Models::TestVariant *, Core::Tests::RandomSource &random, const std::vector<Core::Questions::Question *> &)
{
    auto *statement = new Statement;
    std::array<QPoint, dialKindCount> positions = places;
    random.shuffle(positions);
    std::array<QString, 8> colours { u"red"_s, u"royalblue"_s, u"black"_s, u"gray"_s, u"purple"_s, u"orange"_s,
        u"limegreen"_s, u"brown"_s };
    random.shuffle(colours);
    std::array<int, dialKindCount> kinds { Altitude, Fuel, Engine, Oil, Pressure, Speed };
    random.shuffle(kinds);
    for (int i = 0; i < dialKindCount; ++i) {
        const int value = random.uniformInt(-mostValue, mostValue);
        statement->addDial(new Dial(positions[i], kinds[i], QColor::fromString(colours[i]), value, statement));
    }
    const int trueCount = random.uniformInt(1, sentences);
    QList<Answer *> answers;
    for (int i = 0; i < sentences; ++i)
        answers.append(sentenceAnswer(*statement, i < trueCount, random));
    random.shuffle(answers);
    auto *question = new Core::Questions::StatementsAnswersQuestion(statement,
        new CompositeAnswer(CompositeAnswer::wrapInCheckableAnswers, answers, CompositeAnswer::MultipleChoice, 0));
    question->allowGoingToNext();
    return question;
}

} // namespace Tests::Reasoning::NumericDials
