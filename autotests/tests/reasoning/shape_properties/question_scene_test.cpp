// Shape properties as the program shows them: the engine's scene with the rule and its progress, the
// shape painted by the shapes provider, then X and N answered by the keyboard or a click, and the
// scores of three questions on the test clock.
#include <chrono>

#include <QQuickItem>
#include <QUrl>
#include <QSignalSpy>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "misc/shapes_image_provider.h"
#include "support/find_item.h"
#include "support/kind_scene_test.h"
#include "support/kind_runner.h"
#include "support/manual_clock.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "tests/reasoning/shape_properties/question.h"
#include "tests/reasoning/shape_properties/rule.h"
#include "tests/reasoning/shape_properties/test.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Tests::Reasoning::ShapeProperties::Question;
using Tests::Reasoning::ShapeProperties::Test;

namespace {

// The visible picture of the shape, depth first; null without one.
QQuickItem *shownShape(QQuickItem *root, const QUrl &source)
{
    for (QQuickItem *child : root->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->property("source").toUrl() == source)
            return child;
        if (QQuickItem *found = shownShape(child, source))
            return found;
    }
    return nullptr;
}

} // namespace

class QuestionSceneTest : public TestSupport::KindSceneTest
{
    Q_OBJECT

public:
    QuestionSceneTest()
        : KindSceneTest(Test::staticUuid())
    { }

private slots:
    // The first answered right by its key once the rule and the shape are gone, the second right by a
    // click, the third wrong by its key; each at once.
    void takesThreeQuestions()
    {
        TestSupport::ManualClock clock;
        TestSupport::KindRunner runner(*m_kind, 31, QVariantMap {}, 3);
        TestSupport::SceneHost scene({ 640, 400 });
        // The engine owns the provider.
        scene.engine.addImageProvider(u"shapes"_s, new Misc::ShapesImageProvider);
        QVERIFY(scene.show());
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *wrapper = runner.next();
            auto *question = dynamic_cast<Question *>(wrapper->innerQuestion());
            QVERIFY(question);
            QQuickItem *item = scene.showQuestion(question);
            QVERIFY(item);
            QSignalSpy timeout(wrapper, &Core::Base::TimeableVisualizable::timeout);
            wrapper->start();
            const QUrl shapeUrl = Tests::Reasoning::ShapeProperties::shapeImageUrl(question->shape());
            const QString instruction = question->rule()->instruction();
            if (i == 0) {
                QVERIFY(TestSupport::findShownText(item, instruction));
                QVERIFY(!shownShape(item, shapeUrl));
                clock.advance(std::chrono::milliseconds(Question::instructionTime));
                QTRY_VERIFY(shownShape(item, shapeUrl));
                QVERIFY(!TestSupport::findShownText(item, instruction));
            } else {
                // The first two are answered right.
                QVERIFY(!TestSupport::findShownText(item, instruction));
                QVERIFY(TestSupport::findShownText(item, u"Last question: right"_s));
            }
            QQuickItem *shape = shownShape(item, shapeUrl);
            QVERIFY(shape);
            QCOMPARE(shape->property("status").toInt(), 1);
            QVERIFY(!TestSupport::findItemShowing(item, question->xAnswer())->isVisible());
            clock.advance(std::chrono::milliseconds(Question::flashTime));
            QTRY_VERIFY(question->answerVisible());
            QTRY_VERIFY(!shownShape(item, shapeUrl));
            const bool x = question->xAnswer()->childAnswer()->verified();
            const bool pressX = i < 2 ? x : !x;
            if (i == 1) {
                QQuickItem *choice
                    = TestSupport::findItemShowing(item, pressX ? question->xAnswer() : question->nAnswer());
                QTRY_VERIFY(choice && choice->isVisible());
                clickItem(scene.window.get(), choice);
            } else {
                QTest::keyClick(scene.window.get(), pressX ? Qt::Key_X : Qt::Key_N);
            }
            QCOMPARE((pressX ? question->xAnswer() : question->nAnswer())->checkState(), Qt::Checked);
            QTRY_COMPARE(timeout.count(), 1);
            wrapper->complete();
            // The correction shows the shape again above the answers.
            QTRY_VERIFY(shownShape(item, shapeUrl));
            total += wrapper->score();
            delete item;
        }
        QCOMPARE(total, 2 * int(Test::answerTime));
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
