// The image angles as the program shows them: the pack's scene with the dial beside the picture and
// the field where the turn is typed, three questions answered with the keys, and their scores.
#include <QQuickItem>
#include <QTest>

#include "core/answers/input_answer.h"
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
#include "tests/space/image_angles/test.h"

using namespace Qt::StringLiterals;
using Tests::Space::ImageAngles::Test;

// Takes the kind from the registered packs, where its photographs come from, so every question
// type can be drawn here. Each data row starts a fresh runner and a fresh scene, while the
// environment and the kind found in it are shared by all rows.
class QuestionSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_environment.packsRegistered());
        // The cast gives null both when nothing has this uuid and when another type is registered
        // under it, so the check that follows covers both.
        m_kind = dynamic_cast<Test *>(m_environment.find(Test::staticUuid()));
        QVERIFY(m_kind);
        Core::DesignFeed::setForegroundColor(Qt::black);
        Core::DesignFeed::setBackgroundColor(Qt::white);
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void takesThreeQuestions_data()
    {
        QTest::addColumn<int>("written");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("score");
        // Both writings score on each of the three questions, hence 3. The last row appends a 5 to
        // the first writing: a turn of 270 is typed as 2705, which matches neither 270 nor -90, so
        // it scores 0.
        QTest::newRow("the turn typed") << 0 << QString() << 3;
        QTest::newRow("the turn minus 360 typed") << 1 << QString() << 3;
        QTest::newRow("a digit too many") << 0 << u"5"_s << 0;
    }

    void takesThreeQuestions()
    {
        QFETCH(int, written);
        QFETCH(QString, suffix);
        QFETCH(int, score);
        // With one question of each type and three asked, the loop meets a photograph, then points
        // and an arrow, then points and a cross; the object never gets its turn.
        TestSupport::KindRunner runner(*m_kind, 19,
            QVariantMap { { u"parasite_image_count"_s, 1 }, { u"point_and_arrow_count"_s, 1 },
                { u"points_and_cross_count"_s, 1 }, { u"straighten_object_count"_s, 1 } },
            3);
        TestSupport::SceneHost scene({ 760, 640 });
        QVERIFY(scene.show());
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *question = runner.next();
            QQuickItem *item = scene.showQuestion(question);
            QVERIFY(item);
            QVERIFY(TestSupport::findItem(item, u"dial"_s)->width() > 0);
            QVERIFY(TestSupport::findItem(item, u"picture"_s)->width() > 0);
            auto *input = TestSupport::QuestionTree::collect<Core::Answers::InputAnswer>(question).value(0);
            // Key presses are sent to the window, not to the field, so the field has to take the
            // focus first.
            clickItem(scene.window.get(), TestSupport::findItem(item, u"angleField"_s));
            for (const QChar key : input->trueAnswers().at(written) + suffix)
                QTest::keyClick(scene.window.get(), key.toLatin1());
            // Compared before scoring, so that a lost or filtered key fails here and not as an
            // unexplained wrong total.
            QCOMPARE(input->userInput(), input->trueAnswers().at(written) + suffix);
            const auto result = TestSupport::Candidate::complete(question);
            QCOMPARE(result.maxScore, 1u);
            total += result.score;
            // The loop deletes each item itself, before the next question is shown in the same
            // window.
            delete item;
        }
        QCOMPARE(total, score);
    }

private:
    TestSupport::KindEnvironment m_environment;
    // Set once in initTestCase() and never deleted here.
    Test *m_kind = nullptr;
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
