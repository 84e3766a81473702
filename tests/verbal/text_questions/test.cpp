#include "tests/verbal/text_questions/test.h"

#include <QDebug>
#include <QSet>

#include "core/answers/composite_answer.h"
#include "core/answers/input_answer.h"
#include "core/statements/textual_statement.h"
#include "core/tests/random_source.h"
#include "tests/verbal/common/choice_answer.h"
#include "tests/verbal/common/free_navigation.h"
#include "core/questions/statements_answers_question.h"

using namespace Qt::StringLiterals;

namespace Tests::Verbal::TextQuestions {

namespace {

using Question = Core::Questions::StatementsAnswersQuestion;

QString askedText(Core::Questions::Question *question)
{
    const auto *asked = dynamic_cast<const Question *>(question);
    const auto *text = asked ? qobject_cast<const Core::Statements::TextualStatement *>(asked->statement()) : nullptr;
    return text ? text->text() : QString();
}

// A number is compared as one, leniently, and a word as its text trimmed of surrounding spaces; a
// fraction must be typed as it is written.
Core::Answers::Answer *typedAnswer(const QString &right)
{
    auto *answer = new Core::Answers::InputAnswer(right);
    answer->numeric = !right.contains(u'/');
    return answer;
}

} // namespace

Test::Test()
    : Test(packFile(u"questions.txt"_s))
{ }

Test::Test(const QString &path)
    : LineFileKind(path, u"***"_s, 2)
{ }

Core::Questions::Question *Test::generate(const Models::TestVariant *, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    QSet<QString> asked;
    for (Core::Questions::Question *question : previousQuestions)
        asked.insert(askedText(question));
    // Drawing among the lines not asked yet, in file order, is drawing until one is not asked, and ends
    // also when every one is.
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < lines().size(); ++i) {
        if (!asked.contains(lines()[i].constFirst()))
            candidates.push_back(i);
    }
    if (candidates.empty()) {
        qWarning() << "No text question of the bank is left to ask after" << previousQuestions.size() << "questions";
        return nullptr;
    }
    const QStringList &line = lines()[candidates[random.uniformInt<std::size_t>(0, candidates.size() - 1)]];

    const QString &right = line.at(1);
    Core::Answers::Answer *answer
        = right.size() > longestTypedAnswer ? singleChoice(right, line.mid(2), random) : typedAnswer(right);
    auto *question = new Question(
        new Core::Statements::TextualStatement(line.constFirst(), Core::Statements::TextualStatement::Instruction),
        answer);
    letMoveFreely(question);
    return question;
}

} // namespace Tests::Verbal::TextQuestions
