/*
 * Loads an XML bank at construction and puts its own scoring on each question through
 * customizeQuestion.
 */
#include "tests/verbal/penalised_xml_question_bank/test.h"

#include "core/tests/question_file_test_question.h"

using namespace Qt::StringLiterals;

namespace Tests::Verbal::PenalisedXmlQuestionBank {

Test::Test()
    : Test(questionFilePath(packFile(QString()), Xml))
{ }

Test::Test(const QString &path)
    : Kind(true, true, true)
{
    readXml(path);
    keepOnly(true, 3);
}

void Test::customizeQuestion(Question *question) const
{
    // Before scaling, a blind guess among four answers gains nothing on average: (3 - 1 - 1 - 1) /
    // 4 = 0.
    question->points = rightPoints;
    question->wrongScore = wrongPoints;
    question->unansweredScore = 0;
}

} // namespace Tests::Verbal::PenalisedXmlQuestionBank
