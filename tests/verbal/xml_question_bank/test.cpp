/*
 * Loads an XML bank at construction and leaves the making of questions to its base classes.
 */
#include "tests/verbal/xml_question_bank/test.h"

using namespace Qt::StringLiterals;

namespace Tests::Verbal::XmlQuestionBank {

Test::Test()
    : Test(questionFilePath(packFile(QString()), Xml))
{ }

Test::Test(const QString &path)
    : Kind(true, true, false)
{
    readXml(path);
    keepOnly(true, 3);
}

} // namespace Tests::Verbal::XmlQuestionBank
