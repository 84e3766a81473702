#pragma once

// An n-back kind as the program shows it: its questions in the pack's scene one after another, the
// items running on the test clock, each answered with a click or a key once the items are over.

#include <chrono>
#include <functional>

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "support/find_item.h"
#include "support/kind_runner.h"
#include "support/manual_clock.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "tests/attention/common/sequence_question.h"

namespace MemoryScene {

using namespace Qt::StringLiterals;

// How the candidate answers one question: the option to take ("Yes" 0, "No" 1), given the question.
using Choice = std::function<int(const Tests::Attention::SequenceQuestion *)>;

inline int rightOption(const Tests::Attention::SequenceQuestion *question)
{
    const auto *choice = qobject_cast<const Core::Answers::CompositeAnswer *>(question->choice());
    const auto *yes = qobject_cast<const Core::Answers::CheckableAnswer *>(choice->answers()[0]);
    return yes->childAnswer()->verified() ? 0 : 1;
}

// Called while each item is on screen, with its index in the question's shown items.
using ItemCheck = std::function<void(QQuickItem *scene, const Tests::Attention::SequenceQuestion *, int index)>;

// Runs three questions through the scene, answering each with choose, by clicks or with the digit
// keys written beside the options (1 "Yes", 2 "No"), and returns the total score; -1 when a check failed.
inline int takeThreeQuestions(TestSupport::KindRunner &runner, TestSupport::ManualClock &clock, qint64 itemMs,
    qint64 answerMs, const Choice &choose, bool withKeys, const ItemCheck &checkItem)
{
    TestSupport::SceneHost scene({ 640, 480 });
    if (!scene.show())
        return -1;
    int total = 0;
    for (int i = 0; i < 3; ++i) {
        auto *question = dynamic_cast<Tests::Attention::SequenceQuestion *>(runner.next());
        QQuickItem *item = scene.showQuestion(question);
        if (!item)
            return -1;
        QSignalSpy timeout(question, &Core::Base::TimeableVisualizable::timeout);
        question->start();
        for (int shown = 0; shown < question->shownTexts().size(); ++shown) {
            checkItem(item, question, shown);
            if (QTest::currentTestFailed())
                return -1;
            clock.advance(std::chrono::milliseconds(itemMs));
        }
        if (!question->answerVisible())
            return -1;
        const int option = choose(question);
        if (withKeys) {
            waitForLayout(scene.window.get());
            QTest::keyClick(scene.window.get(), option == 0 ? Qt::Key_1 : Qt::Key_2);
        } else {
            clickItem(scene.window.get(), TestSupport::findItem(item, u"option%1"_s.arg(option)));
        }
        const auto *choice = qobject_cast<const Core::Answers::CompositeAnswer *>(question->choice());
        if (qobject_cast<const Core::Answers::CheckableAnswer *>(choice->answers()[option])->checkState()
            != Qt::Checked)
            return -1;
        // The answers' time ends the question.
        clock.advance(std::chrono::milliseconds(answerMs));
        if (timeout.count() != 1)
            return -1;
        question->complete();
        total += question->score();
        delete item;
    }
    return total;
}

// The rows of a scene test: "right" answers (or wrong ones), "withKeys" (or clicks), and the
// "score" of the three questions.
inline void addAnswerRows()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("withKeys");
    QTest::addColumn<int>("score");
    QTest::newRow("right, by clicks") << true << false << 3;
    QTest::newRow("right, by keys") << true << true << 3;
    QTest::newRow("wrong, by keys") << false << true << 0;
}

// Takes three questions of the kind with the parameters as the current row says, each item checked
// on screen, and compares the score.
inline void takeThreeQuestionsAsTheRowSays(Core::Tests::Test &kind, const QVariantMap &parameters, quint64 seed,
    qint64 itemMs, qint64 answerMs, const ItemCheck &checkItem)
{
    QFETCH(bool, right);
    QFETCH(bool, withKeys);
    QFETCH(int, score);
    TestSupport::ManualClock clock;
    TestSupport::KindRunner runner(kind, seed, parameters, 3);
    const auto choose = [right](const Tests::Attention::SequenceQuestion *question) {
        return right ? rightOption(question) : 1 - rightOption(question);
    };
    QCOMPARE(takeThreeQuestions(runner, clock, itemMs, answerMs, choose, withKeys, checkItem), score);
}

// The text of each item, shown in its turn.
inline void showsTheText(QQuickItem *scene, const Tests::Attention::SequenceQuestion *question, int index)
{
    QVERIFY2(
        TestSupport::findShownText(scene, question->shownTexts()[index]), qPrintable(question->shownTexts()[index]));
}

} // namespace MemoryScene
