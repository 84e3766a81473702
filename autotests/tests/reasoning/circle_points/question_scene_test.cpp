// The circle points as the program shows them: the two panels of the pack's scene, a letter chosen
// with a click or its key, and the scores the three questions make.
#include <QQuickItem>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/textual_answer.h"
#include "core/questions/question.h"
#include "support/candidate.h"
#include "support/find_item.h"
#include "support/kind_scene_test.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "tests/reasoning/circle_points/test.h"

using namespace Qt::StringLiterals;
using Tests::Reasoning::CirclePoints::Test;
using TestSupport::QuestionTree;

namespace {

// The right letter, or the first wrong one.
QString letterToChoose(Core::Questions::Question *question, bool right)
{
    // Goes by the verified flag of the answer inside the option, so it does not matter what is
    // checked at the moment.
    for (const auto *option : QuestionTree::collect<Core::Answers::CheckableAnswer>(question)) {
        if (option->childAnswer()->verified() == right)
            return qobject_cast<const Core::Answers::TextualAnswer *>(option->childAnswer())->text();
    }
    // Callers read the first character of the result, so they need a question that has a matching
    // letter. Four reference points give one right letter and three wrong ones.
    return {};
}

} // namespace

// Runs whole questions through a real window, so that drawing, mouse, keyboard and scoring are
// tested together.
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
        // One point for each right letter adds up to 3 over the three questions, and wrong letters
        // add nothing.
        QTest::newRow("the standing point's letter") << true << 3;
        QTest::newRow("other letters") << false << 0;
    }

    // The first two answered with a click, the last with its letter key.
    void takesThreeQuestions()
    {
        QFETCH(bool, right);
        QFETCH(int, score);
        // The wide rotation range keeps the search panel turned in these questions, by at least 30
        // degrees.
        const QVariantMap parameters { { u"reference_point_count"_s, 4 }, { u"spurious_point_count"_s, 3 },
            { u"reference_circle_count"_s, 8 }, { u"spurious_circle_count"_s, 3 }, { u"close_colors"_s, false },
            { u"rotation_range"_s, u"30;330"_s } };
        TestSupport::KindRunner runner(*m_kind, 21, parameters, 3);
        TestSupport::SceneHost scene({ 900, 600 });
        QVERIFY(scene.show());
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *question = runner.next();
            QQuickItem *item = scene.showQuestion(question);
            QVERIFY(item);
            for (const QString &panel : { u"statement0"_s, u"statement1"_s }) {
                const QQuickItem *drawn = TestSupport::findItem(item, panel);
                QVERIFY(drawn);
                // The drawn size must equal the 350 by 350 area in which the circles are placed,
                // or the panels would be scaled.
                QCOMPARE(drawn->size(), QSizeF(350, 350));
            }
            const QString letter = letterToChoose(question, right);
            if (i < 2) {
                // Option items are numbered from 0 in letter order, so "C" is 2 places after "A"
                // and is found as "option2".
                clickItem(
                    scene.window.get(), TestSupport::findItem(item, u"option%1"_s.arg(letter.at(0).unicode() - u'A')));
            } else {
                // Key events go to the item with active focus, so the scene must take it before
                // the key is sent.
                item->forceActiveFocus();
                // Qt's letter key codes are consecutive, so the same offset from "A" gives the
                // key.
                QTest::keyClick(scene.window.get(), Qt::Key(Qt::Key_A + (letter.at(0).unicode() - u'A')));
            }
            // Checks every option and not just the chosen one: a choice by click or key must leave
            // the others unchecked.
            const auto options = QuestionTree::collect<Core::Answers::CheckableAnswer>(question);
            for (const auto *option : options) {
                const bool chosen
                    = qobject_cast<const Core::Answers::TextualAnswer *>(option->childAnswer())->text() == letter;
                QCOMPARE(option->checkState(), chosen ? Qt::Checked : Qt::Unchecked);
            }
            // The score is taken after the check states are compared, because completing ends the
            // question.
            total += TestSupport::Candidate::complete(question).score;
            // The item goes before the next question is shown, so its options cannot be found or
            // clicked by mistake.
            delete item;
        }
        QCOMPARE(total, score);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
