/*
 * Checks the queue of dialogs that the services and the QML scenes share. A dialog handed to
 * enqueue() becomes the current one if none is shown, else it waits. Emitting its closed signal is
 * how these tests play the user, and it moves the queue on at once, without an event loop. Tests
 * get a new spawner from init(); the singleton test drops it and works on
 * DialogSpawner::instance(), which it has to delete itself.
 */
#include "services/dialog_spawner.h"

#include <memory>

#include <QPointer>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include "misc/startup_hooks.h"
#include "support/qml_creation.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Services::DialogData;
using Services::DialogSpawner;

class DialogSpawnerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Misc::runQmlRegistrations(); }

    void init()
    {
        TestSupport::failOnUnexpectedWarnings();
        m_spawner = std::make_unique<DialogSpawner>();
    }

    void cleanup() { m_spawner.reset(); }

    void showsTheFirstDialogAtOnce()
    {
        QSignalSpy needShowDialog(m_spawner.get(), &DialogSpawner::needShowDialog);
        QVERIFY(!m_spawner->currentDialogData());
        // The arguments are content, title, subtitle and the HTML flag. enqueue() takes ownership,
        // so no test here deletes a dialog.
        auto *dialog = new DialogData(u"Content"_s, u"Title"_s, u"Subtitle"_s, true);
        m_spawner->enqueue(dialog);
        QCOMPARE(needShowDialog.size(), 1);
        QCOMPARE(m_spawner->currentDialogData(), dialog);
        QCOMPARE(dialog->title(), u"Title"_s);
        QCOMPARE(dialog->subtitle(), u"Subtitle"_s);
        QCOMPARE(dialog->content(), u"Content"_s);
        QVERIFY(dialog->contentIsHtml());
    }

    // Dialogs queued while another is shown come newest first.
    void showsTheNewestDialogNext()
    {
        auto *shown = new DialogData(u"D"_s);
        m_spawner->enqueue(shown);
        // Made after the first enqueue(), so it counts only what the three waiting dialogs and the
        // closings cause.
        QSignalSpy needShowDialog(m_spawner.get(), &DialogSpawner::needShowDialog);
        for (const QString &content : { u"A"_s, u"B"_s, u"C"_s })
            m_spawner->enqueue(new DialogData(content));
        QCOMPARE(needShowDialog.size(), 0);
        QCOMPARE(m_spawner->currentDialogData(), shown);

        QStringList order;
        for (int step = 0; step < 3; ++step) {
            // Each closing shows the newest one waiting: closing D shows C, closing C shows B and
            // closing B shows A, with one more signal per step.
            emit m_spawner->currentDialogData()->closed();
            QCOMPARE(needShowDialog.size(), step + 1);
            order.append(m_spawner->currentDialogData()->content());
        }
        QCOMPARE(order, (QStringList { u"C"_s, u"B"_s, u"A"_s }));

        // Closing A leaves nothing to show, so the count stays at 3 and the current dialog becomes
        // null.
        emit m_spawner->currentDialogData()->closed();
        QCOMPARE(needShowDialog.size(), 3);
        QVERIFY(!m_spawner->currentDialogData());
    }

    // The scene's handler of closed still runs on the dialog: it is deleted once that is over.
    void deletesAClosedDialogAfterItsSignal()
    {
        QPointer<DialogData> dialog = new DialogData(u"Text"_s);
        m_spawner->enqueue(dialog);
        bool aliveAfterClosing = false;
        // Connected after enqueue(), so it runs after any slot that the spawner connected there:
        // the dialog must outlive the spawner's own handling.
        connect(dialog, &DialogData::closed, this,
            [&] { aliveAfterClosing = !dialog.isNull() && dialog->content() == u"Text"; });
        emit dialog->closed();
        QVERIFY(aliveAfterClosing);
        QVERIFY(!m_spawner->currentDialogData());
        QVERIFY(dialog);
        // No event loop runs inside the test, so the deferred deletion has to be delivered by hand
        // before the pointer can clear.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog);
    }

    // A second closing of a dialog that was already closed does not close the next one.
    void ignoresAClosedDialogClosingAgain()
    {
        auto *first = new DialogData(u"First"_s);
        m_spawner->enqueue(first);
        m_spawner->enqueue(new DialogData(u"Second"_s));
        emit first->closed();
        // No events were processed in between, so first is still a live object here and emitting
        // on it is valid.
        emit first->closed();
        QVERIFY(m_spawner->currentDialogData());
        QCOMPARE(m_spawner->currentDialogData()->content(), u"Second"_s);
    }

    void deletesEveryDialogItOwns()
    {
        QPointer<DialogData> shown = new DialogData(u"Shown"_s);
        QPointer<DialogData> pending = new DialogData(u"Pending"_s);
        QPointer<DialogData> closed = new DialogData(u"Closed"_s);
        m_spawner->enqueue(closed);
        emit closed->closed();
        m_spawner->enqueue(shown);
        m_spawner->enqueue(pending);
        // At this point closed still awaits its deferred deletion, shown is current and pending
        // waits; destroying the spawner has to take all three.
        m_spawner.reset();
        QVERIFY(!shown);
        QVERIFY(!pending);
        QVERIFY(!closed);
    }

    void spawnsAPlainTextDialog()
    {
        m_spawner->spawn(u"<b>Thanks</b>"_s);
        const DialogData *dialog = m_spawner->currentDialogData();
        QVERIFY(dialog);
        QCOMPARE(dialog->content(), u"<b>Thanks</b>"_s);
        QVERIFY(dialog->title().isEmpty());
        QVERIFY(dialog->subtitle().isEmpty());
        QVERIFY(!dialog->contentIsHtml());
    }

    void isOneInstanceForTheServicesAndTheScenes()
    {
        m_spawner.reset();
        QQmlEngine engine;
        // Declared after the engine, so the scene is destroyed before the engine it belongs to.
        const std::unique_ptr<QObject> scene = TestSupport::createFromQml(engine,
            "import QtQml\nimport Services\n"
            "QtObject { property QtObject spawner: DialogSpawner\n"
            "           Component.onCompleted: DialogSpawner.spawn(\"From the scene\") }");
        QVERIFY(scene);
        DialogSpawner *instance = DialogSpawner::instance();
        QCOMPARE(scene->property("spawner").value<QObject *>(), instance);
        QCOMPARE(instance->currentDialogData()->content(), u"From the scene"_s);
        QCOMPARE(QQmlEngine::objectOwnership(instance), QQmlEngine::CppOwnership);
        delete instance;
        // A call after the deletion must give an object again, not null. That one is deleted too,
        // so none is left behind.
        QVERIFY(DialogSpawner::instance() != nullptr);
        delete DialogSpawner::instance();
    }

    void createsConstantDialogsInScenes()
    {
        QQmlEngine engine;
        const std::unique_ptr<QObject> dialog
            = TestSupport::createFromQml(engine, "import QtQml\nimport Services\nDialogData {}");
        QVERIFY(dialog);
        QVERIFY(dialog->property("content").toString().isEmpty());
        QVERIFY(!dialog->property("contentIsHtml").toBool());

        QVERIFY(TestSupport::refusesToCreate(
            engine, "import QtQml\nimport Services\nDialogData { title: \"Changed\" }", u"read-only"_s));
    }

private:
    std::unique_ptr<DialogSpawner> m_spawner;
};

QTEST_GUILESS_MAIN(DialogSpawnerTest)
#include "dialog_spawner_test.moc"
