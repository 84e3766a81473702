/*
 * Checks how text files are read, whole and as lines, using files written to a temporary
 * directory, and that a missing file gives a warning and an empty result.
 */
#include "misc/file_functions.h"

#include <QTemporaryDir>
#include <QTest>

#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;

class FileFunctionsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void readsLines_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("last line without newline")
            << QByteArray("un\ndeux\ntrois") << QStringList { u"un"_s, u"deux"_s, u"trois"_s };
        QTest::newRow("windows line ends and utf-8")
            << QByteArray("été\r\nœuf\r\n") << QStringList { u"été"_s, u"œuf"_s };
        // A newline ends a line and does not begin another: these two newlines in a row give one
        // empty line, but the final one adds none.
        QTest::newRow("empty line kept") << QByteArray("a\n\nb\n") << QStringList { u"a"_s, QString(), u"b"_s };
        QTest::newRow("empty file") << QByteArray() << QStringList();
    }

    void readsLines()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, lines);
        const QString path = write(content);
        QCOMPARE(Misc::readLines(path), lines);
    }

    // Windows line ends become a plain newline, so the four bytes written come back as three.
    void readsWholeFiles() { QCOMPARE(Misc::readFile(write("a\r\nb")), QByteArray("a\nb")); }

    void warnsOnMissingFiles()
    {
        const QString path = m_dir.filePath(u"missing.txt"_s);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Cannot open \".*missing.txt\" : \".+\"$"_s));
        QVERIFY(Misc::readLines(path).isEmpty());
        // An announcement is used up by one message, so the second call needs its own.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Cannot open "_s));
        QVERIFY(Misc::readFile(path).isEmpty());
    }

private:
    QString write(const QByteArray &content)
    {
        // The counter gives each call a new file name, so no file is overwritten by a later one.
        const QString path = m_dir.filePath(QString::number(++m_files));
        QFile file(path);
        // Without the text flag the bytes reach the disk unchanged, including the line ends under
        // test.
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write the fixture");
        return path;
    }

    QTemporaryDir m_dir;
    int m_files = 0;
};

QTEST_GUILESS_MAIN(FileFunctionsTest)
#include "file_functions_test.moc"
