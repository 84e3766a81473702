// The digit n-back as the program shows it: the kind made by its start-up hook, its questions in the
// test pack's scene, each digit on screen in its turn, and the answers given by clicks and keys.
#include <QTest>

#include "support/kind_environment.h"
#include "support/unexpected_warnings.h"
#include "tests/memory/digit_n_back/test.h"
#include "tests/memory/n_back_scene.h"

using namespace Qt::StringLiterals;
using Tests::Memory::DigitNBack::Test;

class QuestionSceneTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the test functions. A failed QVERIFY here makes Qt Test skip them, so they
    // can dereference m_kind without a check of their own.
    void initTestCase()
    {
        QVERIFY(m_environment.packsRegistered());
        m_kind = m_environment.find(Test::staticUuid());
        QVERIFY(m_kind);
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Each row fixes how the three questions are answered and the score that must follow, one
    // point for each right answer: 3 or 0.
    void takesThreeQuestions_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("withKeys");
        QTest::addColumn<int>("score");
        QTest::newRow("right, by keys") << true << true << 3;
        QTest::newRow("wrong, by clicks") << false << false << 0;
    }

    void takesThreeQuestions()
    {
        QFETCH(bool, right);
        QFETCH(bool, withKeys);
        QFETCH(int, score);
        TestSupport::ManualClock clock;
        const QVariantMap parameters { { u"rank_difference"_s, 1 }, { u"digit_duration_ms"_s, 800 },
            { u"answer_duration_ms"_s, 1500 } };
        TestSupport::KindRunner runner(*m_kind, 31, parameters, 3);
        // A question has two options, 0 and 1, so 1 minus the right index is the wrong one: with 0
        // right, it picks 1.
        const auto choose = [right](const Tests::Memory::SequenceQuestion *question) {
            return right ? MemoryScene::rightOption(question) : 1 - MemoryScene::rightOption(question);
        };
        // Compares the text on screen with the shown text of the same index. A failed check marks
        // the test failed but returns from this lambda only.
        const auto showsTheDigit = [](QQuickItem *scene, const Tests::Memory::SequenceQuestion *question, int index) {
            QQuickItem *text = TestSupport::findItem(scene, u"shownText"_s);
            QVERIFY(text && text->isVisible());
            QCOMPARE(text->property("text").toString(), question->shownTexts()[index]);
        };
        // 800 and 1500 repeat digit_duration_ms and answer_duration_ms, so a change to one pair
        // needs the same change to the other.
        QCOMPARE(MemoryScene::takeThreeQuestions(runner, clock, 800, 1500, choose, withKeys, showsTheDigit), score);
    }

private:
    TestSupport::KindEnvironment m_environment { u"" TRIVOLA_BINARY_DIR "/external_resources"_s };
    Core::Tests::Test *m_kind = nullptr;
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
