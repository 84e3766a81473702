/*
 * Checks a wrapper that hides its child's item until the answer is completed and otherwise behaves
 * as the child does. The wrapper owns the child, passes start, pause and resume down to it, and
 * passes the child's signals up as its own. The tests look at both directions with signal spies,
 * and at the special case of a wrapper around no child.
 */
#include "core/answers/visible_when_completed_answer.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include "core/answers/preset_answer.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Core::Answers::Answer;
using Core::Answers::PresetAnswer;
using Core::Answers::VisibleWhenCompletedAnswer;

namespace {

// An option that builds its item in code, so that no component is needed.
class ItemAnswer final : public PresetAnswer
{
public:
    ItemAnswer()
        : PresetAnswer(true)
    { }

    // The item is given its visual parent as owner, so the tests need not delete it. The set-up
    // function is ignored, as there is no QML context to set up; the object name lets a test
    // recognise this item behind the wrapper.
    QQuickItem *createVisualItem(QQuickItem *visualParent, SetupContextFunction = {}) const override
    {
        auto *item = new QQuickItem(visualParent);
        item->setObjectName(u"option"_s);
        return item;
    }
};

} // namespace

class VisibleWhenCompletedAnswerTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void showsTheChildOnceCompleted()
    {
        auto *option = new ItemAnswer;
        VisibleWhenCompletedAnswer answer(option);
        QCOMPARE(option->parent(), &answer);
        QVERIFY(!answer.completed());

        // Declared after the answer and so destroyed before it, together with the items created
        // under it.
        QQuickItem parent;
        QQuickItem *item = answer.createVisualItem(&parent);
        QVERIFY(item);
        QCOMPARE(item->objectName(), u"option"_s);
        QVERIFY(!item->isVisible());

        QSignalSpy completedSpy(&answer, &Answer::completedChanged);
        answer.complete();
        QCOMPARE(completedSpy.size(), 1);
        QVERIFY(answer.completed());
        // The item that was created hidden is itself shown by the completion; the scene does not
        // have to ask for another one.
        QVERIFY(item->isVisible());

        // An item made after completion is visible from the start.
        QVERIFY(answer.createVisualItem(&parent)->isVisible());
    }

    // Calls go in at the wrapper and must come out at the child, while the child's signals come
    // back as the wrapper's. A count of 1 matters: a wrapper that emitted started by itself and
    // also relayed the child's would report 2.
    void forwardsTheTiming()
    {
        auto *option = new ItemAnswer;
        VisibleWhenCompletedAnswer answer(option);
        QSignalSpy childStarted(option, &Answer::started);
        QSignalSpy started(&answer, &Answer::started);
        QSignalSpy paused(&answer, &Answer::paused);
        QSignalSpy resumed(&answer, &Answer::resumed);
        QSignalSpy timeout(&answer, &Answer::timeout);
        answer.start();
        answer.pause();
        answer.resume();
        // The timeout is emitted on the child, since it arises there and the wrapper just passes
        // it on.
        emit option->timeout();
        QCOMPARE(childStarted.size(), 1);
        QCOMPARE(started.size(), 1);
        QCOMPARE(paused.size(), 1);
        QCOMPARE(resumed.size(), 1);
        QCOMPARE(timeout.size(), 1);
        QVERIFY(answer.verified());
        QVERIFY(!answer.answered());
    }

    // A wrapper without child has nothing to show and nothing to get wrong.
    void withoutChild()
    {
        // With no child the wrapper counts as completed before complete() is called, and start()
        // emits nothing because there is no child whose signal could be relayed.
        VisibleWhenCompletedAnswer answer(nullptr);
        QQuickItem parent;
        QCOMPARE(answer.createVisualItem(&parent), nullptr);
        QVERIFY(answer.verified());
        QVERIFY(answer.completed());
        QSignalSpy started(&answer, &Answer::started);
        answer.start();
        answer.complete();
        QCOMPARE(started.size(), 0);
    }
};

QTEST_MAIN(VisibleWhenCompletedAnswerTest)
#include "visible_when_completed_answer_test.moc"
