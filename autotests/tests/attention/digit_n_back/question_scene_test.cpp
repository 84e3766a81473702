// The digit n-back as the program shows it: the kind made by its start-up hook, its questions in the
// test pack's scene, each digit on screen in its turn, and the answers given by clicks and keys.
#include <QTest>

#include "support/kind_scene_test.h"
#include "tests/attention/digit_n_back/test.h"
#include "tests/attention/n_back_scene.h"

using namespace Qt::StringLiterals;
using Tests::Attention::DigitNBack::Test;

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
        const QVariantMap parameters { { u"rank_difference"_s, 1 }, { u"digit_duration_ms"_s, 800 },
            { u"answer_duration_ms"_s, 1500 } };
        MemoryScene::takeThreeQuestionsAsTheRowSays(*m_kind, parameters, 31, 800, 1500, &MemoryScene::showsTheText);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
