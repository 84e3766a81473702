// The two-answer exercise as the program shows it: the kind made by its start-up hook with the pictures of
// the test pack, three questions in the pack's scene at 1280x800 and 800x600, the arrows held, Space and F
// pressed in the window as a candidate does, and the score of the three.
#include <QDir>
#include <QQuickItem>
#include <QTest>

#include "exercise.h"
#include "support/find_item.h"
#include "support/kind_runner.h"
#include "support/kind_scene_test.h"
#include "support/manual_clock.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "tests/multitasking/two_answer_psychometric/test.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace Tests::Multitasking::TwoAnswerPsychometric;

namespace {

// The arrow of the reticle's way alone held in the window, at every change of it.
void steerInTheWindow(Question *question, QQuickWindow *window)
{
    // The question is also the connection's context, so the connection ends with it. The window is
    // held as a plain pointer and must outlive the question.
    QObject::connect(question, &Question::reticleMovingChanged, question, [question, window] {
        // The four flags are read once. Both loops then work from the same state, even if a key
        // sent by the first loop changes the flags.
        const std::array<std::pair<bool, Qt::Key>, 4> ways { { { question->reticleMovingUp(), Qt::Key_Up },
            { question->reticleMovingRight(), Qt::Key_Right }, { question->reticleMovingDown(), Qt::Key_Down },
            { question->reticleMovingLeft(), Qt::Key_Left } } };
        // Releases come first: on a turn from left to right, Left is up before Right goes down, so
        // the two are never held together.
        for (const auto &[moving, key] : ways) {
            if (!moving)
                QTest::keyRelease(window, key);
        }
        for (const auto &[moving, key] : ways) {
            if (moving)
                QTest::keyPress(window, key);
        }
    });
}

} // namespace

class QuestionSceneTest : public TestSupport::KindSceneTestOf<Test>
{
    Q_OBJECT

private slots:
    void picturesComeFromThePack()
    {
        QVERIFY(m_kind->images().size() >= 12);
        for (const QString &name : m_kind->images()) {
            const QString url = Test::imageUrl(name);
            // Dropping the first three characters turns a qrc:/ address into the :/ path that
            // QFile understands.
            QVERIFY2(QFile::exists(url.mid(3)), qPrintable(url));
        }
    }

    void playsThreeQuestions_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("800x600") << QSize(800, 600);
    }

    void playsThreeQuestions()
    {
        QFETCH(QSize, size);
        TestSupport::ManualClock clock;
        // 15000 ms over three questions is 5000 ms each, which the steps below add up to.
        TestSupport::KindRunner runner(*m_kind, 23, TwoAnswer::variant({}, 15000, 3));
        TestSupport::SceneHost scene(size);
        QVERIFY(scene.show());
        QQuickWindow *window = scene.window.get();
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *made = runner.next();
            Question *question = TwoAnswer::inner(made);
            QVERIFY(question);
            QQuickItem *item = scene.showQuestion(made);
            QVERIFY(item);
            // The layout depends on the height given here, so it is set before waiting for the
            // layout and measuring the panels.
            item->setHeight(scene.host->height());
            waitForLayout(window);
            for (const QString &panel : { u"reticlePanel"_s, u"picturesPanel"_s, u"equationsPanel"_s }) {
                QQuickItem *found = TestSupport::findItem(item, panel);
                QVERIFY2(found && found->isVisible(), qPrintable(panel));
                // Within the window, at either size.
                const QRectF area = found->mapRectToScene(QRectF(0, 0, found->width(), found->height()));
                QVERIFY2(QRectF(QPointF(), size).contains(area), qPrintable(panel));
            }
            QVERIFY(TestSupport::findShownText(item, question->equationTexts().constFirst()));
            // Connected before the start, so that the first change of direction is not missed.
            steerInTheWindow(question, window);
            made->start();
            // A key is pressed only for matching pictures, and below only for a false equation. In
            // the other cases pressing nothing is the right answer, and the run still expects full
            // marks.
            if (question->questionImagePath() == question->followingImagePath())
                QTest::keyClick(window, Qt::Key_Space);
            if (!question->firstEquationTrue())
                QTest::keyClick(window, Qt::Key_F);
            // 48 steps of 100 ms stop at 4800 ms, just before the end, so the checks and the
            // picture see the question still running. The 200 ms after them reach 5000 ms and the
            // end phase.
            for (int t = 0; t < 48; ++t)
                clock.advance(100ms);
            // With no drift there is nothing to steer against, so the input need not count as
            // correct then.
            QVERIFY(question->inputCorrect() || question->drift() == QPointF());
            QVERIFY(TestSupport::findItem(item, u"imageJudgement"_s)->isVisible()
                || question->imageAnswerState() == Question::Unanswered);
            // One picture per window size is enough, taken from the second question.
            if (i == 1)
                screenshot(scene, size, *question);
            clock.advance(200ms);
            QVERIFY(question->endPhase());
            made->pause();
            made->leave();
            // The verdict may take a few turns of the event loop to appear, so this check is
            // retried until it holds or times out.
            QTRY_VERIFY(TestSupport::findShownText(item, u"Right"_s));
            QCOMPARE(question->equationAnswerState(), Question::Verified);
            QCOMPARE(question->imageAnswerState(), Question::Verified);
            total += made->score();
            // The view is deleted here on each round; the question itself is not.
            delete item;
        }
        qInfo() << "Score of the three questions:" << total << "of 300";
        // Full marks of 100 for each question. One missed key or a late arrow would show here.
        QCOMPARE(total, 300);
    }

private:
    // The panels with the reticle drawn where the question has it, kept for a person to look at.
    static void screenshot(TestSupport::SceneHost &scene, QSize size, const Question &question)
    {
        const QImage image = scene.grab();
        // A failed check in this helper returns only from the helper. The test is marked as
        // failed, but the caller carries on.
        QVERIFY(!image.isNull());
        image.save(QDir::temp().filePath(u"two_answer_%1x%2.png"_s.arg(size.width()).arg(size.height())));
        QQuickItem *field = TestSupport::findItem(scene.host, u"reticleField"_s);
        QVERIFY(field);
        // The reticle's position is a fraction of the field, so 0.5 and 0.5 would be its middle.
        // It is scaled to the field and then mapped to the scene.
        const QPointF centre = field->mapToScene(
            QPointF(question.reticlePosition().x() * field->width(), question.reticlePosition().y() * field->height()));
        // A box of 20 by 20 around the reticle, cut to the image so that a reticle near the edge
        // does not lead to pixels outside it. Scene coordinates are used as pixels, which needs a
        // grab at scale 1.
        const QRect around = QRectF(centre - QPointF(10, 10), QSizeF(20, 20)).toAlignedRect() & image.rect();
        // The tolerance of 60 allows for smoothed edges, and asking for more than 10 matching
        // pixels keeps a stray one from passing as the reticle.
        QVERIFY(TestSupport::pixelsNear(image, around, QColor(0xffd12d2d), 60) > 10);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
