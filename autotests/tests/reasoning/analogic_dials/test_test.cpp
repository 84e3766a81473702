/*
 * Checks the content of the generated questions without a scene. A KindRunner makes a question
 * from a seed, panelOf() lays its statements and answer groups side by side, and the readings of
 * the gauges are then compared with the options offered for each quantity. Many seeds are run,
 * partly to see that the rules hold and partly to see that every variation does occur. The scoring
 * tests answer through TestSupport::Candidate and then spoil a single group.
 */
#include "tests/reasoning/analogic_dials/test.h"

#include <set>

#include <QLocale>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/questions/statements_answers_question.h"
#include "core/statements/composite_statement.h"
#include "models/test_variant.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/unexpected_warnings.h"
#include "tests/reasoning/analogic_dials/statement.h"
#include "tests/reasoning/gauges/gauge.h"
#include "tests/reasoning/unread_variants.h"

using namespace Qt::StringLiterals;
using Core::Answers::CheckableAnswer;
using Core::Answers::CompositeAnswer;
using Tests::Reasoning::AnalogicDials::Statement;
using Tests::Reasoning::AnalogicDials::Test;
using TestSupport::KindRunner;
namespace Gauges = Tests::Reasoning::Gauges;

namespace {

// Pointers into the tree of one question. Nothing is owned, so a panel is of use only as long as
// its question lives.
struct Panel
{
    Core::Questions::StatementsAnswersQuestion *question = nullptr;
    QList<Statement *> statements;
    QList<CompositeAnswer *> groups;
};

// Statements and groups keep the order in which the question holds them. It must be a
// StatementsAnswersQuestion with composite statement and answer, as the casts are used unchecked.
Panel panelOf(Core::Questions::Question *question)
{
    Panel panel;
    panel.question = qobject_cast<Core::Questions::StatementsAnswersQuestion *>(question);
    const auto *statement = qobject_cast<Core::Statements::CompositeStatement *>(panel.question->statement());
    for (auto *gauge : statement->statements())
        panel.statements.append(dynamic_cast<Statement *>(gauge));
    for (auto *group : qobject_cast<CompositeAnswer *>(panel.question->answer())->answers())
        panel.groups.append(qobject_cast<CompositeAnswer *>(group));
    return panel;
}

// An option is a box around a text, so the text has to be taken from its child.
QString textOf(const Core::Answers::Answer *option)
{
    const auto *box = qobject_cast<const CheckableAnswer *>(option);
    return qobject_cast<const Core::Answers::TextualAnswer *>(box->childAnswer())->text();
}

// Asks the child and not the box, so the result tells which option is the true one before anything
// is ticked.
bool rightOption(const Core::Answers::Answer *option)
{
    return qobject_cast<const CheckableAnswer *>(option)->childAnswer()->verified();
}

// The readings that the panel shows, by quantity, with the gauge of each.
std::map<int, std::pair<const Gauges::Gauge *, int>> shownReadings(const Panel &panel)
{
    // Keyed by quantity because a gauge can show more than one: eight gauges carry the ten
    // quantities. The gauge is kept with the value since it is needed to format it.
    std::map<int, std::pair<const Gauges::Gauge *, int>> shown;
    for (const Statement *statement : panel.statements)
        for (const auto &[quantity, value] : statement->readings())
            shown[quantity] = { &statement->gauge(), value };
    return shown;
}

// The label of a group of "0" says that nothing is to be ticked.
QString emptyGroupLabel(const QString &name)
{
    return u"%1 (leave empty)"_s.arg(name);
}

// Finds the number of a quantity from the label of its group, in the plain form or with the note
// to leave it empty; -1 if the label fits none of the ten.
int quantityNamed(const QString &label)
{
    for (int quantity = 0; quantity < 10; ++quantity)
        if (Gauges::compactName(quantity) == label || emptyGroupLabel(Gauges::compactName(quantity)) == label)
            return quantity;
    return -1;
}

} // namespace

class AnalogicDialsTest : public QObject
{
    Q_OBJECT

private slots:
    // Readings are compared as text, so the locale is fixed and does not depend on the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // The eight gauges once each, four to a row, and eight of the ten quantities to read: each among
    // six values, its true one once, or six "0" for the up to three left without their value.
    void asksEightQuantitiesOfTheEightGauges()
    {
        Test kind;
        // Both sets gather over all the seeds. They are for the checks after the loop, which no
        // single question could satisfy.
        std::set<int> emptiedCounts;
        std::set<int> leftOut;
        for (quint64 seed = 1; seed <= 60; ++seed) {
            KindRunner runner(kind, seed, QVariantMap {}, 1);
            const Panel panel = panelOf(runner.next());
            QVERIFY(panel.question->userCanGoToNext());
            const auto *statement = qobject_cast<Core::Statements::CompositeStatement *>(panel.question->statement());
            QCOMPARE(statement->landscapeMaximumColumns, 4);
            QCOMPARE(statement->landscapeFlow, 0);
            std::set<const Gauges::Gauge *> shownGauges;
            for (const Statement *gauge : panel.statements) {
                shownGauges.insert(&gauge->gauge());
                for (const auto &[quantity, value] : gauge->readings()) {
                    QVERIFY(value >= gauge->gauge().minimums().at(quantity));
                    QVERIFY(value <= gauge->gauge().maximums().at(quantity));
                }
            }
            // The set holds addresses, so eight entries mean eight different gauges.
            QCOMPARE(shownGauges.size(), std::size_t(8));
            const auto shown = shownReadings(panel);
            QCOMPARE(panel.groups.size(), Test::askedQuantities);
            std::set<int> asked;
            int emptied = 0;
            for (const CompositeAnswer *group : panel.groups) {
                QCOMPARE(group->selectionPolicy(), CompositeAnswer::SingleChoice);
                QCOMPARE(group->answers().size(), Test::choices);
                const int quantity = quantityNamed(group->label);
                QVERIFY2(quantity >= 0, qPrintable(group->label));
                asked.insert(quantity);
                QStringList texts;
                // The right options are counted first, as the count alone tells the two kinds of
                // group apart: 0 for one without its value, 1 for a normal one.
                int right = 0;
                for (const auto *option : group->answers()) {
                    texts.append(textOf(option));
                    right += rightOption(option) ? 1 : 0;
                }
                if (right == 0) {
                    // The true reading must not be among the options here, so all six texts are
                    // "0" and the label must carry the note.
                    QCOMPARE(texts, QStringList(Test::choices, u"0"_s));
                    QCOMPARE(group->label, emptyGroupLabel(Gauges::compactName(quantity)));
                    ++emptied;
                    continue;
                }
                QCOMPARE(right, 1);
                // at() throws if no gauge shows the quantity, so a question about something that
                // cannot be read does not pass.
                const auto &[gauge, value] = shown.at(quantity);
                const QString truth = gauge->format({ quantity, value });
                // No wrong option may read like the true one, or a candidate could tick the right
                // text and still lose the point.
                QCOMPARE(texts.count(truth), 1);
                for (const auto *option : group->answers())
                    QCOMPARE(rightOption(option), textOf(option) == truth);
                // Five different wrong readings; only two wrong times of one minute may read alike.
                if (quantity != Gauges::Clock)
                    QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), Test::choices);
            }
            // As there are eight groups, eight different quantities mean that none is asked twice.
            QCOMPARE(asked.size(), std::size_t(8));
            for (int quantity = 0; quantity < 10; ++quantity)
                if (!asked.contains(quantity))
                    leftOut.insert(quantity);
            QVERIFY(emptied <= 3);
            emptiedCounts.insert(emptied);
        }
        // Every number of emptied groups from none to three must turn up within the 60 seeds.
        QCOMPARE(emptiedCounts, (std::set<int> { 0, 1, 2, 3 }));
        // Each of the ten quantities must be left out at least once, so none is always asked.
        QCOMPARE(leftOut.size(), std::size_t(10));
    }

    // The gauges in a new order each time, drawn in the order of the table before the shuffle: the
    // first gauge drawn is the speed gauge, with the first draw of the seed.
    void drawsTheSpeedFirst()
    {
        Test kind;
        std::set<const Gauges::Gauge *> firstShown;
        for (quint64 seed = 1; seed <= 30; ++seed) {
            KindRunner runner(kind, seed, QVariantMap {}, 1);
            // A second source with the same seed gives the same numbers, so its first draw
            // foretells the first draw of the kind. One draw more before the speed, the shuffle
            // for instance, would break the comparison.
            Core::Tests::RandomSource twin(seed);
            const Panel panel = panelOf(runner.next());
            // The place of the speed gauge is unknown after the shuffle, so it is recognised by
            // its address.
            for (const Statement *statement : panel.statements)
                if (&statement->gauge() == Gauges::gauges()[0])
                    QCOMPARE(statement->readings().at(Gauges::Speed), twin.uniformInt(0, 240));
            firstShown.insert(&panel.statements.constFirst()->gauge());
        }
        // More than three different gauges must have stood first in the 30 panels, or the order
        // would hardly be shuffled.
        QVERIFY(firstShown.size() > 3);
    }

    void scoresTheRightValuesTickedAlone()
    {
        Test kind;
        KindRunner runner(kind, 5, QVariantMap {}, 4);
        const auto questions = runner.next(4);
        QVERIFY(TestSupport::Candidate::answerRightly(questions[0]));
        QCOMPARE(TestSupport::Candidate::complete(questions[0]).score, 1);
        // Completing the same question a second time must give the same result; the best is one
        // point for the whole panel.
        QCOMPARE(TestSupport::Candidate::complete(questions[0]).maxScore, 1u);
        QVERIFY(TestSupport::Candidate::answerWrongly(questions[1]));
        QCOMPARE(TestSupport::Candidate::complete(questions[1]).score, 0);
        // One group left empty, or a "0" group ticked, loses the question.
        for (int i : { 2, 3 }) {
            // Each starts from a full right answer, so the single change below is all that can
            // cost the point.
            QVERIFY(TestSupport::Candidate::answerRightly(questions[i]));
            const Panel panel = panelOf(questions[i]);
            // Question 2 is changed in its first group and question 3 in its last, so both ends of
            // the panel are covered.
            auto *option = qobject_cast<CheckableAnswer *>(panel.groups[i == 2 ? 0 : 7]->answers()[0]);
            // Whatever the group holds, the flip makes it wrong: a ticked true value leaves it
            // empty, and an unticked option is either a wrong value, which replaces the true one,
            // or a "0" that should have stayed empty.
            option->setCheckState(option->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            QCOMPARE(TestSupport::Candidate::complete(questions[i]).score, 0);
        }
    }

    // The kind reads no parameter: nothing the server or the user sends can stop it.
    void ignoresWhatTheVariantSays_data() { ReasoningChecks::addUnreadVariantRows(); }

    // The rows and the comparison come from the checks shared by the reasoning kinds; only the
    // kind is chosen here.
    void ignoresWhatTheVariantSays()
    {
        Test kind;
        ReasoningChecks::compareUnderTheUnreadVariant(kind);
    }
};

QTEST_MAIN(AnalogicDialsTest)
#include "test_test.moc"
