// The picture choice as the program shows it: the pack's pictures drawn, an answer picture chosen with
// a click or its letter key, and the scores the three questions make.
#include <QQuickItem>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/questions/question.h"
#include "core/questions/statements_answers_question.h"
#include "core/statements/statement.h"
#include "support/candidate.h"
#include "support/find_item.h"
#include "support/kind_scene_test.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "tests/reasoning/picture_choice/test.h"

using namespace Qt::StringLiterals;
using Tests::Reasoning::PictureChoice::Test;
using TestSupport::QuestionTree;

namespace {

// The place of the right answer, or of the first wrong one.
int placeToChoose(Core::Questions::Question *question, bool right)
{
    // The index is used by the caller both as the number in the name "option%1" and as the digit
    // to press, so this list must be in the order shown on the screen.
    const auto options = QuestionTree::collect<Core::Answers::CheckableAnswer>(question);
    for (qsizetype i = 0; i < options.size(); ++i) {
        if (options[i]->childAnswer()->verified() == right)
            return int(i);
    }
    // Reached when no option has the wanted verdict.
    return -1;
}

} // namespace

class QuestionSceneTest : public TestSupport::KindSceneTest
{
    Q_OBJECT

public:
    // The base class is given the identifier of the kind; the test then works with the kind
    // through m_kind.
    QuestionSceneTest()
        : KindSceneTest(Test::staticUuid())
    { }

private slots:
    void takesThreeQuestions_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("score");
        // Each question is worth one point, so three right answers make 3 and three wrong ones 0.
        QTest::newRow("the pictures that complete the grids") << true << 3;
        QTest::newRow("other pictures") << false << 0;
    }

    // The first two answered with a click, the last with its digit key.
    void takesThreeQuestions()
    {
        QFETCH(bool, right);
        QFETCH(int, score);
        TestSupport::KindRunner runner(*m_kind, 5, QVariantMap {}, 20);
        TestSupport::SceneHost scene({ 700, 800 });
        QVERIFY(scene.show());
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *question = runner.next();
            QQuickItem *item = scene.showQuestion(question);
            QVERIFY(item);
            const auto *asked = dynamic_cast<const Core::Questions::StatementsAnswersQuestion *>(question);
            QQuickItem *picture = TestSupport::findItemShowing(item, asked->statement());
            QVERIFY(picture);
            // Status 1 is Ready for a QML Image. The check is retried because a picture may load
            // in the background, and the painted width compared next means something only once it
            // is loaded.
            QTRY_COMPARE(picture->property("status").toInt(), 1);
            QCOMPARE(picture->property("paintedWidth").toReal(), 360.0);
            const int place = placeToChoose(question, right);
            if (i < 2) {
                clickItem(scene.window.get(), TestSupport::findItem(item, u"option%1"_s.arg(place)));
            } else {
                // Key events go to the item with active focus. The digit keys have consecutive
                // codes, so place 0 is key 1 and place 7 is key 8.
                item->forceActiveFocus();
                QTest::keyClick(scene.window.get(), Qt::Key(Qt::Key_1 + place));
            }
            // Looks at every option and not just the chosen one: choosing must tick that picture
            // and leave the others unticked.
            const auto options = QuestionTree::collect<Core::Answers::CheckableAnswer>(question);
            for (qsizetype option = 0; option < options.size(); ++option)
                QCOMPARE(options[option]->checkState(), option == place ? Qt::Checked : Qt::Unchecked);
            total += TestSupport::Candidate::complete(question).score;
            // Removed before the next question is shown, so one question at a time stands in the
            // scene.
            delete item;
        }
        QCOMPARE(total, score);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
