/*
 * Compares fingerprints across hash seeds by having the test executable start itself. One
 * environment variable carries the output path and also tells the roles apart: empty in the
 * parent, filled in a child. compare() runs the children one after the other and reads their files
 * back, while write() fills such a file with two lines, the seed and the fingerprint.
 */
#include "support/hash_seed_runs.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace TestSupport::HashSeedRuns {

namespace {

const char outputVariable[] = "TRIVOLA_FINGERPRINT_OUTPUT";

QString childOutput()
{
    return qEnvironmentVariable(outputVariable);
}

void runChildren(const QString &childFunction, QStringList &fingerprints)
{
    QTemporaryDir directory;
    for (const bool fixedSeed : { true, false }) {
        const QString output = directory.filePath(fixedSeed ? u"fixed"_s : u"random"_s);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(outputVariable), output);
        // Removing the variable lets Qt choose a random seed even when the parent was started with
        // a fixed one.
        if (fixedSeed)
            environment.insert(u"QT_HASH_SEED"_s, u"0"_s);
        else
            environment.remove(u"QT_HASH_SEED"_s);
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), { childFunction });
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromLatin1(file.readAll()).split(u'\n');
        // A fingerprint must be a single line: a line break in it would give three parts here.
        QCOMPARE(lines.size(), 2);
        // Checks that the seed took effect: "0" in the fixed run, anything else in the random one.
        QCOMPARE(lines[0] == u"0"_s, fixedSeed);
        fingerprints.append(lines[1]);
    }
}

} // namespace

void compare(const QString &childFunction, const Fingerprint &fingerprint)
{
    if (!childOutput().isEmpty())
        QSKIP("Inside a child run");
    QStringList fingerprints;
    runChildren(childFunction, fingerprints);
    // A failed check in runChildren() returns from that function only, perhaps with fewer than two
    // fingerprints, so the indexing below must not be reached.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(fingerprints[0], fingerprints[1]);
    QCOMPARE(fingerprints[0], fingerprint());
}

void write(const Fingerprint &fingerprint)
{
    const QString output = childOutput();
    if (output.isEmpty())
        QSKIP("Run by the test that compares the children's fingerprints");
    QFile file(output);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(qGlobalQHashSeed()) + '\n' + fingerprint().toLatin1());
}

} // namespace TestSupport::HashSeedRuns
