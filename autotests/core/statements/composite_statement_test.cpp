/*
 * Checks how a group of statements relays timing, completion and its layout settings. Calls to
 * start, pause and resume go down to the children, whose signals come back up as the group's own,
 * while completion travels down as a signal. Children are built without a parent and belong to the
 * group once it is constructed. None of the tests creates a visual item, so the program runs
 * without a GUI application.
 */
#include "core/statements/composite_statement.h"

#include <memory>
#include <vector>

#include <QQmlListReference>
#include <QSignalSpy>
#include <QTest>

#include "core/statements/textual_statement.h"
#include "support/unexpected_warnings.h"

using Core::Statements::CompositeStatement;
using Core::Statements::Statement;
using Core::Statements::TextualStatement;

namespace {

// Returns count parentless statements captioned "0", "1" and so on. The caller must pass them to a
// group, which becomes their parent and so deletes them.
QList<Statement *> texts(int count)
{
    QList<Statement *> statements;
    for (int i = 0; i < count; ++i)
        statements.append(new TextualStatement(QString::number(i), TextualStatement::Normal));
    return statements;
}

} // namespace

class CompositeStatementTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // start, pause and resume reach every child; the group's signals are its children's, one per
    // child, and none of its own.
    void forwardsTheTiming()
    {
        const QList<Statement *> children = texts(3);
        CompositeStatement group(children, 0.0);
        // QSignalSpy can be neither copied nor moved, so the vector holds pointers to the spies.
        // Being declared after the group, the spies are destroyed before the children they watch.
        std::vector<std::unique_ptr<QSignalSpy>> childSpies;
        for (Statement *child : children)
            childSpies.push_back(std::make_unique<QSignalSpy>(child, &Statement::paused));
        QSignalSpy started(&group, &Statement::started);
        QSignalSpy paused(&group, &Statement::paused);
        QSignalSpy resumed(&group, &Statement::resumed);
        QSignalSpy timeout(&group, &Statement::timeout);

        group.start();
        // Three signals for three children: a further signal from the group itself would make
        // four.
        QCOMPARE(started.size(), 3);
        group.pause();
        QCOMPARE(paused.size(), 3);
        for (const auto &spy : childSpies)
            QCOMPARE(spy->size(), 1);
        group.resume();
        QCOMPARE(resumed.size(), 3);
        // A single child's timeout is passed on at once, without waiting for its siblings.
        emit children.at(1)->timeout();
        QCOMPARE(timeout.size(), 1);
    }

    void passesTheCompletionDown()
    {
        const QList<Statement *> children = texts(2);
        CompositeStatement group(children, 0.0);
        QSignalSpy first(children.at(0), &Statement::questionCompletedChanged);
        QSignalSpy second(children.at(1), &Statement::questionCompletedChanged);
        // Qt signals are public, so the test can emit this one itself and needs no question to
        // complete.
        emit group.questionCompletedChanged(true);
        QCOMPARE(first.size(), 1);
        // The argument has to arrive along with the signal, as a child needs it to tell completed
        // from not completed.
        QCOMPARE(first.at(0).at(0).toBool(), true);
        QCOMPARE(second.size(), 1);
    }

    void publishes()
    {
        const QList<Statement *> children = texts(2);
        CompositeStatement group(children, 18.0);
        QCOMPARE(children.at(0)->parent(), &group);
        QCOMPARE(group.property("spacing").toDouble(), 18.0);
        QCOMPARE(group.property("sizingPolicy").toInt(), int(CompositeStatement::Fit));
        QCOMPARE(group.property("landscapeFlow").toInt(), 1);
        QCOMPARE(group.property("portraitFlow").toInt(), 1);
        QCOMPARE(group.property("landscapeMaximumColumns").toInt(), -1);
        QCOMPARE(group.property("portraitMaximumColumns").toInt(), -1);
        // These are written as plain members and read back through the property system, which
        // shows that QML sees the same storage.
        group.landscapeFlow = 0;
        group.portraitMaximumColumns = 2;
        QCOMPARE(group.property("landscapeFlow").toInt(), 0);
        QCOMPARE(group.property("portraitMaximumColumns").toInt(), 2);

        // Reads the list the way QML does. It can be counted and indexed, but neither appended to
        // nor cleared, so the set of children stays under C++ control.
        QQmlListReference list(&group, "statements");
        QCOMPARE(list.count(), 2);
        QVERIFY(list.at(1) == children.at(1));
        QVERIFY(!list.canAppend());
        QVERIFY(!list.canClear());
    }

    // A missing child is left out: never parented, started or signalled.
    void dropsNullChildren()
    {
        QList<Statement *> children = texts(2);
        // The list is now child, null, child, so the null has valid neighbours on both sides.
        children.insert(1, nullptr);
        // The expected message has to be announced before the constructor runs, since that is
        // where it is logged.
        QTest::ignoreMessage(QtWarningMsg, "A composite statement was given a null statement");
        CompositeStatement group(children, 0.0);
        QCOMPARE(group.statements().size(), 2);
        QSignalSpy started(&group, &Statement::started);
        group.start();
        group.pause();
        group.resume();
        emit group.questionCompletedChanged(true);
        // Two signals for the two real children, so the gap left no trace in the forwarding.
        QCOMPARE(started.size(), 2);
    }
};

QTEST_GUILESS_MAIN(CompositeStatementTest)
#include "composite_statement_test.moc"
