// Mental calculations as the program shows them: the pack's scene of the kind, a result typed into its
// field, an interval chosen with the mouse or its digit key, intervals checked one by one.
#include <QTest>

#include "support/unexpected_warnings.h"
#include "tests/reasoning/mental_calculation/test.h"
#include "tests/verbal/verbal_scene.h"

using namespace Qt::StringLiterals;
using Tests::Reasoning::MentalCalculation::Test;

class QuestionSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The packs have to be registered before the kind can be looked up by its uuid below.
        QVERIFY(m_environment.packsRegistered());
        // The cast gives null if the kind is not found or is of another class, and the check below
        // then stops the run before a test uses it.
        m_kind = dynamic_cast<Test *>(m_environment.find(Test::staticUuid()));
        QVERIFY(m_kind);
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void takesThreeQuestions_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("withKeys");
        // The total over three questions, each worth one point: 3 when all are answered rightly, 0
        // when all are answered wrongly.
        QTest::addColumn<int>("score");
        QTest::newRow("result typed right") << 1 << true << false << 3;
        QTest::newRow("result typed wrong") << 1 << false << false << 0;
        QTest::newRow("system solved") << 2 << true << false << 3;
        QTest::newRow("interval clicked right") << 3 << true << false << 3;
        QTest::newRow("interval clicked wrong") << 3 << false << false << 0;
        QTest::newRow("interval keyed right") << 3 << true << true << 3;
    }

    void takesThreeQuestions()
    {
        QFETCH(int, level);
        QFETCH(bool, right);
        QFETCH(bool, withKeys);
        QFETCH(int, score);
        TestSupport::KindRunner runner(*m_kind, 31, parameters(level), 3);
        QCOMPARE(VerbalScene::takeThreeQuestions(runner, right, withKeys), score);
    }

    // Every holding interval clicked stays checked beside the others, and only all of them score.
    void checksEveryHoldingInterval()
    {
        TestSupport::KindRunner runner(*m_kind, 8, parameters(4), 3);
        TestSupport::SceneHost scene({ 840, 700 });
        QVERIFY(scene.show());
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *question = runner.next();
            QQuickItem *item = scene.showQuestion(TestSupport::QuestionTree::innermost(question));
            QVERIFY(item);
            const auto boxes = TestSupport::QuestionTree::collect<Core::Answers::CheckableAnswer>(question);
            // The position in the collected list is also the number in the item's name, so both
            // have to keep the same order.
            for (qsizetype option = 0; option < boxes.size(); ++option) {
                // When no interval holds, the closing option is the one marked right, and it gets
                // the click.
                if (boxes[option]->childAnswer()->verified())
                    clickItem(scene.window.get(), TestSupport::findItem(item, u"option%1"_s.arg(option)));
            }
            // Compared only after the last click, so a click that cleared an earlier box would
            // show up here.
            for (const auto *box : boxes)
                QCOMPARE(box->checkState() == Qt::Checked, box->childAnswer()->verified());
            total += TestSupport::Candidate::complete(question).score;
            // The test removes each question's item itself before the next one is shown.
            delete item;
        }
        QCOMPARE(total, 3);
    }

private:
    static QVariantMap parameters(int level)
    {
        // Of three questions at level 2, the first asks for C and the other two for D.
        return { { u"level"_s, level }, { u"literal_count"_s, 4 }, { u"literal_value_range"_s, u"-10;10"_s },
            { u"ask_for_d_from"_s, 2 }, { u"generate_multiplications"_s, true },
            { u"end_with_multiplication"_s, false } };
    }

    TestSupport::KindEnvironment m_environment;
    // Looked up once in initTestCase() and shared by the tests, which don't delete it.
    Test *m_kind = nullptr;
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
