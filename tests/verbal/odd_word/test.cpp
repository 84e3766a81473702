/*
 * Loads the bank once, at construction, and gives a common instruction to the records that bring
 * no statement.
 */
#include "tests/verbal/odd_word/test.h"

#include <QObject>

using namespace Qt::StringLiterals;

namespace Tests::Verbal::OddWord {

Test::Test()
    : Test(questionFilePath(packFile(QString()), Csv))
{ }

Test::Test(const QString &path)
    : Kind(true, false, false)
{
    readCsv(path);
    const QString instruction = QObject::tr("Find the odd word");
    for (Record &record : mutableRecords()) {
        if (record.statement.isEmpty())
            record.statement = instruction;
    }
    // Must follow the loop: this filter asks for a statement, which a record may lack until then.
    keepOnly(true, 4);
}

} // namespace Tests::Verbal::OddWord
