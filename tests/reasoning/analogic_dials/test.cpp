/*
 * Makes a question from a panel of gauges and groups of printed values. Readings are drawn gauge
 * by gauge, and each reading yields one group holding its true value among wrong ones. The groups
 * are then shuffled, cut down to the number asked, and up to three of them are replaced by groups
 * of zeros. Until the final answer is built the groups are raw pointers in a list, so whatever
 * leaves that list must be deleted by hand.
 */
#include "tests/reasoning/analogic_dials/test.h"

#include <algorithm>

#include <QCoreApplication>

#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/design_feed.h"
#include "core/statements/composite_statement.h"
#include "core/questions/statements_answers_question.h"
#include "core/tests/random_source.h"
#include "tests/reasoning/analogic_dials/statement.h"
#include "tests/reasoning/gauges/gauge.h"

using namespace Qt::StringLiterals;
using Core::Answers::Answer;
using Core::Answers::CompositeAnswer;
using Core::Answers::TextualAnswer;
using Tests::Reasoning::Gauges::Reading;

namespace Tests::Reasoning::AnalogicDials {

namespace {

CompositeAnswer *group(const QList<Answer *> &answers, const QString &label)
{
    // Single choice applies inside a group; the answer built in generate() joins the groups as
    // multiple choice, so that each row is ticked on its own.
    auto *made
        = new CompositeAnswer(CompositeAnswer::wrapInCheckableAnswers, answers, CompositeAnswer::SingleChoice, 0);
    made->label = label;
    return made;
}

// The true value among five distinct wrong ones, in an order decided by the shuffle alone.
CompositeAnswer *options(const Gauges::Gauge &gauge, const Reading &truth, Core::Tests::RandomSource &random)
{
    // Candidates are compared as readings, not as printed texts. The loop ends only when
    // wrongValue() has given five different ones, so a gauge needs at least that many.
    std::vector<Reading> wrong;
    while (wrong.size() < Test::choices - 1) {
        const Reading reading = gauge.wrongValue(random, truth);
        if (std::find(wrong.begin(), wrong.end(), reading) == wrong.end())
            wrong.push_back(reading);
    }
    QList<Answer *> answers { new TextualAnswer(gauge.format(truth), true) };
    for (const Reading &reading : wrong)
        answers.append(new TextualAnswer(gauge.format(reading), false));
    random.shuffle(answers);
    return group(answers, Gauges::compactName(truth.quantity));
}

// A group where nothing is to be ticked; its label tells the candidate so, since six "0" would
// otherwise read as a riddle.
CompositeAnswer *zeros(const QString &label)
{
    QList<Answer *> answers;
    for (int i = 0; i < Test::choices; ++i)
        answers.append(new TextualAnswer(u"0"_s, false));
    return group(
        answers, QCoreApplication::translate("QObject", "%1 (leave empty)", "a row of the analogue dials").arg(label));
}

} // namespace

Core::Questions::Question *Test::generate(
    const Models::TestVariant *, Core::Tests::RandomSource &random, const std::vector<Core::Questions::Question *> &)
{
    QList<Core::Statements::Statement *> statements;
    QList<CompositeAnswer *> groups;
    for (const Gauges::Gauge *gauge : Gauges::gauges()) {
        // The groups are made from the readings before these are moved into the statement, so the
        // panel and the true answers agree.
        Gauges::Readings readings = gauge->randomValues(random);
        for (const auto &[quantity, value] : readings)
            groups.append(options(*gauge, { quantity, value }, random));
        statements.append(new Statement(*gauge, std::move(readings)));
    }
    random.shuffle(statements);
    const double spacing = Core::DesignFeed::mediumSpacing();
    auto *panel = new Core::Statements::CompositeStatement(statements, spacing);
    panel->landscapeFlow = 0;
    panel->portraitFlow = 0;
    panel->landscapeMaximumColumns = 4;
    panel->portraitMaximumColumns = 4;

    random.shuffle(groups);
    // Resizing alone would drop the pointers and leak the groups, so those beyond the asked ones
    // are deleted first.
    qDeleteAll(groups.begin() + askedQuantities, groups.end());
    groups.resize(askedQuantities);
    // Up to three groups, each with even odds, whose quantity the panel reads but whose values are all
    // wrong.
    const int emptied = int(random() >> 62);
    // Indices of the groups not yet emptied, one for each asked quantity. takeAt() removes what it
    // returns, so no group is emptied twice: drawing 3 and then 3 again empties groups 3 and 4.
    QList<int> kept { 0, 1, 2, 3, 4, 5, 6, 7 };
    for (int i = 0; i < emptied; ++i) {
        const int index = kept.takeAt(random.uniformInt(0, int(kept.size()) - 1));
        // Copied before the delete, since the label belongs to the group being replaced.
        const QString label = groups[index]->label;
        delete groups[index];
        groups[index] = zeros(label);
    }
    auto *answer
        = new CompositeAnswer(QList<Answer *>(groups.begin(), groups.end()), CompositeAnswer::MultipleChoice, spacing);
    answer->landscapeFlow = 0;
    answer->portraitFlow = 0;
    answer->portraitMaximumColumns = 4;
    auto *question = new Core::Questions::StatementsAnswersQuestion(panel, answer);
    question->allowGoingToNext();
    return question;
}

} // namespace Tests::Reasoning::AnalogicDials
