// The star crossword as the program shows it: the kind made by its start-up hook from the lexicon, its
// questions in the test pack's scene, words chosen and placed by clicks or keys, the letters and the
// conflicts of the cells on screen, and the scores of three questions.
#include <QQuickItem>
#include <QTest>

#include "core/tests/random_source.h"
#include "support/find_item.h"
#include "support/kind_scene_test.h"
#include "support/kind_runner.h"
#include "support/manual_clock.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "tests/attention/star_crossword/question.h"
#include "tests/attention/star_crossword/test.h"

using namespace Qt::StringLiterals;
using Tests::Attention::StarCrossword::LetterCell;
using Tests::Attention::StarCrossword::Question;
using Tests::Attention::StarCrossword::Test;
using Tests::Attention::StarCrossword::WordSlot;

namespace {

constexpr quint64 seed = 17;

std::size_t indexOf(const Question *question, const QString &word)
{
    for (std::size_t i = 0; i < Question::propositionCount; ++i) {
        if (question->wordPropositions()[i]->word() == word)
            return i;
    }
    return Question::propositionCount;
}

QString cellText(QQuickItem *scene, const LetterCell *cell)
{
    QQuickItem *item = TestSupport::findItem(scene, u"cell%1_%2"_s.arg(cell->position().x()).arg(cell->position().y()));
    return item ? TestSupport::findItem(item, u"letter"_s)->property("text").toString() : QString();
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
    // The first star filled by clicks, the second by keys after a word taken out and put back, the
    // third by clicks with a decoy in its last slot; the words are those the same seed draws.
    void takesThreeQuestions()
    {
        TestSupport::ManualClock clock;
        TestSupport::KindRunner runner(*m_kind, seed, QVariantMap {}, 3);
        Core::Tests::RandomSource draws(seed);
        TestSupport::SceneHost scene({ 720, 520 });
        QVERIFY(scene.show());
        QQuickWindow *window = scene.window.get();
        int total = 0;
        unsigned int maximum = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *wrapper = runner.next();
            auto *question = qobject_cast<Question *>(wrapper->innerQuestion());
            QVERIFY(question);
            const std::optional<Test::Words> words = dynamic_cast<Test *>(m_kind)->drawWords(draws);
            QVERIFY(words);
            // The kind shuffles the nine words next: the same draws, whatever the words.
            std::array<QString, Question::propositionCount> offered {};
            draws.shuffle(offered);
            QQuickItem *item = scene.showQuestion(wrapper);
            QVERIFY(item);
            wrapper->start();
            for (std::size_t s = 0; s < 6; ++s) {
                const QString &word = i == 2 && s == 5 ? words->decoys[0] : words->solution[s];
                const std::size_t w = indexOf(question, word);
                QVERIFY(w < Question::propositionCount);
                if (i == 1) {
                    scene.keepKeys();
                    QTest::keyClick(window, char('1' + w));
                    QCOMPARE(question->selectedWordProposition(), question->wordPropositions()[w]);
                    QTest::keyClick(window, char('a' + s));
                } else {
                    clickItem(window, TestSupport::findItem(item, u"word%1"_s.arg(w)));
                    QCOMPARE(question->selectedWordProposition(), question->wordPropositions()[w]);
                    clickItem(window, TestSupport::findItem(item, u"slot%1"_s.arg(s)));
                }
                WordSlot *slot = question->wordSlots()[s];
                QCOMPARE(slot->proposition(), question->wordPropositions()[w]);
                waitForLayout(window);
                QCOMPARE(cellText(item, slot->cells()[1]), word.mid(1, 1));
            }
            if (i == 1) {
                // With nothing selected, a filled slot's arrow takes its word out.
                QTest::keyClick(window, 'c');
                QVERIFY(!question->wordSlots()[2]->filled());
                QTest::keyClick(window, char('1' + indexOf(question, words->solution[2])));
                QTest::keyClick(window, 'c');
            }
            // The pointer over an arrow marks its slot's cells.
            waitForLayout(window);
            QQuickItem *arrow = TestSupport::findItem(item, u"slot4"_s);
            // From elsewhere first: a move to where the pointer already is, after the previous question's,
            // is no move at all.
            QTest::mouseMove(window, QPoint(1, 1));
            QTest::mouseMove(window, arrow->mapToScene(QPointF(arrow->width() / 2, arrow->height() / 2)).toPoint());
            QTRY_VERIFY(question->wordSlots()[4]->cells()[3]->hovered());

            int conflicts = 0;
            for (const LetterCell *cell : question->letterCells()) {
                const QString text = cellText(item, cell);
                if (cell->conflicting()) {
                    QCOMPARE(text, QString(cell->primaryLetter()) + u'/' + cell->secondaryLetter());
                    ++conflicts;
                } else {
                    QCOMPARE(text.size(), 1);
                }
            }
            QCOMPARE(conflicts > 0, i == 2);
            QCOMPARE(question->userCanGoToNext(), i < 2);
            wrapper->complete();
            QCOMPARE(question->score() == 6, i < 2);
            total += question->score();
            maximum += question->maxScore();
            delete item;
        }
        // A decoy breaks its own slot and at least one that crosses it.
        QVERIFY(total >= 12 && total <= 16);
        QCOMPARE(maximum, 18U);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
