// Turn counting as the program shows it: the pack's scene with the path's painted item and the letter,
// a count picked with a click or its digit key, and the scores the three questions make.
#include <QQuickItem>
#include <QTest>

#include "support/candidate.h"
#include "support/find_item.h"
#include "support/kind_scene_test.h"
#include "support/kind_runner.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "tests/space/turn_counting/path_reading.h"
#include "tests/space/turn_counting/test.h"

using namespace Qt::StringLiterals;
using Tests::Space::TurnCounting::Test;

// Runs against the kind that the base class provides as m_kind, while the questions come from a
// runner seeded by hand, so a failing row fails the same way again.
class QuestionSceneTest : public TestSupport::KindSceneTestOf<Test>
{
    Q_OBJECT

private slots:
    void takesThreeQuestions_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("withKeys");
        QTest::addColumn<int>("score");
        QTest::newRow("clicked right") << true << false << 3;
        // A right count adds 1 and a wrong one 0, so three questions make 3 or 0.
        QTest::newRow("clicked wrong") << false << false << 0;
        QTest::newRow("keyed right") << true << true << 3;
    }

    void takesThreeQuestions()
    {
        QFETCH(bool, right);
        QFETCH(bool, withKeys);
        QFETCH(int, score);
        TestSupport::KindRunner runner(
            *m_kind, 17, QVariantMap { { u"line_count"_s, 5 }, { u"animation_duration_ms"_s, u"300;600"_s } }, 3);
        TestSupport::SceneHost scene({ 800, 600 });
        QVERIFY(scene.show());
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *question = runner.next();
            QQuickItem *item = scene.showQuestion(question);
            QVERIFY(item);
            question->start();
            QCOMPARE(TestSupport::findItem(item, u"letter"_s)->property("text").toString(),
                PathReading::asksLeft(question) ? u"L"_s : u"R"_s);
            QVERIFY(TestSupport::findItem(item, u"pathHolder"_s)->childItems().size() == 1);
            const int count = PathReading::rightCounts(question).at(0);
            // A wrong pick has to stay a digit from 1 to 9 and differ from the count: 3 gives 4,
            // and 9 wraps round to 1.
            const int picked = right ? count : count % 9 + 1;
            if (withKeys) {
                // The window hands key presses to the item with active focus, so the question must
                // take it before the key is sent.
                item->forceActiveFocus();
                // Qt numbers its digit keys in sequence, so a pick of 3 becomes Key_3.
                QTest::keyClick(scene.window.get(), Qt::Key(Qt::Key_0 + picked));
            } else {
                // Option names start at 0 while counts start at 1: a pick of 3 clicks option2.
                clickItem(scene.window.get(), TestSupport::findItem(item, u"option%1"_s.arg(picked - 1)));
            }
            QCOMPARE(PathReading::choices(question).at(picked - 1)->checkState(), Qt::Checked);
            total += TestSupport::Candidate::complete(question).score;
            // The scene serves all three passes, so this question's item goes before the next one
            // is shown.
            delete item;
        }
        QCOMPARE(total, score);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
