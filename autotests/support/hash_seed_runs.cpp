#include "support/hash_seed_runs.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace TestSupport::HashSeedRuns {

namespace {

const char outputVariable[] = "TRIVOLA_FINGERPRINT_OUTPUT";

} // namespace

QString childOutput()
{
    return qEnvironmentVariable(outputVariable);
}

void runChildren(const QString &childFunction, QStringList &fingerprints)
{
    QTemporaryDir directory;
    for (const bool fixedSeed : { true, false }) {
        const QString output = directory.filePath(fixedSeed ? u"fixed"_qs : u"random"_qs);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(outputVariable), output);
        if (fixedSeed)
            environment.insert(u"QT_HASH_SEED"_qs, u"0"_qs);
        else
            environment.remove(u"QT_HASH_SEED"_qs);
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), { childFunction });
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromLatin1(file.readAll()).split(u'\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0] == u"0"_qs, fixedSeed);
        fingerprints.append(lines[1]);
    }
}

void writeFingerprint(const QString &output, const QString &fingerprint)
{
    QFile file(output);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(qGlobalQHashSeed()) + '\n' + fingerprint.toLatin1());
}

} // namespace TestSupport::HashSeedRuns
