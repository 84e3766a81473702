// The numeric dials as the program shows them: the pack's triangle of painted dials, each where its
// row and half-column put it, and the three sentences ticked with clicks or keys, and the scores the
// three questions make.
#include <QQuickItem>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/questions/statements_answers_question.h"
#include "support/candidate.h"
#include "support/find_item.h"
#include "support/kind_scene_test.h"
#include "support/kind_runner.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "tests/reasoning/numeric_dials/dial_item.h"
#include "tests/reasoning/numeric_dials/test.h"

using namespace Qt::StringLiterals;
using Core::Answers::CheckableAnswer;
using Tests::Reasoning::NumericDials::Test;

namespace {

// Keeps the order of the composite answer, which the key test relies on. The casts are unchecked,
// so the question must be one of statements with a composite answer.
QList<CheckableAnswer *> sentencesOf(Core::Questions::Question *question)
{
    QList<CheckableAnswer *> sentences;
    const auto *answer = qobject_cast<Core::Answers::CompositeAnswer *>(
        qobject_cast<Core::Questions::StatementsAnswersQuestion *>(question)->answer());
    for (auto *sentence : answer->answers())
        sentences.append(qobject_cast<CheckableAnswer *>(sentence));
    return sentences;
}

// Scene coordinates make dials comparable even though each lies in a holder of its own.
QPointF sceneCentre(const QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

} // namespace

class QuestionSceneTest : public TestSupport::KindSceneTestOf<Test>
{
    Q_OBJECT

private slots:
    void takesThreeQuestions_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("score");
        QTest::newRow("the true sentences ticked") << true << 3;
        QTest::newRow("the false sentences ticked") << false << 0;
    }

    void takesThreeQuestions()
    {
        QFETCH(bool, right);
        QFETCH(int, score);
        // Three questions are made and the full score is 3, so each question is worth one point.
        TestSupport::KindRunner runner(*m_kind, 30, QVariantMap {}, 3);
        TestSupport::SceneHost scene({ 700, 900 });
        QVERIFY(scene.show());
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *question = runner.next();
            QQuickItem *item = scene.showQuestion(question);
            QVERIFY(item);
            const auto sentences = sentencesOf(question);
            for (int sentence = 0; sentence < sentences.size(); ++sentence) {
                // Verified tells whether the sentence is true. With right unset, the same loop
                // ticks exactly the false ones and leaves the true ones alone.
                if (sentences[sentence]->childAnswer()->verified() != right)
                    continue;
                clickItem(scene.window.get(), TestSupport::findItemShowing(item, sentences[sentence]));
                // Checked after each click, so a click that misses its sentence fails here and not
                // as a puzzling total at the end.
                QCOMPARE(sentences[sentence]->checkState(), Qt::Checked);
            }
            total += TestSupport::Candidate::complete(question).score;
            // The item goes before the next question is shown, so later lookups and clicks can't
            // meet the old one.
            delete item;
        }
        QCOMPARE(total, score);
    }

    // One painted dial at each place: rows from the top, half a dial apart from the left.
    void laysTheDialsOutByRowAndHalfColumn()
    {
        TestSupport::KindRunner runner(*m_kind, 2, QVariantMap {}, 1);
        TestSupport::SceneHost scene({ 700, 900 });
        QVERIFY(scene.show());
        QQuickItem *item = scene.showQuestion(runner.next());
        QVERIFY(item);
        // Positions mean nothing until the layout has run, so this wait comes before any of them
        // is read.
        waitForLayout(scene.window.get());
        // Gives the holder only if it exists and has a painted dial as its single child, and null
        // otherwise. An empty or doubly filled place therefore counts as missing.
        const auto place = [item](int row, int column) {
            QQuickItem *holder = TestSupport::findItem(item, u"dial_%1_%2"_s.arg(row).arg(column));
            return holder && holder->childItems().size() == 1
                    && dynamic_cast<Tests::Reasoning::NumericDials::DialItem *>(holder->childItems().constFirst())
                ? holder
                : nullptr;
        };
        // These points hold the row in x and the half-column in y. Checking all six first also
        // means that the calls below never map a null holder.
        for (const QPoint &at : { QPoint(0, 2), QPoint(1, 1), QPoint(1, 3), QPoint(2, 0), QPoint(2, 2), QPoint(2, 4) })
            QVERIFY(place(at.x(), at.y()));
        const QPointF top = sceneCentre(place(0, 2));
        // Columns count half dials and a dial is two of them wide, so column 2 of the top row and
        // column 2 of the bottom row share one centre line.
        QCOMPARE(sceneCentre(place(2, 2)).x(), top.x());
        QVERIFY(sceneCentre(place(1, 1)).x() < top.x());
        QVERIFY(sceneCentre(place(1, 1)).y() > top.y());
        QCOMPARE(sceneCentre(place(1, 1)).y(), sceneCentre(place(1, 3)).y());
        QVERIFY(sceneCentre(place(2, 0)).y() > sceneCentre(place(1, 1)).y());
        // Each lower row starts half a dial further left, at columns 2, 1 and 0, and the last dial
        // of each row moves right in the same way, through 2, 3 and 4.
        QVERIFY(sceneCentre(place(2, 0)).x() < sceneCentre(place(1, 1)).x());
        QVERIFY(sceneCentre(place(2, 4)).x() > sceneCentre(place(1, 3)).x());
        delete item;
    }

    void ticksWithTheKeys()
    {
        TestSupport::KindRunner runner(*m_kind, 6, QVariantMap {}, 1);
        TestSupport::SceneHost scene({ 700, 900 });
        QVERIFY(scene.show());
        Core::Questions::Question *question = runner.next();
        QQuickItem *item = scene.showQuestion(question);
        QVERIFY(item);
        // Key presses go to the item with the active focus, so without this the question would not
        // receive them.
        item->forceActiveFocus();
        const auto sentences = sentencesOf(question);
        // The digit keys count sentences from one, so key 3 ticks the sentence at index 2.
        QTest::keyClick(scene.window.get(), Qt::Key_3);
        QCOMPARE(sentences[2]->checkState(), Qt::Checked);
        QTest::keyClick(scene.window.get(), Qt::Key_1);
        // The second press of 3 takes the tick away again, while the tick that key 1 has just set
        // stays: each key toggles its own sentence only.
        QTest::keyClick(scene.window.get(), Qt::Key_3);
        QCOMPARE(sentences[0]->checkState(), Qt::Checked);
        QCOMPARE(sentences[2]->checkState(), Qt::Unchecked);
        delete item;
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
