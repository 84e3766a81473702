// The letter comparison as the program shows it: the kind made by its start-up hook, its questions in
// the test pack's scene, each letter on screen in its turn, and the answers given by clicks and keys.
#include <QTest>

#include "support/kind_scene_test.h"
#include "tests/attention/letter_comparison/question.h"
#include "tests/attention/letter_comparison/test.h"
#include "tests/attention/n_back_scene.h"

using namespace Qt::StringLiterals;
using Tests::Attention::LetterComparison::Question;
using Tests::Attention::LetterComparison::Test;

class QuestionSceneTest : public TestSupport::KindSceneTest
{
    Q_OBJECT

public:
    QuestionSceneTest()
        : KindSceneTest(Test::staticUuid())
    { }

private slots:
    void takesThreeQuestions_data() { MemoryScene::addAnswerRows(); }

    void takesThreeQuestions()
    {
        const QVariantMap parameters { { u"rank_difference"_s, 2 }, { u"similar_sound_letters"_s, false } };
        MemoryScene::takeThreeQuestionsAsTheRowSays(*m_kind, parameters, 41, Question::letterDurationMs,
            Question::answerDurationMs, &MemoryScene::showsTheText);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
