#pragma once

// What the tests of the verbal kinds check alike: the records a question-bank kind kept, the
// question a bank asked, the options of a single choice, and the variants that cannot share a
// time between timed questions.

#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/textual_answer.h"
#include "core/questions/question.h"
#include "core/tests/question_file_test.h"
#include "core/tests/question_file_test_question.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"

namespace VerbalChecks {

using namespace Qt::StringLiterals;

inline const QString dataDir = u"" TRIVOLA_TEST_DATA_DIR "/tests/verbal/"_s;

inline QStringList idsOf(const std::vector<Core::Tests::QuestionFileTest::Record> &records)
{
    QStringList ids;
    for (const auto &record : records)
        ids.append(record.id);
    return ids;
}

// The bank's question inside its timed wrapper, if any.
inline const Core::Tests::QuestionFileTest::Question *asked(Core::Questions::Question *question)
{
    return dynamic_cast<const Core::Tests::QuestionFileTest::Question *>(
        TestSupport::QuestionTree::innermost(question));
}

// The texts of the options in the order shown, and the one that is right.
struct Options
{
    QStringList texts;
    QString right;
};

inline Options optionsOf(Core::Questions::Question *question)
{
    Options options;
    for (const auto *box : TestSupport::QuestionTree::collect<Core::Answers::CheckableAnswer>(question)) {
        const auto *text = qobject_cast<const Core::Answers::TextualAnswer *>(box->childAnswer());
        options.texts.append(text->text());
        if (text->verified())
            options.right = text->text();
    }
    return options;
}

// Answers rightly (1), wrongly (-1) or not at all (0), then completes: the score of the question. A
// question that offers nothing to answer scores its maximum + 1, which no check expects.
inline TestSupport::Candidate::Result answer(Core::Questions::Question *question, int how)
{
    const bool answered = how > 0 ? TestSupport::Candidate::answerRightly(question)
        : how < 0                 ? TestSupport::Candidate::answerWrongly(question)
                                  : true;
    TestSupport::Candidate::Result result = TestSupport::Candidate::complete(question);
    if (!answered)
        result.score = int(result.maxScore) + 1;
    return result;
}

// Variants whose time cannot be shared between timed questions: the allotted time, the questions
// maximum as the server sends it, and the warning of the refusal.
inline void hostileTimeRows()
{
    QTest::addColumn<QJsonObject>("variant");
    QTest::addColumn<QString>("warning");
    const QString tooShort = u"A timed question of a question bank needs a time of at least 1 ms, not %1"_s;
    const auto variant = [](qint64 allotted, qint64 questions) {
        return QJsonObject { { u"allotted_time_ms"_s, allotted }, { u"questions_maximum"_s, questions } };
    };
    QTest::newRow("no question") << variant(60000, 0)
                                 << u"A timed question of a question bank needs a variant with a questions maximum"_s;
    QTest::newRow("questions -1") << variant(60000, -1) << tooShort.arg(0);
    // Beyond 32 bits, the count does not read as one.
    QTest::newRow("huge questions maximum") << variant(
        60000, 4'000'000'000) << u"A timed question of a question bank needs a variant with a questions maximum"_s;
    QTest::newRow("no time") << variant(0, 10) << tooShort.arg(0);
    QTest::newRow("negative time") << variant(-60000, 10) << tooShort.arg(-6000);
    QTest::newRow("fewer milliseconds than questions") << variant(9, 10) << tooShort.arg(0);
}

// The row's variant makes no question of kind, and says why once.
inline void refusesHostileTime(Core::Tests::Test &kind)
{
    QFETCH(QJsonObject, variant);
    QFETCH(QString, warning);
    TestSupport::KindRunner runner(kind, 5, variant);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QCOMPARE(runner.next(), nullptr);
}

} // namespace VerbalChecks
