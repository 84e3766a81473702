// The general knowledge bank as the program runs it: made by its start-up hook from the test pack's
// questions.xml, each question shown by the pack's scene and answered with the mouse or the keys
// before its time starts, which scores the whole time of a question.
#include <QTest>

#include "support/kind_scene_test.h"
#include "tests/verbal/xml_question_bank/test.h"
#include "tests/verbal/verbal_scene.h"

using namespace Qt::StringLiterals;
using Tests::Verbal::XmlQuestionBank::Test;

class QuestionSceneTest : public TestSupport::KindSceneTestOf<Test>
{
    Q_OBJECT

private slots:
    void theTestPackHoldsItsBank()
    {
        QVERIFY(m_kind->records().size() >= 20);
        for (const auto &record : m_kind->records())
            QCOMPARE(record.lang, u"fr"_s);
    }

    void takesThreeQuestions_data() { VerbalScene::answerRows(12000, 0); }

    void takesThreeQuestions()
    {
        QFETCH(bool, right);
        QFETCH(bool, withKeys);
        QFETCH(int, score);
        TestSupport::KindRunner runner(
            *m_kind, 29, QJsonObject { { u"allotted_time_ms"_s, 36000 }, { u"questions_maximum"_s, 3 } });
        QCOMPARE(VerbalScene::takeThreeQuestions(runner, right, withKeys), score);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
