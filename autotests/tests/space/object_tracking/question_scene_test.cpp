// Object tracking as the program shows it: the pack's scene with both views drawn from the pack's
// pictures, letters ticked with clicks or their letter keys, and the scores the three questions make.
#include <QQuickItem>
#include <QTest>

#include "support/candidate.h"
#include "support/find_item.h"
#include "support/kind_environment.h"
#include "support/kind_runner.h"
#include "support/loaded_pictures.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "support/unexpected_warnings.h"
#include "tests/space/object_tracking/test.h"
#include "tracking_reading.h"

using namespace Qt::StringLiterals;
using Tests::Space::ObjectTracking::Test;

// Runs the kind registered by the pack, so the picture names lead to real files that the views
// must load. Answers go in through the window by click or by key and are read back from the
// question's tree, which ties the scene to the model.
class QuestionSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_environment.packsRegistered());
        m_kind = dynamic_cast<Test *>(m_environment.find(Test::staticUuid()));
        QVERIFY(m_kind);
        // Guards against a pack that registers but brings too few pictures, before any scene is
        // built on it.
        QVERIFY(m_kind->pictures().size() >= 10);
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void takesThreeQuestions_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("withKeys");
        QTest::addColumn<int>("score");
        QTest::newRow("clicked right") << true << false << 3;
        QTest::newRow("clicked wrong") << false << false << 0;
        QTest::newRow("keyed right") << true << true << 3;
    }

    void takesThreeQuestions()
    {
        QFETCH(bool, right);
        QFETCH(bool, withKeys);
        QFETCH(int, score);
        // The parameters are empty: this kind needs only the number of questions, from which it
        // works out how full each upper view is.
        TestSupport::KindRunner runner(*m_kind, 23, QVariantMap {}, 3);
        TestSupport::SceneHost scene({ 800, 800 });
        QVERIFY(scene.show());
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *question = runner.next();
            QQuickItem *item = scene.showQuestion(question);
            QVERIFY(item);
            question->start();
            const auto *views = TrackingReading::views(question);
            // Each view must have loaded exactly as many pictures as the statement has objects, so
            // a missing file or an undrawn object fails before any letter is ticked.
            verifyLoadedPictures(TestSupport::findItem(item, u"topView"_s), views->topObjects().size());
            verifyLoadedPictures(TestSupport::findItem(item, u"bottomView"_s), views->bottomObjects().size());
            // Right: the right letters ticked; wrong: the first right letter left out.
            QList<int> ticked = TrackingReading::rightLetters(question);
            // One missing letter is enough to lose the whole question, so leaving one out of each
            // gives a total of 0 and not a partial score.
            if (!right)
                ticked.removeFirst();
            // Letters are indices from 0, so 2 stands for C: it presses Key_A + 2 or clicks the
            // item named option2.
            for (const int letter : std::as_const(ticked)) {
                if (withKeys) {
                    scene.keepKeys();
                    QTest::keyClick(scene.window.get(), Qt::Key(Qt::Key_A + letter));
                } else {
                    clickItem(scene.window.get(), TestSupport::findItem(item, u"option%1"_s.arg(letter)));
                }
            }
            // Looks at every box, not only the ticked ones. With 0 and 3 ticked, boxes 1, 2 and 4
            // must have stayed empty, so a click landing on a neighbour is noticed.
            const auto boxes = TrackingReading::letters(question);
            for (qsizetype k = 0; k < boxes.size(); ++k)
                QCOMPARE(boxes[k]->checkState() == Qt::Checked, ticked.contains(int(k)));
            total += TestSupport::Candidate::complete(question).score;
            delete item;
        }
        QCOMPARE(total, score);
    }

private:
    TestSupport::KindEnvironment m_environment;
    // Belongs to no one here: it is looked up once in initTestCase() and not deleted.
    Test *m_kind = nullptr;
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
