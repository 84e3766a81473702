/*
 * Tests a check box wrapped around one option, in its two-state and tristate forms. The check
 * state, the wrapped option's verdict and, for the two-state box, the position in the ticking
 * order together decide verified(); complete() then turns that into a background colour and passes
 * completion on to the option. Data tables drive both forms through the same test bodies, with the
 * box built as a CheckableAnswer pointer so that virtual behaviour is what gets tested.
 */
#include "core/answers/checkable_answer.h"

#include <memory>

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "core/answers/textual_answer.h"
#include "core/answers/tristate_checkable_answer.h"
#include "support/answer_colors.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Core::Answers::CheckableAnswer;
using Core::Answers::TextualAnswer;
using Core::Answers::TristateCheckableAnswer;
using namespace TestSupport::AnswerColors;

namespace {

// The address changes on every run, so it is matched as any hexadecimal number. The anchors keep
// this pattern and the next from matching each other's message.
const QRegularExpression badCheckState(u"^Core::Answers::CheckableAnswer\\(0x[0-9a-f]+\\) is in a bad check state$"_s);
// Expected from the tristate box, which is still reported under the class name CheckableAnswer.
const QRegularExpression badState(u"^Core::Answers::CheckableAnswer\\(0x[0-9a-f]+\\) is in a bad state$"_s);

} // namespace

class CheckableAnswerTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Each row gives the state before and after one toggle(). A two-state box swaps 0 and 2, while
    // a tristate box cycles 0, 1, 2 and back to 0; noUncheck stops the step from Checked to
    // Unchecked.
    void toggles_data()
    {
        QTest::addColumn<bool>("tristate");
        QTest::addColumn<bool>("noUncheck");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("warns");

        QTest::newRow("unchecked -> checked") << false << false << int(Qt::Unchecked) << int(Qt::Checked) << false;
        QTest::newRow("checked -> unchecked") << false << false << int(Qt::Checked) << int(Qt::Unchecked) << false;
        QTest::newRow("no uncheck keeps checked") << false << true << int(Qt::Checked) << int(Qt::Checked) << false;
        QTest::newRow("partially checked is bad")
            << false << false << int(Qt::PartiallyChecked) << int(Qt::PartiallyChecked) << true;
        // Qt::CheckState ends at Checked, which is 2, so 3 is a value no enumerator has. The box
        // must keep it and warn instead of moving to some valid state.
        QTest::newRow("out of range is bad") << false << false << 3 << 3 << true;
        QTest::newRow("tristate unchecked -> partially")
            << true << false << int(Qt::Unchecked) << int(Qt::PartiallyChecked) << false;
        QTest::newRow("tristate partially -> checked")
            << true << false << int(Qt::PartiallyChecked) << int(Qt::Checked) << false;
        QTest::newRow("tristate checked -> unchecked")
            << true << false << int(Qt::Checked) << int(Qt::Unchecked) << false;
        QTest::newRow("tristate no uncheck keeps checked")
            << true << true << int(Qt::Checked) << int(Qt::Checked) << false;
        QTest::newRow("tristate out of range is bad") << true << false << 3 << 3 << true;
    }

    // The state signal comes with every toggle, also when the state is kept, and is followed by
    // answeredChanged.
    void toggles()
    {
        QFETCH(bool, tristate);
        QFETCH(bool, noUncheck);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, warns);

        std::unique_ptr<CheckableAnswer> box;
        // The option is created with a bare new because the box becomes its parent and deletes it,
        // as forwardsTheOption() checks.
        if (tristate)
            box = std::make_unique<TristateCheckableAnswer>(new TextualAnswer(u"A"_s, true));
        else
            box = std::make_unique<CheckableAnswer>(new TextualAnswer(u"A"_s, true));
        QCOMPARE(box->tristate(), tristate);
        // A tristate box starts undecided, not unticked, so a test that needs another start must
        // write it first.
        QCOMPARE(box->checkState(), tristate ? Qt::PartiallyChecked : Qt::Unchecked);
        box->noUncheck = noUncheck;
        // Written before the spies are attached, so that they count only what toggle() emits.
        box->setCheckState(static_cast<Qt::CheckState>(from));

        QSignalSpy stateSpy(box.get(), &CheckableAnswer::checkStateChanged);
        QSignalSpy answeredSpy(box.get(), &CheckableAnswer::answeredChanged);
        // Must come before the call that warns. QtTest also fails the test if the announced
        // message never arrives, so this proves the warning as well as silencing it.
        if (warns)
            QTest::ignoreMessage(QtWarningMsg, tristate ? badState : badCheckState);
        QVERIFY(QMetaObject::invokeMethod(box.get(), "toggle"));

        QCOMPARE(int(box->checkState()), to);
        QCOMPARE(stateSpy.size(), 1);
        QCOMPARE(stateSpy.at(0).at(0).toInt(), to);
        QCOMPARE(answeredSpy.size(), 1);
        // Only Checked counts as an answer. A tristate box going from 0 to 1 therefore still emits
        // answeredChanged, but with false.
        QCOMPARE(answeredSpy.at(0).at(0).toBool(), to == Qt::Checked);
        QCOMPARE(box->answered(), to == Qt::Checked);
    }

    // In these rows -1 stands for no position, both expected and actual. An expected position of 1
    // with an actual 0 makes a right, ticked option fail and turn orange; with both at -1 the
    // order plays no part.
    void verifiesAndColours_data()
    {
        QTest::addColumn<bool>("tristate");
        QTest::addColumn<bool>("childVerified");
        QTest::addColumn<int>("checkState");
        QTest::addColumn<int>("expectedCheckOrder");
        QTest::addColumn<int>("checkOrder");
        QTest::addColumn<bool>("verified");
        QTest::addColumn<QColor>("colour");

        QTest::newRow("right option ticked") << false << true << int(Qt::Checked) << -1 << -1 << true << green;
        QTest::newRow("right option missed") << false << true << int(Qt::Unchecked) << -1 << -1 << false << green;
        QTest::newRow("wrong option ticked") << false << false << int(Qt::Checked) << -1 << -1 << false << red;
        QTest::newRow("wrong option left") << false << false << int(Qt::Unchecked) << -1 << -1 << true << transparent;
        QTest::newRow("ticked in its position") << false << true << int(Qt::Checked) << 1 << 1 << true << green;
        QTest::newRow("ticked in another position") << false << true << int(Qt::Checked) << 1 << 0 << false << orange;
        QTest::newRow("wrong option in the position") << false << false << int(Qt::Checked) << 1 << 1 << false << red;
        // The positions differ here too, 0 against -1, yet the colour is green: orange is kept for
        // a right option that was ticked at the wrong moment.
        QTest::newRow("right option missed, ordered")
            << false << true << int(Qt::Unchecked) << 0 << -1 << false << green;
        QTest::newRow("tristate right ticked") << true << true << int(Qt::Checked) << -1 << -1 << true << green;
        QTest::newRow("tristate wrong left") << true << false << int(Qt::Unchecked) << -1 << -1 << true << transparent;
        // Undecided is wrong whatever the option is. The colour then follows the option alone, so
        // a wrong option turns red here although it would stay transparent if unticked.
        QTest::newRow("tristate undecided, right option")
            << true << true << int(Qt::PartiallyChecked) << -1 << -1 << false << green;
        QTest::newRow("tristate undecided, wrong option")
            << true << false << int(Qt::PartiallyChecked) << -1 << -1 << false << red;
        QTest::newRow("tristate ignores the order") << true << true << int(Qt::Checked) << 1 << 0 << true << green;
    }

    // The colour stays transparent until the option is completed, then follows the verdict.
    void verifiesAndColours()
    {
        QFETCH(bool, tristate);
        QFETCH(bool, childVerified);
        QFETCH(int, checkState);
        QFETCH(int, expectedCheckOrder);
        QFETCH(int, checkOrder);
        QFETCH(bool, verified);
        QFETCH(QColor, colour);

        auto *option = new TextualAnswer(u"A"_s, childVerified);
        std::unique_ptr<CheckableAnswer> box;
        if (tristate)
            box = std::make_unique<TristateCheckableAnswer>(option);
        else
            box = std::make_unique<CheckableAnswer>(option);
        box->setCheckState(static_cast<Qt::CheckState>(checkState));
        box->expectedCheckOrder = expectedCheckOrder;
        // There is no group here to number the boxes, so the position is set by hand.
        box->setCheckOrder(checkOrder);

        // The verdict is available before completion; only the colour waits for it.
        QCOMPARE(box->verified(), verified);
        QCOMPARE(box->backgroundColor(), transparent);

        QSignalSpy colourSpy(box.get(), &CheckableAnswer::backgroundColorChanged);
        QSignalSpy completedSpy(box.get(), &CheckableAnswer::completedChanged);
        box->complete();
        QCOMPARE(completedSpy.size(), 1);
        QCOMPARE(colourSpy.size(), 1);
        // Completing the box must reach the wrapped option too, since the option keeps a completed
        // flag of its own.
        QVERIFY(option->completed());
        QVERIFY(box->completed());
        QCOMPARE(box->backgroundColor(), colour);
        QCOMPARE(box->property("backgroundColor").value<QColor>(), colour);

        box->complete();
        QCOMPARE(completedSpy.size(), 1);
    }

    void badStateIsWrong()
    {
        // The option is right, so if the partial state were taken for ticked, verified() would
        // return true and the test would fail.
        CheckableAnswer box(new TextualAnswer(u"A"_s, true));
        box.setCheckState(Qt::PartiallyChecked);
        // Announced after the write because the warning is expected from verified(), not from
        // setCheckState().
        QTest::ignoreMessage(QtWarningMsg, badCheckState);
        QVERIFY(!box.verified());

        // Here the option is wrong, so taking 3 for unticked would make the box right. Each half
        // thus uses the option that would expose a silent fallback.
        TristateCheckableAnswer tristateBox(new TextualAnswer(u"A"_s, false));
        tristateBox.setCheckState(static_cast<Qt::CheckState>(3));
        QTest::ignoreMessage(QtWarningMsg, badState);
        QVERIFY(!tristateBox.verified());
    }

    // Writing the state the box already has is no change; the scene writes through the property.
    void writesCheckState()
    {
        CheckableAnswer box(new TextualAnswer(u"A"_s, true));
        QSignalSpy stateSpy(&box, &CheckableAnswer::checkStateChanged);
        QVERIFY(box.setProperty("checkState", QVariant::fromValue(Qt::Checked)));
        QVERIFY(box.setProperty("checkState", QVariant::fromValue(Qt::Checked)));
        // Two writes give one signal: 0 to 2 is a change, 2 to 2 is not. This differs from
        // toggle(), which signals even when the state is kept.
        QCOMPARE(stateSpy.size(), 1);
        QCOMPARE(box.checkState(), Qt::Checked);

        QSignalSpy orderSpy(&box, &CheckableAnswer::checkOrderChanged);
        box.setCheckOrder(2);
        box.setCheckOrder(2);
        QCOMPARE(orderSpy.size(), 1);
    }

    void forwardsTheOption()
    {
        auto *option = new TextualAnswer(u"A"_s, false);
        CheckableAnswer box(option);
        QCOMPARE(option->parent(), &box);
        QCOMPARE(box.childAnswer(), option);
        QCOMPARE(box.property("childAnswer").value<Core::Answers::Answer *>(), option);
        QSignalSpy verifiedSpy(&box, &CheckableAnswer::verifiedChanged);
        // The signal is emitted by hand, as the option's verdict never changes by itself. The box
        // has to relay it, or whoever listens to the box alone would miss it.
        emit option->verifiedChanged(true);
        QCOMPARE(verifiedSpy.size(), 1);
        QVERIFY(!box.hasCorrection());
    }

    // A box without an option is right only when unticked and completes by itself.
    void withoutOption()
    {
        CheckableAnswer box(nullptr);
        QVERIFY(box.verified());
        // The toggle ticks the box, 0 to 2. With no option behind it nothing can make the tick
        // right, hence the false verdict and, after completion, red.
        box.toggle();
        QVERIFY(!box.verified());
        QVERIFY(!box.hasCorrection());
        QSignalSpy completedSpy(&box, &CheckableAnswer::completedChanged);
        // With no option to complete, the box has to set its own flag and emit its own signal,
        // without going through the null pointer.
        box.complete();
        QVERIFY(box.completed());
        QCOMPARE(completedSpy.size(), 1);
        QCOMPARE(box.backgroundColor(), red);
    }
};

QTEST_GUILESS_MAIN(CheckableAnswerTest)
#include "checkable_answer_test.moc"
