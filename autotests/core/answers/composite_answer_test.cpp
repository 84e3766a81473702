/*
 * Tests a group of check boxes as one answer: numbering the boxes in ticking order, combining
 * their verdicts, and completing and colouring them together. Most tests build a Choices fixture,
 * play short scripts of toggles and state writes on its boxes, and compare the resulting orders or
 * colours as lists indexed like the options. The rest cover an empty group, the constructor that
 * wraps bare options, and what the QML side and QVariant streams can see of the class.
 */
#include "core/answers/composite_answer.h"

#include <memory>

#include <QDataStream>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/textual_answer.h"
#include "core/answers/tristate_checkable_answer.h"
#include "misc/startup_hooks.h"
#include "support/answer_colors.h"
#include "support/qml_creation.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Core::Answers::Answer;
using Core::Answers::CheckableAnswer;
using Core::Answers::CompositeAnswer;
using Core::Answers::TextualAnswer;
using Core::Answers::TristateCheckableAnswer;
using namespace TestSupport::AnswerColors;

namespace {

// A composite of check boxes around text options, the usual multiple-choice answer.
struct Choices
{
    // Builds one box per entry, labelled A, B, C and so on, where the entry says whether that
    // option is right. The same pointers go into boxes and into the composite in the same order,
    // so index i means the same option in both.
    Choices(const QList<bool> &rightOptions, CompositeAnswer::SelectionPolicy policy, bool tristate = false)
    {
        QList<Answer *> answers;
        for (qsizetype i = 0; i < rightOptions.size(); ++i) {
            auto *option = new TextualAnswer(QString(QChar(char16_t(u'A' + i))), rightOptions.at(i));
            CheckableAnswer *box = tristate ? new TristateCheckableAnswer(option) : new CheckableAnswer(option);
            boxes.append(box);
            answers.append(box);
        }
        composite = std::make_unique<CompositeAnswer>(answers, policy, 0.0);
    }

    QList<int> checkOrders() const
    {
        QList<int> orders;
        for (const CheckableAnswer *box : boxes)
            orders.append(box->checkOrder());
        return orders;
    }

    // Gives the colours in option order, so a single comparison covers the whole group and a
    // failure names the first differing index.
    QList<QColor> colours() const
    {
        QList<QColor> result;
        for (const CheckableAnswer *box : boxes)
            result.append(box->backgroundColor());
        return result;
    }

    // "t1" toggles box 1; "u1", "p1" and "c1" write Unchecked, PartiallyChecked and Checked to it.
    void run(const QStringList &operations) const
    {
        for (const QString &operation : operations) {
            // Everything after the letter is the index, counted from 0. It has to be below
            // boxes.size(), since at() does no recovery for a bad index.
            CheckableAnswer *box = boxes.at(operation.mid(1).toInt());
            switch (operation.at(0).unicode()) {
            case u't':
                box->toggle();
                break;
            case u'u':
                box->setCheckState(Qt::Unchecked);
                break;
            case u'p':
                box->setCheckState(Qt::PartiallyChecked);
                break;
            case u'c':
                box->setCheckState(Qt::Checked);
                break;
            default:
                // QFAIL records the failure and returns from run() only, which works because run()
                // returns void.
                QFAIL("unknown operation");
            }
        }
    }

    // Plain pointers for reaching the check box members, which the composite hands out only as
    // Answer. This list deletes nothing, so it must not be used once the composite is gone.
    QList<CheckableAnswer *> boxes;
    std::unique_ptr<CompositeAnswer> composite;
};

} // namespace

// Holds no state between tests: each function builds its own group, so functions and rows can be
// run singly or in any order.
class CompositeAnswerTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once, ahead of every test function, so the Core.Answers import in
    // registersTypes() comes after it.
    void initTestCase() { Misc::runQmlRegistrations(); }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void checkOrders_data()
    {
        QTest::addColumn<bool>("tristate");
        QTest::addColumn<bool>("noUncheck");
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<QList<int>>("checkOrders");
        QTest::addColumn<bool>("warns");

        // Splits at single spaces, so "t0 t1" gives two operations. A doubled space would add an
        // empty one, which run() cannot read.
        const auto ops = [](const char *text) { return QString::fromLatin1(text).split(u' '); };
        QTest::newRow("ticked in order") << false << false << ops("t0 t1 t2") << QList<int> { 0, 1, 2 } << false;
        QTest::newRow("ticked 2 1 3") << false << false << ops("t1 t0 t2") << QList<int> { 1, 0, 2 } << false;
        // After three ticks the orders are 0, 1, 2. Unticking box 0 takes its number away and
        // moves each later one down: 1 becomes 0 and 2 becomes 1.
        QTest::newRow("first unticked") << false << false << ops("t0 t1 t2 t0") << QList<int> { -1, 0, 1 } << false;
        QTest::newRow("middle unticked") << false << false << ops("t0 t1 t2 t1") << QList<int> { 0, -1, 1 } << false;
        // Unticking box 0 leaves box 1 with order 0. Ticking box 0 again gives it the next free
        // number, 1, not its old one.
        QTest::newRow("ticked again goes last")
            << false << false << ops("t0 t1 t0 t0") << QList<int> { 1, 0, -1 } << false;
        // Numbering must follow written states as well as toggles: box 2 gets 0, box 0 gets 1, and
        // clearing box 2 moves box 0 down to 0.
        QTest::newRow("written states") << false << false << ops("c2 c0 u2") << QList<int> { 0, -1, -1 } << false;
        // The last toggle signals although box 0 stays ticked. That signal must not be taken for a
        // new tick, which would move box 0 behind box 1.
        QTest::newRow("kept tick keeps its order")
            << false << true << ops("t0 t1 t0") << QList<int> { 0, 1, -1 } << false;
        // Box 0 holds order 0 when the partial state is written. Neither that write nor the
        // refused toggle may drop or renew the number.
        QTest::newRow("bad state keeps its order")
            << false << false << ops("t0 t1 p0 t0") << QList<int> { 0, 1, -1 } << true;
        // The boxes start partially checked but unnumbered, so the numbers come from the toggles
        // that tick them: box 1 gets 0, then box 0 gets 1.
        QTest::newRow("tristate boxes start without order")
            << true << false << ops("t1 t0") << QList<int> { 1, 0, -1 } << false;
        // Box 0 is cleared and then goes from Unchecked to PartiallyChecked, and takes number 0
        // there. Box 1 gets 1, and when box 0 finally becomes Checked it keeps 0 although it was
        // fully ticked last.
        QTest::newRow("tristate partial to checked keeps the order")
            << true << false << ops("u0 t0 t1 t0") << QList<int> { 0, 1, -1 } << false;
        QTest::newRow("tristate unticked renumbers")
            << true << false << ops("t1 t0 t1") << QList<int> { 0, -1, -1 } << false;
        // Box 2 goes from partial to Unchecked while its order is still -1. Treating -1 as a freed
        // position would shift the others down to -1 and 0, so a box without a number must leave
        // them alone.
        QTest::newRow("unticking a box without order")
            << true << false << ops("t0 t1 u2") << QList<int> { 0, 1, -1 } << false;
    }

    // The ticked boxes are numbered 0, 1, 2... in the order of ticking, without gaps or repeats.
    void checkOrders()
    {
        QFETCH(bool, tristate);
        QFETCH(bool, noUncheck);
        QFETCH(QStringList, operations);
        QFETCH(QList<int>, checkOrders);
        QFETCH(bool, warns);

        // The right and wrong options play no part here, as only the orders are compared.
        Choices choices({ true, true, false }, CompositeAnswer::OrderedMultipleChoice, tristate);
        for (CheckableAnswer *box : std::as_const(choices.boxes))
            box->noUncheck = noUncheck;
        if (warns)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"is in a bad check state$"_s));
        choices.run(operations);
        QCOMPARE(choices.checkOrders(), checkOrders);
    }

    void renumbersWithSignals()
    {
        // The policy is plain MultipleChoice, and ticks are numbered all the same.
        Choices choices({ true, true, true }, CompositeAnswer::MultipleChoice);
        choices.run({ u"t0"_s, u"t1"_s, u"t2"_s });
        // Attached after the three ticks, so that only the effects of the untick are counted.
        QSignalSpy firstSpy(choices.boxes.at(0), &CheckableAnswer::checkOrderChanged);
        QSignalSpy secondSpy(choices.boxes.at(1), &CheckableAnswer::checkOrderChanged);
        QSignalSpy thirdSpy(choices.boxes.at(2), &CheckableAnswer::checkOrderChanged);
        choices.run({ u"t0"_s });
        // Each box must signal once with its final number: 0 to -1, 1 to 0 and 2 to 1. A
        // renumbering that cleared all the boxes first and then counted again would show up as
        // extra signals.
        QCOMPARE(firstSpy.size(), 1);
        QCOMPARE(firstSpy.at(0).at(0).toInt(), -1);
        QCOMPARE(secondSpy.size(), 1);
        QCOMPARE(secondSpy.at(0).at(0).toInt(), 0);
        QCOMPARE(thirdSpy.size(), 1);
        QCOMPARE(thirdSpy.at(0).at(0).toInt(), 1);
    }

    // An empty list of expected orders leaves expectedCheckOrder at its default in every box. The
    // colours describe the group after completion, one for each option.
    void corrections_data()
    {
        QTest::addColumn<int>("policy");
        QTest::addColumn<QList<bool>>("rightOptions");
        QTest::addColumn<QList<int>>("expectedCheckOrders");
        QTest::addColumn<QStringList>("ticks");
        QTest::addColumn<bool>("verified");
        QTest::addColumn<QList<QColor>>("colours");

        const QStringList none;
        QTest::newRow("single choice, right")
            << int(CompositeAnswer::SingleChoice) << QList<bool> { false, true, false, false } << QList<int> {}
            << QStringList { u"t1"_s } << true << QList<QColor> { transparent, green, transparent, transparent };
        // Two boxes are at fault: the right option B was left unticked and shows green as the
        // correction, and the ticked C shows red.
        QTest::newRow("single choice, wrong")
            << int(CompositeAnswer::SingleChoice) << QList<bool> { false, true, false, false } << QList<int> {}
            << QStringList { u"t2"_s } << false << QList<QColor> { transparent, green, red, transparent };
        QTest::newRow("single choice, nothing ticked")
            << int(CompositeAnswer::SingleChoice) << QList<bool> { false, true } << QList<int> {} << none << false
            << QList<QColor> { transparent, green };
        // Ticked last to first, giving orders 1, -1, 0. The group is still right, because no
        // expected order was set.
        QTest::newRow("multiple choice, all right")
            << int(CompositeAnswer::MultipleChoice) << QList<bool> { true, false, true } << QList<int> {}
            << QStringList { u"t2"_s, u"t0"_s } << true << QList<QColor> { green, transparent, green };
        // The colours equal those of the row above, since a missed right option is green like a
        // ticked one. Only the verdict tells the two cases apart.
        QTest::newRow("multiple choice, one missed")
            << int(CompositeAnswer::MultipleChoice) << QList<bool> { true, false, true } << QList<int> {}
            << QStringList { u"t0"_s } << false << QList<QColor> { green, transparent, green };
        QTest::newRow("ordered, in order")
            << int(CompositeAnswer::OrderedMultipleChoice) << QList<bool> { true, true, true } << QList<int> { 0, 1, 2 }
            << QStringList { u"t0"_s, u"t1"_s, u"t2"_s } << true << QList<QColor> { green, green, green };
        // The ticks give orders 1, 0, 2 against the expected 0, 1, 2, so the first two boxes turn
        // orange and the third, in its place, stays green.
        QTest::newRow("ordered, 2 1 3") << int(CompositeAnswer::OrderedMultipleChoice)
                                        << QList<bool> { true, true, true } << QList<int> { 0, 1, 2 }
                                        << QStringList { u"t1"_s, u"t0"_s, u"t2"_s } << false
                                        << QList<QColor> { orange, orange, green };
        // The wrong option B takes number 1, which pushes C to 2 where 1 is expected. One wrong
        // tick thus costs C its green as well.
        QTest::newRow("ordered, wrong option among them")
            << int(CompositeAnswer::OrderedMultipleChoice) << QList<bool> { true, false, true }
            << QList<int> { 0, -1, 1 } << QStringList { u"t0"_s, u"t1"_s, u"t2"_s } << false
            << QList<QColor> { green, red, orange };
    }

    // Nothing is coloured before completion; completing the group completes every box once.
    void corrections()
    {
        QFETCH(int, policy);
        QFETCH(QList<bool>, rightOptions);
        QFETCH(QList<int>, expectedCheckOrders);
        QFETCH(QStringList, ticks);
        QFETCH(bool, verified);
        QFETCH(QList<QColor>, colours);

        // The policy travels through the data table as an int and is turned back into the enum
        // here.
        Choices choices(rightOptions, static_cast<CompositeAnswer::SelectionPolicy>(policy));
        for (qsizetype i = 0; i < expectedCheckOrders.size(); ++i)
            choices.boxes.at(i)->expectedCheckOrder = expectedCheckOrders.at(i);
        QSignalSpy answeredSpy(choices.composite.get(), &Answer::answeredChanged);
        choices.run(ticks);

        // The group relays one answeredChanged for each tick, even when it already counted as
        // answered.
        QCOMPARE(answeredSpy.size(), ticks.size());
        // One ticked box is enough for the group to count as answered, as the single-choice rows
        // show.
        QCOMPARE(choices.composite->answered(), !ticks.isEmpty());
        QCOMPARE(choices.composite->verified(), verified);
        QCOMPARE(choices.colours(), QList<QColor>(rightOptions.size(), transparent));
        QVERIFY(!choices.composite->completed());

        QSignalSpy completedSpy(choices.composite.get(), &Answer::completedChanged);
        QSignalSpy colourSpy(choices.boxes.at(0), &CheckableAnswer::backgroundColorChanged);
        choices.composite->complete();
        // All the boxes complete during this call, yet the group must announce its own completion
        // once, not once per box.
        QCOMPARE(completedSpy.size(), 1);
        QCOMPARE(completedSpy.at(0).at(0).toBool(), true);
        QCOMPARE(colourSpy.size(), 1);
        QVERIFY(choices.composite->completed());
        // Completion changes the colours but must not disturb the verdict read before it.
        QCOMPARE(choices.composite->verified(), verified);
        QCOMPARE(choices.colours(), colours);
    }

    void emptyGroupIsRightAndCompleted()
    {
        CompositeAnswer composite({}, CompositeAnswer::SingleChoice, 0.0);
        QVERIFY(composite.verified());
        // Already true before complete() is called, as there is no box left to wait for.
        QVERIFY(composite.completed());
        QVERIFY(!composite.answered());
        QSignalSpy completedSpy(&composite, &Answer::completedChanged);
        // The signal is still expected here, so complete() cannot return early just because
        // completed() is true; a listener waiting for an empty group would otherwise never hear
        // from it.
        composite.complete();
        QCOMPARE(completedSpy.size(), 1);
        QCOMPARE(completedSpy.at(0).at(0).toBool(), true);
    }

    // The wrapping form puts each option in a check box of its own; a null answer is dropped, not
    // wrapped or dereferenced.
    void wrapsInCheckBoxes()
    {
        auto *right = new TextualAnswer(u"right"_s, true);
        auto *wrong = new TextualAnswer(u"wrong"_s, false);
        // Given as plain text, so the message has to match exactly, and it has to arrive or the
        // test fails.
        QTest::ignoreMessage(QtWarningMsg, "A composite answer was given a null answer");
        // The tag as first argument selects the wrapping constructor; the other form takes answers
        // that are used as they are, as Choices does with its own boxes.
        CompositeAnswer composite(
            CompositeAnswer::wrapInCheckableAnswers, { right, nullptr, wrong }, CompositeAnswer::SingleChoice, 12.0);

        QCOMPARE(composite.answers().size(), 2);
        // The list closes up over the dropped null: the option passed at index 2 ends up at index
        // 1.
        const auto *first = qobject_cast<CheckableAnswer *>(composite.answers().at(0));
        const auto *second = qobject_cast<CheckableAnswer *>(composite.answers().at(1));
        QVERIFY(first && second);
        QCOMPARE(first->childAnswer(), right);
        QCOMPARE(second->childAnswer(), wrong);
        // Ownership forms a chain: the composite is the parent of the box, and the box is the
        // parent of the option, so deleting the composite frees them all.
        QCOMPARE(first->parent(), &composite);
        QCOMPARE(right->parent(), first);
        QCOMPARE(composite.spacing(), 12.0);

        // Reads the list by property name, as QML does. With no append function the scene can go
        // through the answers but not add to them.
        QQmlListReference list(&composite, "answers");
        QCOMPARE(list.count(), 2);
        QVERIFY(list.at(1) == second);
        QVERIFY(!list.canAppend());
    }

    void publishesLayout()
    {
        // The values below are the defaults a scene gets when nothing is set; only the policy and
        // the spacing come from the constructor.
        CompositeAnswer composite({}, CompositeAnswer::MultipleChoice, 3.5);
        QCOMPARE(composite.property("label").toString(), QString());
        QCOMPARE(composite.property("landscapeFlow").toInt(), 1);
        QCOMPARE(composite.property("portraitFlow").toInt(), 1);
        QCOMPARE(composite.property("landscapeMaximumColumns").toInt(), -1);
        QCOMPARE(composite.property("portraitMaximumColumns").toInt(), -1);
        QCOMPARE(composite.property("fillColumns").toBool(), false);
        QCOMPARE(composite.property("selectionPolicy").toInt(), int(CompositeAnswer::MultipleChoice));
        QCOMPARE(composite.property("spacing").toDouble(), 3.5);

        // Set through public members, which emit nothing, so the layout is meant to be settled
        // before a scene binds to it.
        composite.label = u"Barrels"_s;
        composite.portraitMaximumColumns = 3;
        QCOMPARE(composite.property("label").toString(), u"Barrels"_s);
        QCOMPARE(composite.property("portraitMaximumColumns").toInt(), 3);
        // The scene reads the layout; it cannot change it.
        QVERIFY(!composite.setProperty("portraitMaximumColumns", 5));
        QCOMPARE(composite.portraitMaximumColumns, 3);
    }

    // The policy travels in variants under its full name, and the scenes see the enums.
    void registersTypes()
    {
        // The lookup by name succeeds only if the type was registered under exactly this spelling,
        // with its full scope.
        const QMetaType policyType = QMetaType::fromName("Core::Answers::CompositeAnswer::SelectionPolicy");
        QVERIFY(policyType.isValid());
        QVERIFY(policyType.hasRegisteredDataStreamOperators());
        QByteArray bytes;
        {
            // The block ends the writer before the same bytes are opened for reading.
            QDataStream out(&bytes, QIODevice::WriteOnly);
            // QVariant stores a custom type by its name, so reading it back depends on the
            // registration checked above.
            out << QVariant::fromValue(CompositeAnswer::OrderedMultipleChoice);
        }
        QDataStream in(bytes);
        QVariant read;
        in >> read;
        // The type is compared as well as the value, since a variant that came back as a plain int
        // could still hold the right number.
        QCOMPARE(read.metaType(), policyType);
        QCOMPARE(read.value<CompositeAnswer::SelectionPolicy>(), CompositeAnswer::OrderedMultipleChoice);

        // Declared before the object, so it is destroyed after it; a QML object should not outlive
        // its engine.
        QQmlEngine engine;
        const std::unique_ptr<QObject> object = TestSupport::createFromQml(engine,
            "import QtQml\nimport Core.Answers\nQtObject {\n"
            "    property int policy: CompositeAnswer.OrderedMultipleChoice\n}\n");
        QVERIFY(object);
        // Pins the number the scene sees for this enumerator, so inserting or reordering policies
        // fails here.
        QCOMPARE(object->property("policy").toInt(), 2);
    }
};

QTEST_GUILESS_MAIN(CompositeAnswerTest)
#include "composite_answer_test.moc"
