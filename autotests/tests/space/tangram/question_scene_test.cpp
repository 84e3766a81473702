// Tangram as the program shows it: the pack's scene with the pieces and the matrix drawn from the
// pack's pictures, a composition picked with a click or its digit key, or the counts typed into their
// fields, and the scores the three questions make.
#include <QQuickItem>
#include <QTest>

#include "core/answers/input_answer.h"
#include "support/candidate.h"
#include "support/find_item.h"
#include "support/kind_environment.h"
#include "support/kind_runner.h"
#include "support/loaded_pictures.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "support/unexpected_warnings.h"
#include "tangram_reading.h"
#include "tests/space/tangram/test.h"

using namespace Qt::StringLiterals;
using Tests::Space::Tangram::Test;

class QuestionSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_environment.packsRegistered());
        m_kind = dynamic_cast<Test *>(m_environment.find(Test::staticUuid()));
        QVERIFY(m_kind);
        QCOMPARE(m_kind->pictures().size(), 10);
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void takesThreeQuestions_data()
    {
        QTest::addColumn<int>("answers");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("withKeys");
        QTest::addColumn<int>("score");
        QTest::newRow("clicked right") << 4 << true << false << 3;
        QTest::newRow("clicked wrong") << 4 << false << false << 0;
        QTest::newRow("keyed right") << 4 << true << true << 3;
        QTest::newRow("typed right") << 0 << true << true << 3;
        QTest::newRow("typed wrong") << 0 << false << true << 0;
    }

    void takesThreeQuestions()
    {
        QFETCH(int, answers);
        QFETCH(bool, right);
        QFETCH(bool, withKeys);
        QFETCH(int, score);
        TestSupport::KindRunner runner(
            *m_kind, 31, QVariantMap { { u"answer_count"_s, answers }, { u"matrix_width"_s, 4 } }, 3);
        TestSupport::SceneHost scene({ 800, 1000 });
        QVERIFY(scene.show());
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *question = runner.next();
            QQuickItem *item = scene.showQuestion(question);
            QVERIFY(item);
            question->start();
            // The small pictures grow with the window rather than sit in a corner.
            QVERIFY(item->implicitHeight() >= 0.5 * scene.window->height());
            verifyLoadedPictures(TestSupport::findItem(item, u"pieces"_s), 10);
            verifyLoadedPictures(TestSupport::findItem(item, u"matrix"_s), 16);
            if (answers == 0) {
                // The first field clicked, the others reached with Tab, as the page keeps the keyboard;
                // Tab goes round the fields, never out of them.
                const auto fields = TangramReading::counts(question);
                scene.keepKeys();
                for (qsizetype k = 0; k < fields.size(); ++k) {
                    const QString typed = fields[k]->trueAnswers().constFirst() + (right || k ? u""_s : u"1"_s);
                    QTest::keyClick(scene.window.get(), Qt::Key_Tab);
                    QVERIFY(TestSupport::findItem(item, u"count%1"_s.arg(k))->hasActiveFocus());
                    for (const QChar digit : typed)
                        QTest::keyClick(scene.window.get(), digit.toLatin1());
                    QCOMPARE(fields[k]->userInput(), typed);
                }
                QTest::keyClick(scene.window.get(), Qt::Key_Tab);
                QVERIFY(TestSupport::findItem(item, u"count0"_s)->hasActiveFocus());
                QTest::keyClick(scene.window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
                QVERIFY(TestSupport::findItem(item, u"count%1"_s.arg(fields.size() - 1))->hasActiveFocus());
                const int score = TestSupport::Candidate::complete(question).score;
                // The correction: the wrong count shows the right one beside it, the right ones nothing.
                for (qsizetype k = 0; k < fields.size(); ++k) {
                    QQuickItem *shown = TestSupport::findItem(item, u"rightCount%1"_s.arg(k));
                    QVERIFY(shown);
                    QCOMPARE(shown->isVisible(), !right && k == 0);
                    QCOMPARE(shown->property("text").toString(), fields[k]->trueAnswers().constFirst());
                }
                total += score;
                delete item;
                continue;
            } else {
                const qsizetype rightOption = TangramReading::rightOption(question);
                const qsizetype picked = right ? rightOption : (rightOption + 1) % answers;
                if (withKeys) {
                    scene.keepKeys();
                    QTest::keyClick(scene.window.get(), Qt::Key(Qt::Key_1 + picked));
                } else {
                    clickItem(scene.window.get(), TestSupport::findItem(item, u"option%1"_s.arg(picked)));
                }
                QCOMPARE(TangramReading::options(question).at(picked)->property("checkState").value<Qt::CheckState>(),
                    Qt::Checked);
            }
            total += TestSupport::Candidate::complete(question).score;
            delete item;
        }
        QCOMPARE(total, score);
    }

private:
    TestSupport::KindEnvironment m_environment;
    Test *m_kind = nullptr;
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
