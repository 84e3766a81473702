// Quitting at any moment of the start-up ends cleanly: the application object is built in a child process
// (this executable again) and quits at a given moment, while the packs, the bank and the shaders may
// still be loading on the pool. A sanitized build reports any use after free or leak as a failure.
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "app/application.h"
#include "app/logger.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;

namespace {

const char probeOption[] = "--quit-at";

// The moments: "built" (destroyed at once, before any event loop), "<n>ms" (quit n milliseconds into the
// event loop), "scene" (quit as soon as the main scene has been created).
int runProbe(int argc, char *argv[], const QString &moment)
{
    QCoreApplication::setOrganizationName(u"TrivolaTests"_s);
    Misc::Logger logger;
    Application application(argc, argv, &logger);
    if (moment == "built"_L1)
        return 0;
    if (moment == "scene"_L1) {
        application.mainPackLoad().waitForFinished();
        QObject::connect(application.engine(), &QQmlApplicationEngine::objectCreated, &application,
            &QCoreApplication::quit, Qt::QueuedConnection);
        application.engine()->load(QUrl(u"qrc:/main.qml"_s));
    } else {
        QTimer::singleShot(moment.chopped(2).toInt(), &application, &QCoreApplication::quit);
    }
    return QCoreApplication::exec();
}

} // namespace

class ApplicationTeardownTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void quitsCleanlyAtAnyMoment_data()
    {
        QTest::addColumn<QString>("moment");
        for (const char *moment : { "built", "0ms", "1ms", "5ms", "20ms", "100ms", "scene" })
            QTest::newRow(moment) << QString::fromLatin1(moment);
    }

    void quitsCleanlyAtAnyMoment()
    {
        QFETCH(QString, moment);
        QProcess probe;
        probe.setProcessChannelMode(QProcess::ForwardedChannels);
        probe.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(probeOption), moment });
        QVERIFY(probe.waitForFinished(120000));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], probeOption) == 0)
        return runProbe(argc, argv, QString::fromLocal8Bit(argv[2]));
    QCoreApplication application(argc, argv);
    ApplicationTeardownTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "application_teardown_test.moc"
