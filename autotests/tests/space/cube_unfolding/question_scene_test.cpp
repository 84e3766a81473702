// The cube unfolding as the program shows it: the pack's net, views and number fields, each number
// typed after a click on its field, and the scores the three questions make.
#include <QQuickItem>
#include <QTest>

#include "core/questions/statements_answers_question.h"
#include "models/test_variant.h"
#include "support/candidate.h"
#include "support/find_item.h"
#include "support/kind_scene_test.h"
#include "support/kind_runner.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "tests/space/cube_unfolding/puzzle_answer.h"
#include "tests/space/cube_unfolding/test.h"

using namespace Qt::StringLiterals;
using Tests::Space::CubeUnfolding::PuzzleAnswer;
using Tests::Space::CubeUnfolding::Test;

// Runs whole questions in a window, through the mouse and the keyboard. It thereby covers the
// connection between the fields and the answer object, which tests that call the answer directly
// cannot see.
class QuestionSceneTest : public TestSupport::KindSceneTestOf<Test>
{
    Q_OBJECT

private slots:
    void takesThreeQuestions_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("score");
        QTest::newRow("the solution typed") << true << 3;
        QTest::newRow("1 typed everywhere") << false << 0;
    }

    void takesThreeQuestions()
    {
        QFETCH(bool, right);
        QFETCH(int, score);
        // The range 2;3 gives each question at least two views, so view0 and view1 can be looked
        // up every time. The first face is given, which leaves five fields to fill.
        TestSupport::KindRunner runner(*m_kind, 21,
            QVariantMap { { u"image_type"_s, u"futhark"_s }, { u"cube_count_range"_s, u"2;3"_s },
                { u"pattern_shape"_s, QString() }, { u"check_first_face"_s, true } },
            3);
        TestSupport::SceneHost scene({ 1100, 800 });
        QVERIFY(scene.show());
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *question = runner.next();
            QQuickItem *item = scene.showQuestion(question);
            QVERIFY(item);
            auto *answer = qobject_cast<PuzzleAnswer *>(
                qobject_cast<Core::Questions::StatementsAnswersQuestion *>(question)->answer());
            QVERIFY(answer);
            // The pictures are data URLs of the answer: each must decode.
            for (const QString &picture : { u"net"_s, u"view0"_s, u"view1"_s, u"symbol0"_s }) {
                QQuickItem *image = TestSupport::findItem(item, picture);
                QVERIFY(image);
                // Status 1 is Image.Ready in Qt Quick. The check is repeated for a while because
                // an image may still be loading when its item already exists.
                QTRY_COMPARE(image->property("status").toInt(), 1);
            }
            for (int k = 0; k < 6; ++k) {
                if (k == answer->anchoredSymbol())
                    continue;
                clickItem(scene.window.get(), TestSupport::findItem(item, u"input%1"_s.arg(k)));
                // Cells count from 0 and the fields from 1, so cell 3 is typed as 4. In the wrong
                // case the same 1 goes into five fields, which can never be a permutation.
                const int cell = right ? answer->puzzle().arrangement[std::size_t(k)] : 0;
                QTest::keyClick(scene.window.get(), char('1' + cell));
                // Read back from the answer, so a click that missed its field is noticed here and
                // not only in the score.
                QCOMPARE(answer->inputTexts().at(k), QString::number(cell + 1));
            }
            const auto result = TestSupport::Candidate::complete(question);
            total += result.score;
            QVERIFY(!answer->feedback().isEmpty());
            // Removes the item before the next question is shown, so the lookups by name above
            // cannot meet fields of an earlier question.
            delete item;
        }
        QCOMPARE(total, score);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
