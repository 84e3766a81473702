// The clock angles as the program shows them: the pack's scene with the dial, the stated angle and six
// figures, one picked with a click or its number key, each figure's angle written once completed, and
// the scores of three questions.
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
#include "tests/space/clock_angle/test.h"

using namespace Qt::StringLiterals;
using Tests::Space::ClockAngle::Test;

namespace {

// The test installs this as the feed's disabled-low colour while the foreground is black, so
// pixels near it in a grab can be told from anything drawn in the foreground colour. The angle
// rows are counted in it before and after completion.
const QColor disabledLow(0xc0, 0x40, 0x90);

} // namespace

class QuestionSceneTest : public QObject
{
    Q_OBJECT

private slots:
    // The packs have to be registered before the kind is looked up by its identifier. The
    // dynamic_cast gives null both for a missing kind and for one of another class, so either
    // stops the run here.
    void initTestCase()
    {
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
        QTest::newRow("the right figure clicked") << true << false << 3;
        QTest::newRow("the right figure keyed") << true << true << 3;
        QTest::newRow("a wrong figure clicked") << false << false << 0;
    }

    // The figures repaint when the question completes, each with its angle above its hands.
    void takesThreeQuestions()
    {
        QFETCH(bool, right);
        QFETCH(bool, byKeys);
        QFETCH(int, score);
        // Seed 31 makes the three questions the same in each data row, so only the way of
        // answering differs.
        TestSupport::KindRunner runner(*m_kind, 31, QVariantMap {}, 3);
        TestSupport::SceneHost scene({ 780, 800 });
        QVERIFY(scene.show());
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *question = runner.next();
            QQuickItem *item = scene.showQuestion(question);
            QVERIFY(item);
            QVERIFY(TestSupport::findItem(item, u"dial"_s)->width() > 0);
            const auto figures = TestSupport::QuestionTree::collect<Core::Answers::CheckableAnswer>(question);
            QCOMPARE(figures.size(), Test::answerCount);
            int picked = 0;
            // The walk has no bound of its own: it relies on each question holding at least one
            // right and one wrong figure.
            while (figures[picked]->childAnswer()->verified() != right)
                ++picked;
            // Key events go to the item with active focus, so focus is forced first. The keys
            // count from 1 and the figures from 0: figure 2 is picked with Key_3.
            if (byKeys) {
                item->forceActiveFocus();
                QTest::keyClick(scene.window.get(), Qt::Key(Qt::Key_1 + picked));
            } else {
                clickItem(scene.window.get(), TestSupport::findItem(item, u"figure%1"_s.arg(picked)));
            }
            QCOMPARE(figures[picked]->checkState(), Qt::Checked);
            // Grabbing lays the figures out before their places are read.
            const QImage before = scene.grab();
            QList<QRect> angleRows;
            for (int figure = 0; figure < figures.size(); ++figure) {
                QQuickItem *cell = TestSupport::findItem(item, u"figure%1"_s.arg(figure));
                QVERIFY(cell);
                // The strip starts 30 to the right and 6 below the cell's corner. Only that corner
                // is mapped to the scene; the 80 by 16 size is taken as scene pixels.
                angleRows.append(QRect(cell->mapToScene({ 30, 6 }).toPoint(), QSize(80, 16)));
            }
            // Picking a figure must not give its angle away: until the question is complete, no
            // strip holds a single pixel of the angle's colour.
            for (const QRect &rows : angleRows)
                QCOMPARE(TestSupport::pixelsNear(before, rows, disabledLow), 0);
            const auto result = TestSupport::Candidate::complete(question);
            const QImage after = scene.grab();
            // All six strips are checked, so the wrong figures must show their angles too, not
            // just the picked one.
            for (const QRect &rows : angleRows)
                QVERIFY(TestSupport::pixelsNear(after, rows, disabledLow) > 10);
            // Each question is worth 1, which is why three right picks total 3 and three wrong
            // ones 0.
            QCOMPARE(result.maxScore, 1u);
            total += result.score;
            delete item;
        }
        QCOMPARE(total, score);
    }

private:
    TestSupport::KindEnvironment m_environment;
    Test *m_kind = nullptr;
};

// QTEST_MAIN supplies the main function. The class with Q_OBJECT is declared in a source file, so
// its generated moc code has to be included below, after the class.
QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
