// The fuel truck as the program shows it: the pack's page of instructions, then the route's map with
// its rows of counts and its total field, answered with clicks or with the keys, and the scores the
// three questions make.
#include <QQuickItem>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

#include "core/questions/composite_question.h"
#include "support/candidate.h"
#include "support/find_item.h"
#include "support/kind_scene_test.h"
#include "support/kind_runner.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "tests/reasoning/fuel_truck/route_reading.h"
#include "tests/reasoning/fuel_truck/test.h"

using namespace Qt::StringLiterals;
using Tests::Reasoning::FuelTruck::Test;

// Runs the kind on seed 21 at the fixed level 1;1, and takes the right counts, the choices and the
// total from the question itself, so no answer is written down here.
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
        // Only the counts are wrong in this row, the total is still typed right: wrong counts are
        // enough to lose the question.
        QTest::newRow("clicked wrong") << false << false << 0;
        QTest::newRow("keyed right") << true << true << 3;
    }

    // The truck's tanks are counted in words that agree with their number.
    void countsTheTanks_data()
    {
        QTest::addColumn<int>("tanks");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one") << 1 << u"<b>1</b> tank of"_s;
        QTest::newRow("three") << 3 << u"<b>3</b> tanks of"_s;
    }

    void countsTheTanks()
    {
        QFETCH(int, tanks);
        QFETCH(QString, shown);
        // English words its plurals through its translation, as the program does.
        QTranslator english;
        // Loaded from the program's resources; a failure stops the test here, before any wording
        // is compared.
        QVERIFY(english.load(u":/i18n/en.qm"_s));
        QCoreApplication::installTranslator(&english);
        // Also runs when a check below returns early, so the translation does not carry over into
        // the other tests.
        const auto removed = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
        // The same number on both sides of the semicolon fixes the count: 3 tanks are given as
        // 3;3.
        TestSupport::KindRunner runner(*m_kind, 21,
            RouteReading::parameters({ { u"level"_s, u"1;1"_s }, { u"truck_tank_count"_s, u"%1;%1"_s.arg(tanks) } }),
            1);
        TestSupport::SceneHost scene({ 1280, 800 });
        QVERIFY(scene.show());
        QQuickItem *item = scene.showQuestion(runner.next());
        QVERIFY(item);
        const QQuickItem *page = TestSupport::findItem(item, u"pageText0"_s);
        QVERIFY(page);
        QVERIFY2(page->property("text").toString().contains(shown), qPrintable(page->property("text").toString()));
        delete item;
    }

    void takesThreeQuestions()
    {
        QFETCH(bool, right);
        QFETCH(bool, withKeys);
        QFETCH(int, score);
        TestSupport::KindRunner runner(*m_kind, 21, RouteReading::parameters({ { u"level"_s, u"1;1"_s } }), 3);
        TestSupport::SceneHost scene({ 1280, 800 });
        QVERIFY(scene.show());
        QQuickWindow *window = scene.window.get();
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *question = runner.next();
            QQuickItem *item = scene.showQuestion(question);
            QVERIFY(item);
            // Only the first question comes after a page; the instance's Next leaves it.
            const auto instructions = [item] {
                // Looked up again on each call, as the page comes and goes. A page that is hidden
                // or not there reads as an empty text, which the waits below rely on.
                const QQuickItem *page = TestSupport::findItem(item, u"pageText0"_s);
                return page && page->isVisible() ? page->property("text").toString() : QString();
            };
            QCOMPARE(!instructions().isEmpty(), i == 0);
            // Only the question that brings the page is a composite; for the later two the cast
            // gives null and the block is skipped.
            if (auto *composite = dynamic_cast<Core::Questions::CompositeQuestion *>(question)) {
                QVERIFY(instructions().contains(u"The truck has"_s));
                QVERIFY(instructions().contains(u"arrows, one arrow for each section"_s));
                // The page lets the candidate go on: the instance's Next and Enter follow this.
                QVERIFY(composite->canGoNext());
                composite->goNext();
                // The view follows goNext() through the event loop, so the page is given time to
                // go.
                QTRY_VERIFY(instructions().isEmpty());
            }
            QTRY_VERIFY(TestSupport::findItem(item, u"statement0"_s));
            // 428 is the map's full height. Waiting for it lets the layout settle, so that the
            // clicks below do not aim at places that still move.
            QTRY_COMPARE(TestSupport::findItem(item, u"statement0"_s)->height(), 428.0);
            const auto counts = RouteReading::rightCounts(question);
            for (int group = 0; group < 3; ++group) {
                // A wrong count is the next one, with 9 going round to 0, so that it stays among
                // the choices: 4 becomes 5.
                const int count = right ? counts.at(std::size_t(group)) : (counts.at(std::size_t(group)) + 1) % 10;
                if (withKeys) {
                    // Needed once, before the first key; the Down key then leads from group to
                    // group.
                    if (group == 0)
                        scene.keepKeys();
                    // The digit's key is reached by adding the count to Key_0, which holds as
                    // counts have one digit: 7 gives Key_7.
                    QTest::keyClick(window, Qt::Key(Qt::Key_0 + count));
                    // Moves on to the next row of counts, so the groups must be answered in the
                    // order they are shown.
                    QTest::keyClick(window, Qt::Key_Down);
                } else {
                    clickItem(
                        window, TestSupport::findItemShowing(item, RouteReading::choices(question, group).at(count)));
                }
                // Catches a click or key that reached another choice or group at once, before the
                // scores are made.
                QCOMPARE(RouteReading::choices(question, group).at(count)->checkState(), Qt::Checked);
            }
            // The keys go to whatever has the focus in the window, so the field is clicked first,
            // in the keyed row as well.
            clickItem(window, TestSupport::findItem(item, u"answerField"_s));
            for (const QChar digit : RouteReading::total(question)->trueAnswers().at(0))
                QTest::keyClick(window, digit.toLatin1());
            // Holds in every data row, so the counts alone decide between a score of 3 and of 0.
            QVERIFY(RouteReading::total(question)->verified());
            total += TestSupport::Candidate::complete(question).score;
            // The item goes only after its question is completed, and before the next one is shown
            // in the same scene.
            delete item;
        }
        QCOMPARE(total, score);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
