#pragma once

// What the memory kinds' tests check of every sequence question: the items shown in turn with their
// times and fades, the answer after them with its own, and the refusal of a variant out of range.

#include <QRegularExpression>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/answers/timed_answer.h"
#include "core/statements/sequential_timed_statement.h"
#include "core/statements/timed_statement.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "tests/attention/common/sequence_question.h"

namespace MemoryChecks {

using namespace Qt::StringLiterals;

// The fades of an item shown for durationMs: in over 256 ms, out over the last 256 ms.
inline void compareFades(const Core::Base::Visualizable *timed, qint64 durationMs)
{
    QCOMPARE(timed->fadeInAnimationDuration(), 256);
    QCOMPARE(timed->fadeOutAnimationStartDelay(), int(std::max<qint64>(durationMs - 256, 0)));
    QCOMPARE(timed->fadeOutAnimationDuration(), 256);
}

// The items shown in turn, one timed phase each, with the texts the scene shows.
inline void compareShown(
    const Tests::Attention::SequenceQuestion *question, const QStringList &texts, qint64 durationMs)
{
    QVERIFY(question->sequence());
    QCOMPARE(question->shownTexts(), texts);
    const auto &phases = question->sequence()->statements();
    QCOMPARE(phases.size(), std::size_t(texts.size()));
    for (Core::Statements::Statement *phase : phases) {
        const auto *timed = dynamic_cast<const Core::Statements::TimedStatement *>(phase);
        QVERIFY(timed);
        QCOMPARE(timed->allottedTime(), durationMs);
        compareFades(timed, durationMs);
    }
    QCOMPARE(question->sequentialDisplay(), 1);
}

// "Yes" then "No", single choice, each a box that stays ticked, in an answer timed answerMs.
inline void compareYesNo(const Tests::Attention::SequenceQuestion *question, bool yesIsRight, qint64 answerMs)
{
    const auto *timed = dynamic_cast<const Core::Answers::TimedAnswer *>(question->answer());
    QVERIFY(timed);
    QCOMPARE(timed->allottedTime(), answerMs);
    compareFades(timed, answerMs);
    const auto *choice = qobject_cast<const Core::Answers::CompositeAnswer *>(timed->childAnswer());
    QVERIFY(choice);
    QCOMPARE(question->choice(), choice);
    QCOMPARE(choice->selectionPolicy(), Core::Answers::CompositeAnswer::SingleChoice);
    QCOMPARE(choice->answers().size(), 2);
    const QStringList texts { u"Yes"_s, u"No"_s };
    for (int i = 0; i < 2; ++i) {
        const auto *box = qobject_cast<const Core::Answers::CheckableAnswer *>(choice->answers()[i]);
        QVERIFY(box && box->noUncheck);
        const auto *option = qobject_cast<const Core::Answers::TextualAnswer *>(box->childAnswer());
        QCOMPARE(option->text(), texts[i]);
        QCOMPARE(option->verified(), (i == 0) == yesIsRight);
    }
    QCOMPARE(question->sizingPolicy(), Core::Questions::Question::Fit);
}

// The rows of a scoring table: "answer" 1 rightly, -1 wrongly, 0 not at all, and the "score" each
// gives: 1 for the right answer only.
inline void addScoreRows()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("score");
    QTest::newRow("right") << 1 << 1;
    QTest::newRow("wrong") << -1 << 0;
    QTest::newRow("none") << 0 << 0;
}

// Answers as a row of a table says (1 rightly, -1 wrongly, 0 not at all), completes the question and
// reads its score; a row that cannot be answered so fails.
inline TestSupport::Candidate::Result answeredAs(Core::Questions::Question *question, int answer)
{
    using TestSupport::Candidate;
    if (answer > 0 && !Candidate::answerRightly(question))
        QTest::qFail("nothing to answer rightly", __FILE__, __LINE__);
    if (answer < 0 && !Candidate::answerWrongly(question))
        QTest::qFail("nothing to answer wrongly", __FILE__, __LINE__);
    return Candidate::complete(question);
}

// A hostile variant: the kind logs why, once however often it is asked, and makes no question.
inline void expectRefusal(Core::Tests::Test &kind, const QVariantMap &parameters, const QString &reason)
{
    TestSupport::KindRunner runner(kind, 3, parameters, 10);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(reason));
    QCOMPARE(runner.next(), nullptr);
}

} // namespace MemoryChecks
