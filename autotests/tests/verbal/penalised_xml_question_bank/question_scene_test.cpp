// The penalised general knowledge bank as the program runs it: made by its start-up hook from the
// test pack's questions.xml, each question shown by the pack's scene and answered with the mouse or
// the keys before its time starts: a right answer scores the whole time, a wrong one a third of it
// off.
#include <QMap>
#include <QTest>

#include "support/kind_scene_test.h"
#include "tests/verbal/penalised_xml_question_bank/test.h"
#include "tests/verbal/verbal_scene.h"

using namespace Qt::StringLiterals;
using Tests::Verbal::PenalisedXmlQuestionBank::Test;

class QuestionSceneTest : public TestSupport::KindSceneTestOf<Test>
{
    Q_OBJECT

private slots:
    void theTestPackHoldsItsBank()
    {
        // Two languages, enough of each for a run that alternates them.
        QMap<QString, int> langs;
        for (const auto &record : m_kind->records())
            ++langs[record.lang];
        QCOMPARE(langs.keys(), QStringList({ u"en"_s, u"fr"_s }));
        QVERIFY(langs.value(u"en"_s) >= 10 && langs.value(u"fr"_s) >= 10);
    }

    void takesThreeQuestions_data() { VerbalScene::answerRows(12000, -4000); }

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
