/*
 * Checks a grid that lays statements out without running them. Cells are passed with a row and a
 * column count, and the grid becomes the parent of the non-null ones. Null marks an empty position
 * and stays in the list, so that later cells keep their place. Signals pass between grid and cells
 * in neither direction.
 */
#include "core/statements/matrix_statement.h"

#include <QQmlListReference>
#include <QSignalSpy>
#include <QTest>

#include "core/statements/textual_statement.h"
#include "support/unexpected_warnings.h"

using Core::Statements::MatrixStatement;
using Core::Statements::Statement;
using Core::Statements::TextualStatement;

namespace {

// The statement has no parent yet; the grid it is placed in takes that role and deletes it.
Statement *text(int i)
{
    return new TextualStatement(QString::number(i), TextualStatement::Normal);
}

} // namespace

class MatrixStatementTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // A null cell is an empty position: listed as null, never parented or touched.
    void publishesTheGrid()
    {
        // Six entries fill the 2 x 3 grid exactly, with the gap at index 4 and a real cell after
        // it.
        const QList<Statement *> cells { text(0), text(1), text(2), text(3), nullptr, text(5) };
        MatrixStatement matrix({ cells, 2, 3 });
        QCOMPARE(matrix.property("rowCount").toUInt(), 2u);
        QCOMPARE(matrix.property("colCount").toUInt(), 3u);
        QCOMPARE(matrix.property("borderWidth").toDouble(), 0.0);
        matrix.borderWidth = 2;
        QCOMPARE(matrix.property("borderWidth").toDouble(), 2.0);

        QQmlListReference list(&matrix, "statements");
        QCOMPARE(list.count(), 6);
        QVERIFY(list.at(4) == nullptr);
        // The cell after the gap is still at index 5, so the null was kept and not squeezed out.
        QVERIFY(list.at(5) == cells.at(5));
        QVERIFY(!list.canAppend());
        for (Statement *cell : cells) {
            if (cell)
                QCOMPARE(cell->parent(), &matrix);
        }
    }

    // The cells are shown, not run: nothing travels down or up.
    void forwardsNothing()
    {
        Statement *cell = text(0);
        MatrixStatement matrix({ { cell }, 1, 1 });
        QSignalSpy cellStarted(cell, &Statement::started);
        QSignalSpy cellCompleted(cell, &Statement::questionCompletedChanged);
        QSignalSpy started(&matrix, &Statement::started);
        matrix.start();
        emit matrix.questionCompletedChanged(true);
        // The grid emits its own started once, although its cell was not started.
        QCOMPARE(started.size(), 1);
        QCOMPARE(cellStarted.size(), 0);
        QCOMPARE(cellCompleted.size(), 0);
        // The opposite direction: a cell that starts by itself leaves the grid's count at one.
        emit cell->started();
        QCOMPARE(started.size(), 1);
    }

    // A short list is read as empty positions at the end, never past its end.
    void completesAShortList()
    {
        // The grid needs 2 x 2 = 4 cells and gets 3, so one null is added and the shortage is
        // logged.
        QTest::ignoreMessage(QtWarningMsg, "A grid of 2 x 2 was given only 3 cells");
        MatrixStatement matrix({ { text(0), text(1), text(2) }, 2, 2 });
        QQmlListReference list(&matrix, "statements");
        QCOMPARE(list.count(), 4);
        QVERIFY(list.at(3) == nullptr);
        // The C++ list is filled up as well, so both views agree on four positions.
        QCOMPARE(matrix.statements().size(), 4);
    }
};

QTEST_GUILESS_MAIN(MatrixStatementTest)
#include "matrix_statement_test.moc"
