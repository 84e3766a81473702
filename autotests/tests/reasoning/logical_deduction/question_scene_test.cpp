// Syllogisms as the program shows them: the pack's scene of the kind, a conclusion chosen with the
// mouse or its digit key, and the score of three questions.
#include <QTest>

#include "support/unexpected_warnings.h"
#include "tests/reasoning/logical_deduction/test.h"
#include "tests/verbal/verbal_scene.h"

using Tests::Reasoning::LogicalDeduction::Test;

class QuestionSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_environment.packsRegistered());
        m_kind = dynamic_cast<Test *>(m_environment.find(Test::staticUuid()));
        QVERIFY(m_kind);
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void takesThreeQuestions_data() { VerbalScene::answerRows(1, 0); }

    void takesThreeQuestions()
    {
        QFETCH(bool, right);
        QFETCH(bool, withKeys);
        QFETCH(int, score);
        TestSupport::KindRunner runner(*m_kind, 17, QVariantMap {}, 3);
        QCOMPARE(VerbalScene::takeThreeQuestions(runner, right, withKeys), score);
    }

private:
    TestSupport::KindEnvironment m_environment;
    Test *m_kind = nullptr;
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
