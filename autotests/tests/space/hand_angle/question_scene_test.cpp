// The hand angles as the program shows them: the pack's scene with the hands and eight dials, each
// ticked with a click or its number key, the angle written once completed, and the scores of three
// questions.
#include <QQuickItem>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/design_feed.h"
#include "core/questions/question.h"
#include "support/candidate.h"
#include "support/find_item.h"
#include "support/kind_environment.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "support/unexpected_warnings.h"
#include "tests/space/hand_angle/test.h"

using namespace Qt::StringLiterals;
using Tests::Space::HandAngle::Test;

namespace {

// Unlike the black set for the foreground, so that finding it above the hands means the angle is
// written there.
const QColor disabledLow(0xc0, 0x40, 0x90);

} // namespace

class QuestionSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The kind is looked up among the registered packs, so this comes first. A failure in
        // initTestCase keeps the other tests from running with a null m_kind.
        QVERIFY(m_environment.packsRegistered());
        m_kind = dynamic_cast<Test *>(m_environment.find(Test::staticUuid()));
        QVERIFY(m_kind);
        Core::DesignFeed::setForegroundColor(Qt::black);
        Core::DesignFeed::setDisabledLowColor(disabledLow);
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void takesThreeQuestions_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("byKeys");
        QTest::addColumn<int>("score");
        QTest::newRow("the right dials clicked") << true << false << 3;
        QTest::newRow("the right dials keyed") << true << true << 3;
        // Ticks every wrong dial and no right one, in all three questions.
        QTest::newRow("the wrong dials clicked") << false << false << 0;
    }

    // The hands repaint when the question completes, with the angle above them.
    void takesThreeQuestions()
    {
        QFETCH(bool, right);
        QFETCH(bool, byKeys);
        QFETCH(int, score);
        TestSupport::KindRunner runner(*m_kind, 31, QVariantMap {}, 3);
        TestSupport::SceneHost scene({ 780, 700 });
        QVERIFY(scene.show());
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *question = runner.next();
            QQuickItem *item = scene.showQuestion(question);
            QVERIFY(item);
            const auto dials = TestSupport::QuestionTree::collect<Core::Answers::CheckableAnswer>(question);
            QCOMPARE(dials.size(), Test::answerCount);
            for (int dial = 0; dial < dials.size(); ++dial) {
                // Keeps the dials whose correctness is the one the row asks for: the right ones
                // when right is true, otherwise the wrong ones.
                if (dials[dial]->childAnswer()->verified() != right)
                    continue;
                if (byKeys) {
                    // Keys go to the item with the focus, so the question takes it before each
                    // press.
                    item->forceActiveFocus();
                    // Dials count from 0 and keys from 1: dial 0 is ticked by key 1, dial 7 by key
                    // 8.
                    QTest::keyClick(scene.window.get(), Qt::Key(Qt::Key_1 + dial));
                } else {
                    clickItem(scene.window.get(), TestSupport::findItem(item, u"dial%1"_s.arg(dial)));
                }
                QCOMPARE(dials[dial]->checkState(), Qt::Checked);
            }
            QQuickItem *hands = TestSupport::findItem(item, u"hands"_s);
            QVERIFY(hands);
            // The strip is given in the coordinates of the hands and mapped to the scene, because
            // the grab shows the whole window.
            const QRect above(hands->mapToScene({ 30, 0 }).toPoint(), QSize(104, 18));
            // Empty before completion and inked after it: the second grab proves that the hands
            // were repainted without being asked to.
            QCOMPARE(TestSupport::pixelsNear(scene.grab(), above, disabledLow), 0);
            const auto result = TestSupport::Candidate::complete(question);
            QVERIFY(TestSupport::pixelsNear(scene.grab(), above, disabledLow) > 10);
            QCOMPARE(result.maxScore, 1u);
            total += result.score;
            // Removes the finished question's item, with the hands inside it, before the next one
            // is shown.
            delete item;
        }
        QCOMPARE(total, score);
    }

private:
    TestSupport::KindEnvironment m_environment;
    // Found in m_environment by initTestCase, not created here.
    Test *m_kind = nullptr;
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
