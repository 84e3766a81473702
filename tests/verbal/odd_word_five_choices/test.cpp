/*
 * Loads the bank at construction and leaves the records without the instruction, which
 * customizeQuestion puts on each question instead.
 */
#include "tests/verbal/odd_word_five_choices/test.h"

#include <QObject>

#include "core/statements/textual_statement.h"
#include "core/tests/question_file_test_question.h"
#include "tests/verbal/common/free_navigation.h"

using namespace Qt::StringLiterals;

namespace Tests::Verbal::OddWordFiveChoices {

Test::Test()
    : Test(questionFilePath(packFile(QString()), Csv))
{ }

Test::Test(const QString &path)
    : Kind(false, false, false)
{
    readCsv(path);
    // No statement is asked of the records, since customizeQuestion supplies it; five wrong words
    // and the odd one make six.
    keepOnly(false, 5);
}

void Test::customizeQuestion(Question *question) const
{
    question->setStatement(new Core::Statements::TextualStatement(
        QObject::tr("Find the odd word"), Core::Statements::TextualStatement::Instruction));
    letMoveFreely(question);
}

} // namespace Tests::Verbal::OddWordFiveChoices
