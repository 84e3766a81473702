// The six-word odd-word test as the program runs it: made by its start-up hook from the test pack's
// questions.csv, six words a question shown by the pack's scene and chosen with the mouse or the
// keys.
#include <QTest>

#include "support/kind_scene_test.h"
#include "tests/verbal/odd_word_five_choices/test.h"
#include "tests/verbal/verbal_scene.h"

using namespace Qt::StringLiterals;
using Tests::Verbal::OddWordFiveChoices::Test;

class QuestionSceneTest : public TestSupport::KindSceneTestOf<Test>
{
    Q_OBJECT

private slots:
    void theTestPackHoldsItsBank() { QVERIFY(m_kind->records().size() >= 18); }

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
