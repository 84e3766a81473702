// The symbol counting as the program shows it: the kind made by its start-up hook, its row in the test
// pack's scene, and the count typed on the keyboard into the field, once clicked.
#include <QQuickItem>
#include <QTest>

#include "tests/attention/count_scene.h"
#include "support/kind_scene_test.h"
#include "tests/attention/symbol_sequence_counting/question.h"
#include "tests/attention/symbol_sequence_counting/test.h"

using namespace Qt::StringLiterals;
using Tests::Attention::SymbolSequenceCounting::Question;
using Tests::Attention::SymbolSequenceCounting::Test;

class QuestionSceneTest : public TestSupport::KindSceneTest
{
    Q_OBJECT

public:
    QuestionSceneTest()
        : KindSceneTest(Test::staticUuid())
    { }

private slots:
    void takesThreeQuestions_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("score");
        QTest::newRow("right counts") << true << 3;
        QTest::newRow("counts one too many") << false << 0;
    }

    void takesThreeQuestions()
    {
        QFETCH(bool, right);
        QFETCH(int, score);
        TestSupport::KindRunner runner(*m_kind, 23, QVariantMap {}, 3);
        const int total
            = CountingChecks::takeThreeQuestions<Question>(runner, right, [](Question *question, QQuickItem *item) {
                  // The row on screen is the question's, a symbol at a time.
                  const QString shown = TestSupport::findItem(item, u"statement0"_s)->property("text").toString();
                  QCOMPARE(shown.count(u'x'), question->symbols().count(u"x"_s));
                  QCOMPARE(shown.count(u"<br>"_s), (question->symbols().size() - 1) / Test::symbolsPerLine);
              });
        QCOMPARE(total, score);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
