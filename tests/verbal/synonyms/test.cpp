/*
 * Builds each question from one line drawn at random from the word list, without looking at the
 * questions asked before.
 */
#include "tests/verbal/synonyms/test.h"

#include <QDebug>
#include <QObject>

#include "core/answers/composite_answer.h"
#include "core/statements/composite_statement.h"
#include "core/statements/textual_statement.h"
#include "core/tests/random_source.h"
#include "tests/verbal/common/choice_answer.h"
#include "tests/verbal/common/free_navigation.h"
#include "core/questions/statements_answers_question.h"

using namespace Qt::StringLiterals;

namespace Tests::Verbal::Synonyms {

using Core::Statements::TextualStatement;

Test::Test()
    : Test(packFile(u"words.txt"_s))
{ }

// partsShown is also the minimum a line must hold, which is what lets generate index the parts
// without checking.
Test::Test(const QString &path)
    : LineFileKind(path, u","_s, partsShown)
{ }

Core::Questions::Question *Test::generate(
    const Models::TestVariant *, Core::Tests::RandomSource &random, const std::vector<Core::Questions::Question *> &)
{
    // Without this return, size() - 1 would wrap around on an empty list and the draw would index
    // past it.
    if (lines().empty()) {
        qWarning() << "The synonyms list has no word to ask about";
        return nullptr;
    }
    const QStringList &line = lines()[random.uniformInt<std::size_t>(0, lines().size() - 1)];
    auto *statement = new Core::Statements::CompositeStatement(
        { new TextualStatement(QObject::tr("Find the synonym of") + u'\n', TextualStatement::Instruction),
            new TextualStatement(line.constFirst(), TextualStatement::Lead) },
        0);
    // Part 1 is the right answer and mid(2, 3) takes parts 2 to 4, so a line of seven parts leaves
    // its last two unused.
    auto *question = new Core::Questions::StatementsAnswersQuestion(
        statement, singleChoice(line.at(1), line.mid(2, partsShown - 2), random));
    letMoveFreely(question);
    return question;
}

} // namespace Tests::Verbal::Synonyms
