// The text questions as the program runs them: made by their start-up hook from the test pack's
// questions.txt, each shown by the pack's scene, a short answer typed into its field and a long one
// chosen with the mouse or the keys.
#include <QTest>

#include "support/kind_scene_test.h"
#include "tests/verbal/text_questions/test.h"
#include "tests/verbal/verbal_scene.h"

using namespace Qt::StringLiterals;
using Tests::Verbal::TextQuestions::Test;

class QuestionSceneTest : public TestSupport::KindSceneTestOf<Test>
{
    Q_OBJECT

private slots:
    void theTestPackHoldsItsBank()
    {
        QVERIFY(m_kind->lines().size() >= 20);
        // Typed numbers, typed words and fractions, and long answers to choose among.
        int typed = 0;
        for (const QStringList &line : m_kind->lines())
            typed += line.at(1).size() <= Test::longestTypedAnswer ? 1 : 0;
        QVERIFY(typed >= 10);
        QVERIFY(m_kind->lines().size() - typed >= 4);
    }

    void takesThreeQuestions_data() { VerbalScene::answerRows(1, 0); }

    void takesThreeQuestions()
    {
        QFETCH(bool, right);
        QFETCH(bool, withKeys);
        QFETCH(int, score);
        TestSupport::KindRunner runner(
            *m_kind, 29, QJsonObject { { u"allotted_time_ms"_s, 30000 }, { u"questions_maximum"_s, 3 } });
        QCOMPARE(VerbalScene::takeThreeQuestions(runner, right, withKeys), score);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
