// Sustained attention as the program shows it: the kind made by its start-up hook, each question in
// the engine's composite scene with the kind's memorised characters and boards, the characters on
// screen until the test clock ends their time, then the dials of the board, undecided at first, each
// answered by clicks or its digit key, and the score of the three questions.
#include <chrono>

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QTest>

#include "core/answers/tristate_checkable_answer.h"
#include "core/questions/statements_answers_question.h"
#include "support/candidate.h"
#include "support/find_item.h"
#include "support/kind_scene_test.h"
#include "support/kind_runner.h"
#include "support/manual_clock.h"
#include "support/question_tree.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "tests/attention/sustained_attention/question.h"
#include "tests/attention/sustained_attention/statements.h"
#include "tests/attention/sustained_attention/test.h"

using namespace Qt::StringLiterals;
using Tests::Attention::SustainedAttention::Question;
using Tests::Attention::SustainedAttention::Test;

namespace {

// 5 s to memorise and one board of 10 s a question.
QJsonObject variantJson()
{
    const QVariantMap values { { u"memorize_duration_s"_s, 5 }, { u"board_question_count"_s, 1 },
        { u"board_row_count"_s, 3 }, { u"board_column_count"_s, 3 }, { u"colored_symbols"_s, true },
        { u"similar_symbols"_s, false }, { u"board_as_statement"_s, false }, { u"shuffle_boards"_s, true },
        { u"shuffle_answers"_s, false } };
    QJsonArray list;
    for (auto it = values.begin(); it != values.end(); ++it)
        list.append(
            QJsonObject { { u"test_parameter_id"_s, it.key() }, { u"value"_s, QJsonValue::fromVariant(it.value()) } });
    return { { u"allotted_time_ms"_s, 45000 }, { u"questions_maximum"_s, 3 }, { u"test_variant_parameters"_s, list } };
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
    void takesThreeQuestions_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("withKeys");
        QTest::addColumn<int>("score");
        QTest::newRow("right, by clicks") << true << false << 3;
        QTest::newRow("wrong, by clicks") << false << false << 0;
        QTest::newRow("right, by keys") << true << true << 3;
    }

    void takesThreeQuestions()
    {
        QFETCH(bool, right);
        QFETCH(bool, withKeys);
        QFETCH(int, score);
        TestSupport::ManualClock clock;
        TestSupport::KindRunner runner(*m_kind, 37, variantJson());
        TestSupport::SceneHost scene({ 840, 720 });
        QVERIFY(scene.show());
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            auto *question = dynamic_cast<Question *>(runner.next());
            QVERIFY(question);
            QQuickItem *item = scene.showQuestion(question);
            QVERIFY(item);
            question->start();
            const auto &memorized = question->memorized()->symbols();
            for (int s = 0; s < 4; ++s) {
                const QQuickItem *shown = TestSupport::findItem(item, u"memorized%1"_s.arg(s));
                QVERIFY(shown);
                QCOMPARE(shown->property("text").toString(), QString(memorized[s]->character()));
                QCOMPARE(shown->property("color").value<QColor>(), memorized[s]->color());
            }

            // The memorising time over, the board question is on screen.
            clock.advance(std::chrono::milliseconds(5000));
            auto *board = question->boardQuestions().front();
            QCOMPARE(question->currentChild(), board);
            QVERIFY(TestSupport::findItem(item, u"board0"_s));
            const auto dials = TestSupport::QuestionTree::collect<Core::Answers::TristateCheckableAnswer>(board);
            // The keys go to the scene's focused item, whichever window of the display is active.
            if (withKeys)
                item->forceActiveFocus();
            for (qsizetype d = 0; d < dials.size(); ++d) {
                // Undecided, then present, then absent.
                const bool present = dials[d]->childAnswer()->verified() == right;
                QVERIFY(TestSupport::findShownText(TestSupport::findItemShowing(item, dials[d]), u"?"_s));
                for (int press = 0; press < (present ? 1 : 2); ++press) {
                    if (withKeys) {
                        waitForLayout(scene.window.get());
                        QTest::keyClick(scene.window.get(), Qt::Key(Qt::Key_1 + d));
                    } else {
                        clickItem(scene.window.get(), TestSupport::findItemShowing(item, dials[d]));
                    }
                }
                QCOMPARE(dials[d]->checkState(), present ? Qt::Checked : Qt::Unchecked);
            }
            clock.advance(std::chrono::milliseconds(10000));
            total += TestSupport::Candidate::complete(question).score;
            delete item;
        }
        QCOMPARE(total, score);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
