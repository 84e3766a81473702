// The colour n-back as the program shows it: the kind made by its start-up hook, its questions in the
// test pack's scene, each painted square on screen in its turn, and the answers given by clicks and keys.
#include <QTest>

#include "core/design_feed.h"
#include "support/kind_environment.h"
#include "support/unexpected_warnings.h"
#include "tests/attention/color_n_back/question.h"
#include "tests/attention/color_n_back/test.h"
#include "tests/attention/n_back_scene.h"

using namespace Qt::StringLiterals;
using Tests::Attention::ColorNBack::Test;

class QuestionSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_environment.packsRegistered());
        m_kind = m_environment.find(Test::staticUuid());
        QVERIFY(m_kind);
        Core::DesignFeed::setForegroundColor(Qt::black);
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void takesThreeQuestions_data() { MemoryScene::addAnswerRows(); }

    void takesThreeQuestions()
    {
        const QVariantMap parameters { { u"rank_difference"_s, 2 }, { u"color_duration_ms"_s, 1000 },
            { u"answer_duration_ms"_s, 2000 }, { u"similar_sound_colors"_s, false } };
        // Each square is painted in its turn, centred in the scene.
        const auto showsTheSquare
            = [](QQuickItem *scene, const Tests::Attention::SequenceQuestion *question, int index) {
                  const auto *colors = dynamic_cast<const Tests::Attention::ColorNBack::Question *>(question);
                  const QColor expected(question->shownTexts()[index]);
                  QCOMPARE(colors->colors()[colors->colors().size() - question->shownTexts().size() + index], expected);
                  QQuickWindow *window = scene->window();
                  // The centre once the scene is laid out, which a polish pass may not have done yet.
                  const auto centreColor = [scene, window] {
                      const QPointF centre(scene->width() / 2, scene->height() / 2);
                      return window->grabWindow().pixelColor(scene->mapToScene(centre).toPoint());
                  };
                  QTRY_VERIFY(TestSupport::near(centreColor(), expected, 8));
              };
        MemoryScene::takeThreeQuestionsAsTheRowSays(*m_kind, parameters, 21, 1000, 2000, showsTheSquare);
    }

private:
    TestSupport::KindEnvironment m_environment;
    Core::Tests::Test *m_kind = nullptr;
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
