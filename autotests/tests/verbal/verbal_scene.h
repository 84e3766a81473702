#pragma once

// A verbal kind as the program shows it: three of its questions in the pack's scene one after the
// other, each answered with a click on an option, its digit key, or the answer typed into the field,
// and the score they make once completed.

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/input_answer.h"
#include "core/answers/textual_answer.h"
#include "core/questions/question.h"
#include "core/statements/textual_statement.h"
#include "support/candidate.h"
#include "support/find_item.h"
#include "support/kind_environment.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/scene_click.h"
#include "support/scene_host.h"

namespace VerbalScene {

using namespace Qt::StringLiterals;

// The table of how the three questions are answered and what they score together, from the score
// of one right and of one wrong answer.
inline void answerRows(int rightScore, int wrongScore)
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("withKeys");
    QTest::addColumn<int>("score");
    QTest::newRow("right, by clicks") << true << false << 3 * rightScore;
    QTest::newRow("wrong, by clicks") << false << false << 3 * wrongScore;
    QTest::newRow("right, by keys") << true << true << 3 * rightScore;
}

// Answers the question on screen: the right option or the first wrong one, clicked or keyed; or the
// right answer or a wrong one typed. False when the scene did not take it.
inline bool answerOnScreen(
    QQuickWindow *window, QQuickItem *item, Core::Questions::Question *question, bool right, bool withKeys)
{
    const auto inputs = TestSupport::QuestionTree::collect<Core::Answers::InputAnswer>(question);
    if (!inputs.isEmpty()) {
        clickItem(window, TestSupport::findItem(item, u"answerField"_s));
        // The answers of the pack are written in ASCII, as a key click types it.
        const QString typed = right ? inputs[0]->trueAnswers().constFirst() : u"zz"_s;
        for (const QChar c : typed)
            QTest::keyClick(window, c.toLatin1());
        return inputs[0]->verified() == right;
    }
    const auto boxes = TestSupport::QuestionTree::collect<Core::Answers::CheckableAnswer>(question);
    qsizetype option = -1;
    for (qsizetype i = 0; i < boxes.size() && option < 0; ++i) {
        if (boxes[i]->childAnswer()->verified() == right)
            option = i;
    }
    if (option < 0)
        return false;
    if (withKeys) {
        // Keys reach the scene's focused item; the window need not be the active one, which a test
        // running beside this one on the same display could take at any time.
        item->forceActiveFocus();
        waitForLayout(window);
        QTest::keyClick(window, Qt::Key(Qt::Key_1 + option));
    } else {
        clickItem(window, TestSupport::findItem(item, u"option%1"_s.arg(option)));
    }
    return boxes[option]->checkState() == Qt::Checked;
}

// The texts of the question's statements, which the scene shows first.
inline QStringList statementTexts(Core::Questions::Question *question)
{
    QStringList texts;
    for (const auto *text : TestSupport::QuestionTree::collect<Core::Statements::TextualStatement>(question))
        texts.append(text->text());
    return texts;
}

// Takes three questions of the runner's kind through the scene and returns their total score; -1
// when a check failed.
inline int takeThreeQuestions(TestSupport::KindRunner &runner, bool right, bool withKeys)
{
    TestSupport::SceneHost scene({ 840, 700 });
    if (!scene.show())
        return -1;
    int total = 0;
    for (int i = 0; i < 3; ++i) {
        Core::Questions::Question *question = runner.next();
        QQuickItem *item = scene.showQuestion(TestSupport::QuestionTree::innermost(question));
        if (!item)
            return -1;
        const QStringList texts = statementTexts(question);
        // The first text shown is the question's wording.
        if (texts.isEmpty() || !TestSupport::findShownText(item, texts.constFirst()))
            return -1;
        if (!answerOnScreen(scene.window.get(), item, question, right, withKeys) || QTest::currentTestFailed())
            return -1;
        total += TestSupport::Candidate::complete(question).score;
        delete item;
    }
    return total;
}

} // namespace VerbalScene
