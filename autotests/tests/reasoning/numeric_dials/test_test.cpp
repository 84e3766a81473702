/*
 * Checks the question kind that shows a triangle of dials and asks which sentences about them are
 * true. Seeded questions are opened up by shownOf, and readBack judges a sentence from its English
 * text and the dials' data alone, so that verdict does not lean on the Sentence code being tested.
 * A second random source with the same seed replays the draws in the same order. Panels built by
 * hand with known values then pin down the relations, the wording and the scene items. Other tests
 * tick the boxes and compare the score.
 */
#include "tests/reasoning/numeric_dials/test.h"

#include <memory>
#include <set>

#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/questions/statements_answers_question.h"
#include "core/tests/random_source.h"
#include "models/test_variant.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/unexpected_warnings.h"
#include "tests/reasoning/numeric_dials/dial.h"
#include "tests/reasoning/numeric_dials/dial_item.h"
#include "tests/reasoning/numeric_dials/sentence.h"
#include "tests/reasoning/numeric_dials/statement.h"
#include "tests/reasoning/unread_variants.h"

using namespace Qt::StringLiterals;
using namespace Tests::Reasoning::NumericDials;
using Core::Answers::CheckableAnswer;
using TestSupport::KindRunner;

namespace {

// In each point x is the row, counted from the top, and y the half-column, so the rows hold one,
// two and three dials. The list is sorted by row, then by column: the first test compares sorted
// positions with it, and panel() uses the index in it as the dial's kind.
const QList<QPoint> places { { 0, 2 }, { 1, 1 }, { 1, 3 }, { 2, 0 }, { 2, 2 }, { 2, 4 } };

// The parts of one question that the tests look at. The pointers are borrowed from the question,
// so a Shown is usable only as long as that question lives.
struct Shown
{
    Core::Questions::StatementsAnswersQuestion *question = nullptr;
    Statement *statement = nullptr;
    QList<CheckableAnswer *> sentences;
};

// Needs a real question of this kind: the results of the casts to the question and to its
// composite answer are used at once, without a null check.
Shown shownOf(Core::Questions::Question *question)
{
    Shown shown;
    shown.question = qobject_cast<Core::Questions::StatementsAnswersQuestion *>(question);
    shown.statement = qobject_cast<Statement *>(shown.question->statement());
    for (auto *answer : qobject_cast<Core::Answers::CompositeAnswer *>(shown.question->answer())->answers())
        shown.sentences.append(qobject_cast<CheckableAnswer *>(answer));
    return shown;
}

// The wording belongs to the box's child answer, which must be a TextualAnswer.
QString textOf(const CheckableAnswer *box)
{
    return qobject_cast<const Core::Answers::TextualAnswer *>(box->childAnswer())->text();
}

// Reads a sentence back from its text alone and tells whether it holds on the panel; nothing when the
// text is not a sentence about two of its dials.
std::optional<bool> readBack(const QString &text, const Statement &statement)
{
    // Compiled once, as it is static. The groups are the prefix, the first name, is or isn't, the
    // relation and the second name. "Fuel isn't to the left of speed" gives an empty prefix,
    // "Fuel", "isn't", "to the left of" and "speed". The anchors refuse any text before or after
    // the sentence.
    static const QRegularExpression pattern(
        u"^(The level of )?(\\w+) (is|isn't) (greater than|equal to|to the left of|above|lower than|different from|"
        "to the right of|below) (\\w+)$"_s);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // The case is ignored because a sentence about places opens with the name, as in "Fuel is",
    // while gaugeName gives "fuel". A name that no dial of the panel bears gives null.
    const auto dialNamed = [&statement](const QString &name) -> const Dial * {
        for (const Dial *dial : statement.dials())
            if (gaugeName(dial->kind).compare(name, Qt::CaseInsensitive) == 0)
                return dial;
        return nullptr;
    };
    const Dial *x = dialNamed(match.captured(2));
    const Dial *y = dialNamed(match.captured(5));
    const QString relation = match.captured(4);
    const bool aboutValues = !match.captured(1).isEmpty();
    // The four relations of values go with the prefix "The level of", the four of places go
    // without it.
    const bool valueRelation
        = QStringList { u"greater than"_s, u"equal to"_s, u"lower than"_s, u"different from"_s }.contains(relation);
    // Refuses a gauge that is not on the panel, a dial compared with itself, and a prefix that
    // does not suit the relation, such as "Speed is greater than fuel".
    if (!x || !y || x == y || aboutValues != valueRelation)
        return std::nullopt;
    // Left and right compare y, the column; above and below compare x, the row, which grows
    // downwards. The pattern lets through no other relation, so the final else can only be
    // "below".
    bool holds = false;
    if (relation == u"greater than"_s)
        holds = x->value > y->value;
    else if (relation == u"equal to"_s)
        holds = x->value == y->value;
    else if (relation == u"lower than"_s)
        holds = x->value < y->value;
    else if (relation == u"different from"_s)
        holds = x->value != y->value;
    else if (relation == u"to the left of"_s)
        holds = x->position.y() < y->position.y();
    else if (relation == u"to the right of"_s)
        holds = x->position.y() > y->position.y();
    else if (relation == u"above"_s)
        holds = x->position.x() < y->position.x();
    else
        holds = x->position.x() > y->position.x();
    // Negation turns the finished verdict round, so a tie counts as true when negated: of two
    // dials in one row, "isn't above" holds both ways.
    return match.captured(3) == u"isn't"_s ? !holds : holds;
}

// A panel of the six places with the given values, kinds in order.
std::unique_ptr<Statement> panel(const QList<int> &values)
{
    auto statement = std::make_unique<Statement>();
    // The index sets both the place and the kind: the dial at (1, 3) is of kind 2. QList::value
    // gives 0 beyond the end of the list, so panel({}) makes six dials that all read 0.
    for (int i = 0; i < int(places.size()); ++i)
        statement->addDial(new Dial(places[i], i, Qt::red, values.value(i), statement.get()));
    return statement;
}

} // namespace

class NumericDialsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each of its data rows. A test that provokes
    // a warning on purpose has to announce it with ignoreMessage first.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Six dials at the six places, of six kinds and six of the eight colours, and three sentences of
    // which one to three are true: the true ones, and only they, are the right answers, as the texts
    // read back against the dials tell.
    void verifiesTheTrueSentencesOnly()
    {
        Test kind;
        // Kept as QRgb numbers because QColor has no ordering. The set also keeps them sorted,
        // which std::includes requires of both of its ranges.
        const std::set<QRgb> palette { QColor(u"red"_s).rgb(), QColor(u"royalblue"_s).rgb(), QColor(u"black"_s).rgb(),
            QColor(u"gray"_s).rgb(), QColor(u"purple"_s).rgb(), QColor(u"orange"_s).rgb(), QColor(u"limegreen"_s).rgb(),
            QColor(u"brown"_s).rgb() };
        std::set<int> trueCounts;
        int aboutValues = 0;
        int negated = 0;
        int total = 0;
        // A new runner for each seed, so every question here is the first one of its own run.
        for (quint64 seed = 1; seed <= 150; ++seed) {
            KindRunner runner(kind, seed, QVariantMap {}, 1);
            const Shown shown = shownOf(runner.next());
            // Asked before any box is ticked: an untouched question must already let the user move
            // on.
            QVERIFY(shown.question->userCanGoToNext());
            std::set<int> kinds;
            std::set<QRgb> colours;
            QList<QPoint> positions;
            for (const Dial *dial : shown.statement->dials()) {
                kinds.insert(dial->kind);
                colours.insert(dial->colour.rgb());
                positions.append(dial->position);
                QVERIFY(dial->value >= -2000 && dial->value <= 2000);
                // Compares pointers, so two dials sharing a place would fail here, since dialAt
                // can return only one of them.
                QCOMPARE(shown.statement->dialAt(dial->position), dial);
            }
            // The dials are known to be six from the comparison of positions below, so a full set
            // of kinds and six distinct colours mean that neither repeats.
            QCOMPARE(kinds, (std::set<int> { 0, 1, 2, 3, 4, 5 }));
            QCOMPARE(colours.size(), std::size_t(6));
            QVERIFY(std::includes(palette.begin(), palette.end(), colours.begin(), colours.end()));
            // The dials come in shuffled order and QPoint has no less-than operator, hence the
            // pairs. Sorting by row, then by column, matches the order of places.
            std::sort(positions.begin(), positions.end(),
                [](QPoint a, QPoint b) { return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y()); });
            QCOMPARE(positions, places);
            QCOMPARE(shown.sentences.size(), Test::sentences);
            int trueCount = 0;
            for (const CheckableAnswer *sentence : shown.sentences) {
                const QString text = textOf(sentence);
                const std::optional<bool> holds = readBack(text, *shown.statement);
                // An empty result means the text could not be read back; the text itself is then
                // printed as the failure message.
                QVERIFY2(holds, qPrintable(text));
                QCOMPARE(sentence->childAnswer()->verified(), *holds);
                trueCount += *holds ? 1 : 0;
                negated += text.contains(u"isn't"_s) ? 1 : 0;
                // Three sentences for each of 150 seeds bring the total to 450. With integer
                // division the bounds below then accept 91 to 224 negated sentences and 113 to 336
                // sentences about values.
                ++total;
                aboutValues += text.startsWith(u"The level of "_s) ? 1 : 0;
            }
            QVERIFY(trueCount >= 1 && trueCount <= 3);
            trueCounts.insert(trueCount);
        }
        // The range check in the loop would still pass if every question had the same number of
        // true sentences; this asks that each of the three numbers turns up.
        QCOMPARE(trueCounts, (std::set<int> { 1, 2, 3 }));
        // About one sentence in three is negated.
        QVERIFY2(negated > total / 5 && negated < total / 2, qPrintable(QString::number(negated)));
        // Half of the relations are of the values, half of the places.
        QVERIFY2(aboutValues > total / 4 && aboutValues < 3 * total / 4, qPrintable(QString::number(aboutValues)));
    }

    // The places, the colours and the kinds are shuffled in turn, then each dial draws its value, then
    // the number of true sentences is drawn.
    void drawsTheDialsInTurn()
    {
        Test kind;
        for (quint64 seed = 1; seed <= 40; ++seed) {
            KindRunner runner(kind, seed, QVariantMap {}, 1);
            const Shown shown = shownOf(runner.next());
            // Given the runner's seed, the twin yields the same numbers as long as it is asked for
            // the same things in the same order. An extra, missing or swapped draw on either side
            // shifts what follows.
            Core::Tests::RandomSource twin(seed);
            QList<QPoint> positions = places;
            twin.shuffle(positions);
            // The starting order matters as much as the seed, since a shuffle only permutes
            // positions. Listing the colours differently here would give the dials other colours.
            QStringList colours { u"red"_s, u"royalblue"_s, u"black"_s, u"gray"_s, u"purple"_s, u"orange"_s,
                u"limegreen"_s, u"brown"_s };
            twin.shuffle(colours);
            QList<int> kinds { 0, 1, 2, 3, 4, 5 };
            twin.shuffle(kinds);
            QCOMPARE(shown.statement->dials().size(), places.size());
            for (int i = 0; i < int(places.size()); ++i) {
                const Dial *dial = shown.statement->dials()[i];
                QCOMPARE(dial->position, positions[i]);
                QCOMPARE(dial->colour, QColor::fromString(colours[i]));
                QCOMPARE(dial->kind, kinds[i]);
                // The draw inside the comparison moves the twin on by one value, so it has to stay
                // in the loop, once per dial and in the order of the dials.
                QCOMPARE(dial->value, twin.uniformInt(-2000, 2000));
            }
            // Drawn after the last dial value; the number of verified sentences must equal it.
            const int trueCount = twin.uniformInt(1, 3);
            QCOMPARE(std::count_if(shown.sentences.begin(), shown.sentences.end(),
                         [](const CheckableAnswer *sentence) { return sentence->childAnswer()->verified(); }),
                trueCount);
        }
    }

    // The rows and the half-columns of the triangle, and negation, with the values 10, 20, ... 60.
    void relatesTwoDials_data()
    {
        // Qt Test checks the type of each streamed value against its column, hence the casts to
        // int in the rows.
        QTest::addColumn<int>("relation");
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("second");
        QTest::addColumn<bool>("holds");
        QTest::newRow("top above the bottom") << int(Above) << QPoint(0, 2) << QPoint(2, 4) << true;
        QTest::newRow("middle above the bottom") << int(Above) << QPoint(1, 3) << QPoint(2, 0) << true;
        QTest::newRow("one row, not above") << int(Above) << QPoint(2, 0) << QPoint(2, 4) << false;
        QTest::newRow("one row, not below") << int(Below) << QPoint(2, 0) << QPoint(2, 4) << false;
        QTest::newRow("bottom below the top") << int(Below) << QPoint(2, 2) << QPoint(0, 2) << true;
        // The dials at (0, 2) and (2, 2) share column 2, so neither is left or right of the other,
        // although they stand two rows apart.
        QTest::newRow("one column, not left") << int(LeftOf) << QPoint(0, 2) << QPoint(2, 2) << false;
        QTest::newRow("one column, not right") << int(RightOf) << QPoint(2, 2) << QPoint(0, 2) << false;
        // Half-columns are enough: column 1 is left of column 2.
        QTest::newRow("middle left of the top") << int(LeftOf) << QPoint(1, 1) << QPoint(0, 2) << true;
        QTest::newRow("right of the middle") << int(RightOf) << QPoint(2, 4) << QPoint(1, 3) << true;
        // The values rise in the order of places, so (2, 4) reads 60 and (0, 2) reads 10.
        QTest::newRow("greater") << int(GreaterThan) << QPoint(2, 4) << QPoint(0, 2) << true;
        QTest::newRow("not greater") << int(GreaterThan) << QPoint(0, 2) << QPoint(2, 4) << false;
        QTest::newRow("lower") << int(LowerThan) << QPoint(1, 1) << QPoint(1, 3) << true;
        QTest::newRow("different") << int(DifferentFrom) << QPoint(1, 1) << QPoint(1, 3) << true;
        QTest::newRow("not equal") << int(EqualTo) << QPoint(1, 1) << QPoint(1, 3) << false;
    }

    void relatesTwoDials()
    {
        QFETCH(int, relation);
        QFETCH(QPoint, first);
        QFETCH(QPoint, second);
        QFETCH(bool, holds);
        const auto statement = panel({ 10, 20, 30, 40, 50, 60 });
        QCOMPARE(Sentence(*statement, relation, false, first, second).isTrue(), holds);
        // The negated sentence must give the exact opposite, also where the plain one is false
        // because of a tie in row or column.
        QCOMPARE(Sentence(*statement, relation, true, first, second).isTrue(), !holds);
        // (2, 4) is right of every other dial.
        for (const QPoint &other : places)
            if (other != QPoint(2, 4))
                QVERIFY(Sentence(*statement, RightOf, false, { 2, 4 }, other).isTrue());
    }

    void equalValuesAreEqual()
    {
        // The panel of the previous test has no two equal values. Here the first two dials tie at
        // a negative value, and the other four only fill the panel.
        const auto statement = panel({ -1250, -1250, 0, 0, 0, 0 });
        QVERIFY(Sentence(*statement, EqualTo, false, { 0, 2 }, { 1, 1 }).isTrue());
        QVERIFY(!Sentence(*statement, DifferentFrom, false, { 0, 2 }, { 1, 1 }).isTrue());
        QVERIFY(!Sentence(*statement, GreaterThan, false, { 0, 2 }, { 1, 1 }).isTrue());
    }

    void writesTheSentences_data()
    {
        QTest::addColumn<int>("relation");
        QTest::addColumn<bool>("negated");
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("second");
        QTest::addColumn<QString>("text");
        // The kinds in the order of the places: altitude, fuel, engine, oil, pressure, speed.
        QTest::newRow("values") << int(GreaterThan) << false << QPoint(2, 4) << QPoint(1, 1)
                                << u"The level of speed is greater than fuel"_s;
        // The prefix stands before the first name only; the second gauge is named bare, in lower
        // case.
        QTest::newRow("values, negated") << int(EqualTo) << true << QPoint(2, 0) << QPoint(0, 2)
                                         << u"The level of oil isn't equal to altitude"_s;
        // Without the prefix the first gauge opens the sentence and takes a capital.
        QTest::newRow("places") << int(Above) << false << QPoint(2, 2) << QPoint(1, 3) << u"Pressure is above engine"_s;
        QTest::newRow("places, negated") << int(LeftOf) << true << QPoint(1, 1) << QPoint(2, 4)
                                         << u"Fuel isn't to the left of speed"_s;
        QTest::newRow("lower") << int(LowerThan) << false << QPoint(0, 2) << QPoint(2, 0)
                               << u"The level of altitude is lower than oil"_s;
        QTest::newRow("different") << int(DifferentFrom) << false << QPoint(0, 2) << QPoint(2, 0)
                                   << u"The level of altitude is different from oil"_s;
        QTest::newRow("right") << int(RightOf) << false << QPoint(1, 3) << QPoint(1, 1)
                               << u"Engine is to the right of fuel"_s;
        QTest::newRow("below") << int(Below) << true << QPoint(0, 2) << QPoint(2, 0) << u"Altitude isn't below oil"_s;
    }

    void writesTheSentences()
    {
        QFETCH(int, relation);
        QFETCH(bool, negated);
        QFETCH(QPoint, first);
        QFETCH(QPoint, second);
        QFETCH(QString, text);
        // All values are 0, which makes "greater than" false for any pair. The wording is expected
        // all the same, as it does not depend on whether the sentence is true.
        const auto statement = panel({});
        QCOMPARE(makeSentence(Sentence(*statement, relation, negated, first, second)), text);
    }

    void namesTheKinds()
    {
        // The label of a dial has a capital, the gauge name used inside sentences has none.
        QCOMPARE(dialLabel(Pressure), u"Pressure"_s);
        QCOMPARE(gaugeName(Altitude), u"altitude"_s);
        // The kinds run from 0 to 5, so 6 and -1 lie just outside on either side and give an empty
        // string.
        QCOMPARE(dialLabel(6), QString());
        QCOMPARE(gaugeName(-1), QString());
    }

    // The scene asks for the six places; anywhere else there is no dial to show, and no item.
    void createsAnItemPerDial()
    {
        const auto statement = panel({ 1, 2, 3, 4, 5, 6 });
        QCOMPARE(statement->qmlUrl().toString(), u"qrc:/tests/reasoning/numeric_dials/Statement.qml"_s);
        QQuickItem parent;
        for (const QPoint &place : places) {
            QQuickItem *item = statement->createViewItemFor(place, &parent);
            // The cast gives null both for no item and for an item of another type, so one check
            // covers the two.
            QVERIFY(dynamic_cast<DialItem *>(item));
            QCOMPARE(item->parentItem(), &parent);
            QCOMPARE(QSizeF(item->implicitWidth(), item->implicitHeight()), QSizeF(148, 148));
        }
        // The first two lie in rows of the triangle but between or beside its dials; the other two
        // lie in rows that do not exist.
        for (const QPoint &missing : { QPoint(0, 0), QPoint(1, 2), QPoint(-1, 2), QPoint(3, 4) }) {
            // Announced anew for each place, because one ignoreMessage covers one message, and Qt
            // Test fails the test if the announced warning never comes.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"No dial stands at"_s));
            QCOMPARE(statement->createViewItemFor(missing, &parent), nullptr);
        }
        // Still six children after the four refusals, so a refused place leaves nothing behind in
        // the parent.
        QCOMPARE(parent.childItems().size(), places.size());
        // No warning is announced for this one: looking up an empty place is an ordinary question
        // with null as its answer.
        QCOMPARE(statement->dialAt({ 1, 2 }), nullptr);
    }

    void scoresTheTrueSentencesTickedExactly()
    {
        Test kind;
        // The last question must contain a false sentence, or the loop below finds none to tick
        // and the score stays right. As a question may have three true ones, a new seed has to
        // keep that.
        KindRunner runner(kind, 8, QVariantMap {}, 4);
        const auto questions = runner.next(4);
        QVERIFY(TestSupport::Candidate::answerRightly(questions[0]));
        QCOMPARE(TestSupport::Candidate::complete(questions[0]).score, 1);
        QCOMPARE(TestSupport::Candidate::complete(questions[0]).maxScore, 1u);
        QVERIFY(TestSupport::Candidate::answerWrongly(questions[1]));
        QCOMPARE(TestSupport::Candidate::complete(questions[1]).score, 0);
        // A true sentence left unticked, or a false one ticked, loses the question.
        for (int i : { 2, 3 }) {
            QVERIFY(TestSupport::Candidate::answerRightly(questions[i]));
            for (CheckableAnswer *sentence : shownOf(questions[i]).sentences) {
                // Question 2 stops at its first true sentence and unticks it; question 3 stops at
                // its first false one and ticks it.
                if (sentence->childAnswer()->verified() == (i == 2)) {
                    sentence->setCheckState(i == 2 ? Qt::Unchecked : Qt::Checked);
                    // One box is changed and no more, so the lost point comes from a single
                    // mistake.
                    break;
                }
            }
            QCOMPARE(TestSupport::Candidate::complete(questions[i]).score, 0);
        }
    }

    // The kind reads no parameter: nothing the server or the user sends can stop it.
    void ignoresWhatTheVariantSays_data() { ReasoningChecks::addUnreadVariantRows(); }

    void ignoresWhatTheVariantSays()
    {
        Test kind;
        ReasoningChecks::compareUnderTheUnreadVariant(kind);
    }
};

QTEST_MAIN(NumericDialsTest)
#include "test_test.moc"
