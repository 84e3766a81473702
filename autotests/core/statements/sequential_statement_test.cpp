/*
 * Checks a sequence that shows one statement at a time and the pair of buttons that browses it.
 * The two do not know each other: the test connects the clicks to goToNext() and goToPrevious(),
 * and the index change back to the caption. Browsing stops at both ends without emitting a signal.
 * The sequence takes ownership of its statements but does not start or pause them.
 */
#include "core/statements/sequential_statement.h"

#include <QSignalSpy>
#include <QTest>

#include "core/statements/previous_next_buttons_statement.h"
#include "statement_fixtures.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Core::Statements::PreviousNextButtonsStatement;
using Core::Statements::SequentialStatement;
using Core::Statements::Statement;
using Fixtures::ItemStatement;

class SequentialStatementTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // As a test kind wires them: the buttons browse the sequence, the caption follows the index.
    void browsesWithTheButtonPair()
    {
        auto *first = new ItemStatement;
        auto *second = new ItemStatement;
        auto *third = new ItemStatement;
        SequentialStatement sequence({ first, second, third });
        // The first caption is given by hand, because no index change is emitted for the initial
        // position.
        PreviousNextButtonsStatement buttons(u"Précédent"_s, u"1 / 3"_s, u"Suivant"_s);
        QCOMPARE(buttons.previousButtonText(), u"Précédent"_s);
        QCOMPARE(buttons.nextButtonText(), u"Suivant"_s);
        connect(&buttons, &PreviousNextButtonsStatement::previousButtonClicked, &sequence,
            &SequentialStatement::goToPrevious);
        connect(&buttons, &PreviousNextButtonsStatement::nextButtonClicked, &sequence, &SequentialStatement::goToNext);
        // The lambda reads the index from the sequence, so the index must already be updated when
        // the signal is emitted. Adding 1 turns index 2 into the caption "3 / 3".
        connect(&sequence, &SequentialStatement::currentIndexChanged, &buttons,
            [&] { buttons.setCenterText(u"%1 / 3"_s.arg(sequence.currentIndex() + 1)); });
        QSignalSpy indexChanged(&sequence, &SequentialStatement::currentIndexChanged);
        QSignalSpy captionChanged(&buttons, &PreviousNextButtonsStatement::centerTextChanged);

        QCOMPARE(first->parent(), &sequence);
        QCOMPARE(sequence.currentStatement(), first);
        // At index 0 there is nothing before, so the click changes nothing and emits nothing.
        emit buttons.previousButtonClicked();
        QCOMPARE(indexChanged.size(), 0);
        emit buttons.nextButtonClicked();
        emit buttons.nextButtonClicked();
        // Two clicks move the index from 0 to 2, with one index signal and one caption change for
        // each.
        QCOMPARE(sequence.currentStatement(), third);
        QCOMPARE(indexChanged.size(), 2);
        QCOMPARE(captionChanged.size(), 2);
        QCOMPARE(buttons.centerText(), u"3 / 3"_s);
        // The sequence does not wrap around: at the last statement the index stays at 2 and the
        // signal count with it.
        emit buttons.nextButtonClicked();
        QCOMPARE(indexChanged.size(), 2);
        emit buttons.previousButtonClicked();
        QCOMPARE(sequence.currentStatement(), second);
        QCOMPARE(buttons.centerText(), u"2 / 3"_s);
    }

    void neverStartsItsChildren()
    {
        auto *child = new ItemStatement;
        SequentialStatement sequence({ child });
        QSignalSpy started(&sequence, &Statement::started);
        sequence.start();
        sequence.pause();
        sequence.resume();
        // The sequence reports its own start once, while the counters in the child show that
        // neither call reached it.
        QCOMPARE(started.size(), 1);
        QCOMPARE(child->starts, 0);
        QCOMPARE(child->pauses, 0);
    }

    void withoutStatementsHasNoCurrentOne()
    {
        // An empty list is valid: there is no current statement, and browsing must neither crash
        // nor report a change.
        SequentialStatement sequence({});
        QCOMPARE(sequence.currentStatement(), nullptr);
        QSignalSpy indexChanged(&sequence, &SequentialStatement::currentIndexChanged);
        sequence.goToNext();
        sequence.goToPrevious();
        QCOMPARE(indexChanged.size(), 0);
    }

    void captionSettersEmitOnChangeOnly()
    {
        PreviousNextButtonsStatement buttons;
        QVERIFY(buttons.centerText().isEmpty());
        QSignalSpy centerChanged(&buttons, &PreviousNextButtonsStatement::centerTextChanged);
        QSignalSpy previousChanged(&buttons, &PreviousNextButtonsStatement::previousButtonTextChanged);
        QSignalSpy nextChanged(&buttons, &PreviousNextButtonsStatement::nextButtonTextChanged);
        buttons.setCenterText(u"1 / 2"_s);
        // Repeating the same text is silent, so these three calls give two signals. Without that
        // check, QML bindings would be evaluated again for nothing.
        buttons.setCenterText(u"1 / 2"_s);
        buttons.setCenterText(u"2 / 2"_s);
        buttons.setPreviousButtonText(u"<"_s);
        buttons.setNextButtonText(u">"_s);
        buttons.setNextButtonText(u">"_s);
        QCOMPARE(centerChanged.size(), 2);
        QCOMPARE(previousChanged.size(), 1);
        QCOMPARE(nextChanged.size(), 1);
    }
};

QTEST_MAIN(SequentialStatementTest)
#include "sequential_statement_test.moc"
