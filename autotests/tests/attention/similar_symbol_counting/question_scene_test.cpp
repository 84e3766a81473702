// The similar symbol counting as the program shows it: the kind made by its start-up hook with the
// families of the test pack, its pictures in the pack's scene, and the count typed on the keyboard
// into the field, once clicked.
#include <QFile>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include "tests/attention/count_scene.h"
#include "support/kind_scene_test.h"
#include "tests/attention/similar_symbol_counting/question.h"
#include "tests/attention/similar_symbol_counting/test.h"

using namespace Qt::StringLiterals;
using Tests::Attention::SimilarSymbolCounting::Question;
using Tests::Attention::SimilarSymbolCounting::Test;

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
                  // Every picture shown is a picture of the pack.
                  QVERIFY(QFile::exists(question->reference()));
                  for (const QString &picture : question->block())
                      QVERIFY(QFile::exists(picture));
                  const QString shown = TestSupport::findItem(item, u"statement1"_s)->property("text").toString();
                  QCOMPARE(shown.count(u"<img "_s), question->block().size());
                  // The reference's link is relative, and the scene finds the pack's picture by it.
                  const QQuickItem *line = TestSupport::findItem(item, u"statement0"_s);
                  const QString link = QRegularExpression(u"<img src=\"([^\"]*)\">"_s)
                                           .match(line->property("text").toString())
                                           .captured(1);
                  QCOMPARE(link, QString(question->reference()).replace(u":/"_s, u"../../"_s));
                  QVERIFY(link.startsWith(
                      u"../../tests/attention/symbol_with_similar_counting/%1/"_s.arg(question->family())));
                  const QUrl resolved = line->property("baseUrl").toUrl().resolved(QUrl(link));
                  QCOMPARE(resolved.scheme(), u"qrc"_s);
                  QCOMPARE(u":"_s + resolved.path(), question->reference());
              });
        QCOMPARE(total, score);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
