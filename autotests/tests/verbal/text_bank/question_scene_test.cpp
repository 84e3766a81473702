// The text-bank kind as the program runs it: the project's own packs are loaded and registered, the
// kind's start-up hook makes it from the test pack's questions.txt, and its questions are shown by the
// statements-and-answers scene of the main pack and answered with the mouse.
#include <set>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/textual_answer.h"
#include "support/candidate.h"
#include "support/find_item.h"
#include "support/kind_scene_test.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "tests/verbal/text_bank/question.h"
#include "tests/verbal/text_bank/test.h"

using namespace Qt::StringLiterals;
using Tests::Verbal::TextBank::Test;
using TestSupport::KindRunner;
using TestSupport::QuestionTree;

namespace {

constexpr int waitTimeout = 20000;

} // namespace

class QuestionSceneTest : public TestSupport::KindSceneTestOf<Test>
{
    Q_OBJECT

private slots:
    void theTestPackHoldsABankOfFrenchTexts()
    {
        const auto &topics = m_kind->topics();
        QVERIFY(topics.size() >= 3);
        std::size_t questions = 0;
        for (const Test::Topic &topic : topics) {
            QVERIFY(topic.text.size() > 100);
            QVERIFY(topic.questions.size() >= 2);
            for (const Test::TopicQuestion &question : topic.questions)
                QVERIFY(question.answers.size() >= 3);
            questions += topic.questions.size();
        }

        // A whole run asks every question of the bank once.
        KindRunner runner(*m_kind, 4242, QVariantMap(), 50);
        const auto asked = runner.next(questions);
        QCOMPARE(asked.size(), questions);
        std::set<std::pair<std::size_t, std::size_t>> distinct;
        for (Core::Questions::Question *question : asked) {
            const auto *textBankQuestion = dynamic_cast<const Tests::Verbal::TextBank::Question *>(question);
            distinct.insert({ textBankQuestion->topicIndex(), textBankQuestion->questionIndex() });
        }
        QCOMPARE(distinct.size(), questions);
    }

    void aQuestionIsShownAndAnsweredWithTheMouse()
    {
        // Outlives the scene: the scene's item goes before its question.
        KindRunner runner(*m_kind, 17, QVariantMap(), 10);
        TestSupport::SceneHost scene({ 840, 800 });
        QVERIFY(scene.show());
        Core::Questions::Question *question = runner.next();
        QQuickItem *item = scene.showQuestion(question);
        QVERIFY(item);

        const auto *textBankQuestion = dynamic_cast<const Tests::Verbal::TextBank::Question *>(question);
        const Test::Topic &topic = m_kind->topics()[textBankQuestion->topicIndex()];
        const Test::TopicQuestion &topicQuestion = topic.questions[textBankQuestion->questionIndex()];
        QQuickItem *topicText = TestSupport::findItem(item, u"statement0"_s);
        QVERIFY(topicText);
        QVERIFY(topicText->property("text").toString().contains(topic.text));
        QCOMPARE(TestSupport::findItem(item, u"statement1"_s)->property("text").toString(), topicQuestion.question);

        const auto boxes = QuestionTree::collect<Core::Answers::CheckableAnswer>(question);
        QCOMPARE(boxes.size(), topicQuestion.answers.size());
        int right = -1;
        int wrong = -1;
        for (int i = 0; i < boxes.size(); ++i)
            (boxes[i]->childAnswer()->verified() ? right : wrong) = i;
        const auto option = [item](int index) { return TestSupport::findItem(item, u"option%1"_s.arg(index)); };
        QVERIFY(option(right));
        QVERIFY(option(wrong));
        QTRY_VERIFY_WITH_TIMEOUT(option(right)->height() > 0, waitTimeout);

        // One choice only: the second click moves the tick.
        clickItem(scene.window.get(), option(wrong));
        QCOMPARE(boxes[wrong]->checkState(), Qt::Checked);
        QCOMPARE(question->score(), 0);
        clickItem(scene.window.get(), option(right));
        QCOMPARE(boxes[right]->checkState(), Qt::Checked);
        QCOMPARE(boxes[wrong]->checkState(), Qt::Unchecked);

        const TestSupport::Candidate::Result result = TestSupport::Candidate::complete(question);
        QCOMPARE(result.score, 1);
        QCOMPARE(result.maxScore, 1U);
        // The correction shows; the options take no more clicks.
        QVERIFY(boxes[right]->backgroundColor().alpha() > 0);
        clickItem(scene.window.get(), option(wrong));
        QCOMPARE(boxes[wrong]->checkState(), Qt::Unchecked);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
