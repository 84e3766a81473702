/*
 * Checks the process-wide update supervisor where updates are not available: one object is handed
 * out, a check reports up to date at once, and the flag can be set by hand. The cases share that
 * one object and run in their order here, as the first expects the flag to be still unset.
 */
#include "services/update_supervisor.h"

#include <QSignalSpy>
#include <QTest>

#include "support/unexpected_warnings.h"

using Services::UpdateSupervisor;

class UpdateSupervisorTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void isOneObjectPerProcess()
    {
        UpdateSupervisor *supervisor = UpdateSupervisor::instance();
        QCOMPARE(UpdateSupervisor::instance(), supervisor);
        QVERIFY(!supervisor->parent());
        QVERIFY(!supervisor->isUpToDate());
    }

    void reportsUpToDateAtOnce()
    {
        UpdateSupervisor *supervisor = UpdateSupervisor::instance();
        QSignalSpy upToDate(supervisor, &UpdateSupervisor::upToDate);
        // Has to precede the check; the case also fails if this text is never logged.
        QTest::ignoreMessage(QtInfoMsg, "Updates are not available for this platform.");
        supervisor->checkForUpdates();
        QCOMPARE(upToDate.size(), 1);
        QVERIFY(supervisor->isUpToDate());
    }

    void setsTheFlag()
    {
        UpdateSupervisor *supervisor = UpdateSupervisor::instance();
        QSignalSpy upToDate(supervisor, &UpdateSupervisor::upToDate);
        // The case before leaves the flag true, so it is cleared first, which must not signal.
        supervisor->setUpToDate(false);
        QCOMPARE(upToDate.size(), 0);
        QVERIFY(!supervisor->isUpToDate());
        supervisor->setUpToDate(true);
        QCOMPARE(upToDate.size(), 1);
        QVERIFY(supervisor->isUpToDate());
    }

    void cleanupTestCase() { delete UpdateSupervisor::instance(); }
};

QTEST_GUILESS_MAIN(UpdateSupervisorTest)
#include "update_supervisor_test.moc"
