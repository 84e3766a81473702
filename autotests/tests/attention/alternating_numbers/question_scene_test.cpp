// Alternating numbers as the program shows it: the kind made by its start-up hook, its questions in the
// chain grid's scene, the numbers clicked on screen in the chain's order, the whole chain ending the
// question, and a wrong click starting the chain again.
#include <QTest>

#include "support/kind_scene_test.h"
#include "tests/attention/chain_scene.h"
#include "tests/attention/alternating_numbers/question.h"
#include "tests/attention/alternating_numbers/test.h"

using namespace Qt::StringLiterals;
using Tests::Attention::AlternatingNumbers::Question;
using Tests::Attention::AlternatingNumbers::Test;

class QuestionSceneTest : public TestSupport::KindSceneTest
{
    Q_OBJECT

public:
    QuestionSceneTest()
        : KindSceneTest(Test::staticUuid())
    { }

private slots:
    // Chains of 8 numbers.
    void takesThreeQuestions()
    {
        ChainScene::takeThreeQuestions<Question>(*m_kind, QVariantMap { { u"number_count"_s, 8 } }, 7 + 7 + 2);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
