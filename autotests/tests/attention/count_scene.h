#pragma once

#include <QQuickItem>
#include <QTest>

#include "core/answers/input_answer.h"
#include "support/find_item.h"
#include "support/kind_runner.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "tests/attention/common/count_question.h"

namespace CountingChecks {

// Three questions of runner in the kind's scene, each count typed on the keyboard into the field once
// clicked: the right count, or one more when wrong. The scores added up, or -1 when the scene could
// not be shown or did not take the keys; check looks at each question's item once it is started.
template <typename Question, typename Check>
int takeThreeQuestions(TestSupport::KindRunner &runner, bool right, Check check)
{
    using namespace Qt::StringLiterals;
    TestSupport::SceneHost scene({ 1100, 900 });
    if (!scene.show())
        return -1;
    int total = 0;
    for (int i = 0; i < 3; ++i) {
        auto *question = dynamic_cast<Question *>(runner.next());
        QQuickItem *item = scene.showQuestion(question);
        if (!item)
            return -1;
        question->start();
        check(question, item);
        clickItem(scene.window.get(), TestSupport::findItem(item, u"answerField"_s));
        const QString typed = QString::number(question->expectedCount() + (right ? 0 : 1));
        for (const QChar key : typed)
            QTest::keyClick(scene.window.get(), key.toLatin1());
        if (question->input()->userInput() != typed)
            return -1;
        question->complete();
        total += question->score();
        delete item;
    }
    return total;
}

} // namespace CountingChecks
