// Word categories as the program shows it: the kind made by its start-up hook, its questions in the
// test pack's scene, the word and the boxes on screen, a box chosen by a click or by its number on the
// keyboard, which ends the question, and the board carried to the next question.
#include <chrono>

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/questions/rated_timed_question.h"
#include "support/find_item.h"
#include "support/kind_scene_test.h"
#include "support/kind_runner.h"
#include "support/manual_clock.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "tests/attention/word_categories/question.h"
#include "tests/attention/word_categories/test.h"

using namespace Qt::StringLiterals;
using Tests::Attention::WordCategories::Question;
using Tests::Attention::WordCategories::Test;

namespace {

// The box where the word belongs: its category's, else the first empty one.
int rightBox(const Question *question)
{
    const auto &boxes = question->board().boxes;
    for (const bool known : { true, false }) {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (known ? boxes[i].category == question->currentCategory() : boxes[i].category.isEmpty())
                return int(i);
        }
    }
    return -1;
}

// A box where it does not: another category's box, or for a new category a box already taken.
int wrongBox(const Question *question)
{
    const auto &boxes = question->board().boxes;
    const bool known = question->board().boxOf(question->currentCategory());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (known ? boxes[i].category != question->currentCategory() : !boxes[i].category.isEmpty())
            return int(i);
    }
    return -1;
}

} // namespace

class QuestionSceneTest : public TestSupport::KindSceneTest
{
    Q_OBJECT

public:
    QuestionSceneTest()
        : KindSceneTest(Test::staticUuid())
    { }

private slots:
    // The first two words into their boxes, by a click and by a key; the third into a wrong box where
    // there is one, else nowhere before the time runs out.
    void takesThreeQuestions()
    {
        TestSupport::ManualClock clock;
        TestSupport::KindRunner runner(*m_kind, 21,
            QVariantMap { { u"lexicon_category_count"_s, 2 }, { u"max_word_count_per_category"_s, 3 },
                { u"word_count_per_board"_s, 3 } },
            3);
        TestSupport::SceneHost scene({ 800, 600 });
        QVERIFY(scene.show());
        int total = 0;
        unsigned int maximum = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *wrapper = runner.next();
            auto *question = dynamic_cast<Question *>(wrapper->innerQuestion());
            QQuickItem *item = scene.showQuestion(question);
            QVERIFY(item);
            QSignalSpy timeout(wrapper, &Core::Base::TimeableVisualizable::timeout);
            wrapper->start();
            QCOMPARE(TestSupport::findItem(item, u"wordText"_s)->property("text").toString(), question->currentWord());
            const int box = i < 2 ? rightBox(question) : wrongBox(question);
            if (i == 0) {
                clickItem(scene.window.get(), TestSupport::findItem(item, u"box%1"_s.arg(box)));
            } else if (box >= 0) {
                item->forceActiveFocus();
                QTest::keyClick(scene.window.get(), char('1' + box));
            } else {
                clock.advance(std::chrono::milliseconds(wrapper->allottedTime()));
            }
            if (box >= 0)
                QCOMPARE(question->boxes()[std::size_t(box)]->checkState(), Qt::Checked);
            QTRY_COMPARE(timeout.count(), 1);
            wrapper->complete();
            QCOMPARE(question->score(), i < 2 ? 1 : 0);
            total += wrapper->score();
            maximum += wrapper->maxScore();
            delete item;
        }
        // Two of three right, at once: each scores the whole of its time.
        QCOMPARE(total * 3, int(maximum) * 2);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
