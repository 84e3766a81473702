/*
 * Assembles the question in its constructor: the topic's text above the question, then the
 * shuffled answers as a single choice. The two indices are kept so that Test::generate can later
 * tell from the question itself what has been asked.
 */
#include "tests/verbal/text_bank/question.h"

#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/statements/composite_statement.h"
#include "core/statements/textual_statement.h"
#include "core/tests/random_source.h"

using namespace Qt::StringLiterals;

namespace Tests::Verbal::TextBank {

using Core::Statements::TextualStatement;

Question::Question(const std::vector<Test::Topic> &topics, std::size_t topicIndex, std::size_t questionIndex,
    Core::Tests::RandomSource &random)
    : StatementsAnswersQuestion(0)
    , m_topicIndex(topicIndex)
    , m_questionIndex(questionIndex)
{
    // at() throws std::out_of_range on an invalid index, here and for the question below.
    const Test::Topic &topic = topics.at(topicIndex);
    const Test::TopicQuestion &topicQuestion = topic.questions.at(questionIndex);

    // arg() applies to the literal alone, before the text is appended, so a "%1" inside the
    // topic's text stays as written.
    const QString text = u"<span>%1</span>"_s.arg(QString()) + topic.text + u"<br>"_s;
    setStatement(new Core::Statements::CompositeStatement(
        { new TextualStatement(text, TextualStatement::Long),
            new TextualStatement(topicQuestion.question, TextualStatement::Normal) },
        0));

    QList<Core::Answers::Answer *> answers;
    // Rightness is fixed here from the position in the bank, so the shuffle must come after this
    // loop.
    for (qsizetype i = 0; i < topicQuestion.answers.size(); ++i)
        answers.append(new Core::Answers::TextualAnswer(topicQuestion.answers.at(i), i == 0));
    random.shuffle(answers);
    setAnswer(new Core::Answers::CompositeAnswer(Core::Answers::CompositeAnswer::wrapInCheckableAnswers, answers,
        Core::Answers::CompositeAnswer::SingleChoice, 0));

    allowGoingToNext();
    setSizingPolicy(Fit);
}

std::size_t Question::topicIndex() const
{
    return m_topicIndex;
}

std::size_t Question::questionIndex() const
{
    return m_questionIndex;
}

} // namespace Tests::Verbal::TextBank
