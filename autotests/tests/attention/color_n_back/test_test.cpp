/*
 * Runs the colour n-back kind from fixed seeds and compares its questions with values worked out
 * here: the series of colours, the right answer, the timing, the score, the painted square and the
 * refusals. A KindRunner joins a kind, a seed and a parameter map; successive calls of next() give
 * a run in which a later question continues the series of the one before, so the order of the
 * calls matters. One test builds a Question directly from a given series instead, to predict its
 * draw. Each test makes the kind it needs itself, so the tests hold no state in common.
 */
#include "tests/attention/color_n_back/test.h"

#include <limits>
#include <set>

#include <QImage>
#include <QPainter>
#include <QTest>

#include "core/design_feed.h"
#include "core/questions/statement_only_question.h"
#include "core/statements/composite_statement.h"
#include "core/tests/random_source.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/unexpected_warnings.h"
#include "tests/attention/color_n_back/color_statement.h"
#include "tests/attention/color_n_back/question.h"
#include "tests/attention/sequence_checks.h"

using namespace Qt::StringLiterals;
using Tests::Attention::ColorNBack::ColorStatement;
using Tests::Attention::ColorNBack::Question;
using Tests::Attention::ColorNBack::Test;
using TestSupport::Candidate;
using TestSupport::KindRunner;

namespace {

// The defaults are all in range, so a test names only the values it cares about, and a refusal row
// has a single parameter out of range. The 64-bit arguments let rows pass numbers that no 32-bit
// int holds.
QVariantMap parameters(qint64 n, qint64 colorMs = 1500, qint64 answerMs = 2500, bool similar = false)
{
    return { { u"rank_difference"_s, n }, { u"color_duration_ms"_s, colorMs }, { u"answer_duration_ms"_s, answerMs },
        { u"similar_sound_colors"_s, similar } };
}

// Gives null when the question is of another class, which callers check where a wrong type would
// otherwise crash the test.
const Question *colorQuestion(Core::Questions::Question *question)
{
    return dynamic_cast<const Question *>(question);
}

// Names the colours from index from to the end: 0 gives the whole series, size - 1 only the
// newest. QColor::name() leaves out the alpha, so equal names alone do not prove equal opacity.
QStringList namesOf(const std::vector<QColor> &colors, std::size_t from)
{
    QStringList names;
    for (std::size_t i = from; i < colors.size(); ++i)
        names.append(colors[i].name());
    return names;
}

bool isAColorOfTheTest(const QColor &color)
{
    const auto all = Tests::Attention::ColorNBack::allColors();
    return std::find(all.begin(), all.end(), color) != all.end();
}

} // namespace

// QtTest runs each private slot as a test, and a slot ending in _data fills the rows for the slot
// of the same name without the suffix.
class ColorNBackTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() before each test function and again before each data row, so the setting
    // is renewed for every run.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void knowsTenColoursInSevenPairs()
    {
        const QStringList expected { u"#6c92cf"_s, u"#fdfdfd"_s, u"#ab897d"_s, u"#869399"_s, u"#49a34c"_s, u"#ffc62e"_s,
            u"#ffae57"_s, u"#de6e90"_s, u"#f16353"_s, u"#d069d2"_s };
        const auto all = Tests::Attention::ColorNBack::allColors();
        QCOMPARE(namesOf({ all.begin(), all.end() }, 0), expected);
        // The names compared above carry no alpha, so opacity is checked apart.
        for (const QColor &color : all)
            QCOMPARE(color.alpha(), 255);
        QCOMPARE(Tests::Attention::ColorNBack::colorFamilies()[4][1], QColor(0xffc62e));
    }

    // The first question shows the n squares drawn first and its own; each later one adds one square
    // to the series it copies and shows that one.
    void showsTheWholeSeriesFirstAndThenOneSquare_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<qint64>("colorMs");
        QTest::newRow("one back") << 1 << qint64(1500);
        QTest::newRow("two back, short squares") << 2 << qint64(100);
        QTest::newRow("four back") << 4 << qint64(256);
        // Shown for no time, they time out at once; the longest a timer holds is taken too.
        QTest::newRow("squares of no time") << 2 << qint64(0);
        QTest::newRow("squares for a day") << 1 << qint64(86'400'000);
        QTest::newRow("squares for the longest") << 1 << qint64(2147483647);
    }

    void showsTheWholeSeriesFirstAndThenOneSquare()
    {
        QFETCH(int, n);
        QFETCH(qint64, colorMs);
        Test kind;
        // Several seeds vary the colours drawn; the twelve questions of a run then test the growth
        // of one series.
        for (const quint64 seed : { 1, 2, 3, 4, 5, 6 }) {
            KindRunner runner(kind, seed, parameters(n, colorMs, 3000), 12);
            const Question *previous = nullptr;
            for (int i = 0; i < 12; ++i) {
                const Question *question = colorQuestion(runner.next());
                QVERIFY(question);
                const auto &colors = question->colors();
                // With n = 2 the first question holds 3 colours, two to start with and its own,
                // and the twelfth holds 14.
                QCOMPARE(colors.size(), std::size_t(n + 1 + i));
                QVERIFY(std::all_of(colors.begin(), colors.end(), &isAColorOfTheTest));
                if (previous) {
                    // The old series must be an exact prefix of the new one. The previous question
                    // is read after the next is made, so it has to outlive that call.
                    QVERIFY(std::equal(previous->colors().begin(), previous->colors().end(), colors.begin()));
                    QCOMPARE(question->family(), previous->family());
                }
                QVERIFY(question->family() >= 0 && question->family() <= 6);
                MemoryChecks::compareShown(question, namesOf(colors, previous ? colors.size() - 1 : 0), colorMs);
                // A failed QCOMPARE inside a helper returns only from the helper. Without this
                // check the loops would go on and report further failures from a question already
                // known to be wrong.
                if (QTest::currentTestFailed())
                    return;
                // The newest colour is at size - 1, so the one n back is at size - 1 - n: with 3
                // colours and n = 2, index 2 is compared with index 0.
                MemoryChecks::compareYesNo(question, colors.back() == colors[colors.size() - n - 1], 3000);
                if (QTest::currentTestFailed())
                    return;
                // The painted squares, in a composite of fixed size.
                const auto *box = qobject_cast<const Core::Statements::CompositeStatement *>(question->statement());
                QVERIFY(box);
                QCOMPARE(box->sizingPolicy(), Core::Statements::CompositeStatement::Fixed);
                QCOMPARE(box->statements().size(), 1);
                QCOMPARE(box->statements()[0], question->sequence());
                // The last statement of the sequence is a timed wrapper, and the square is its
                // child, so two casts are needed to reach the colour.
                const auto *square = dynamic_cast<const ColorStatement *>(
                    dynamic_cast<const Core::Statements::TimedStatement *>(question->sequence()->statements().back())
                        ->childStatement());
                QCOMPARE(square->color(), colors.back());
                QCOMPARE(question->qmlUrl(), QUrl(u"qrc:/core/questions/StatementsAnswersQuestion.qml"_s));
                previous = question;
            }
        }
    }

    // The first raw output decides the repeat: "Yes" is right exactly then, and any other draw gives
    // another colour than the one n back.
    void yesIsRightExactlyWhenARepeatWasDrawn()
    {
        // The colours n back differ for each rank: index 3 for n = 1, index 2 for n = 2 and index
        // 1 for n = 3. The first and third are equal, so the series itself already holds a repeat.
        const std::vector<QColor> series { QColor(0x6c92cf), QColor(0xfdfdfd), QColor(0x6c92cf), QColor(0xd069d2) };
        int repeats = 0;
        for (quint64 seed = 1; seed <= 300; ++seed) {
            for (const std::size_t n : { 1, 2, 3 }) {
                Core::Tests::RandomSource random(seed);
                // A second source with the same seed gives the same outputs, so its first one
                // tells what the question drew without disturbing the question's own source.
                Core::Tests::RandomSource twin(seed);
                const Question question(n, { 1000, 1000 }, false, random, series, 2);
                // Remainders 0 to 32 are 33 of 100, so some 297 repeats are expected in the 900
                // questions.
                const bool repeat = twin() % 100 <= 32;
                repeats += repeat ? 1 : 0;
                QCOMPARE(question.colors().back() == series[series.size() - n], repeat);
                MemoryChecks::compareYesNo(&question, repeat, 1000);
                // Only the new square is shown.
                QCOMPARE(question.shownTexts(), QStringList { question.colors().back().name() });
            }
        }
        // About a third of 900.
        QVERIFY2(repeats > 240 && repeats < 360, qPrintable(QString::number(repeats)));
    }

    void similarColoursStartTheSeriesFromOnePair()
    {
        Test kind;
        std::set<int> families;
        for (quint64 seed = 1; seed <= 60; ++seed) {
            // With rank 5 the first question holds six colours. The loop below looks at the first
            // five only, since the sixth is the question's own draw and may come from outside the
            // pair.
            KindRunner runner(kind, seed, parameters(5, 1000, 1000, true), 2);
            const Question *question = colorQuestion(runner.next());
            const auto &pair = Tests::Attention::ColorNBack::colorFamilies()[std::size_t(question->family())];
            for (int i = 0; i < 5; ++i)
                QVERIFY(question->colors()[i] == pair[0] || question->colors()[i] == pair[1]);
            families.insert(question->family());
        }
        // Sixty seeds must reach each of the seven pairs at least once; the seeds are fixed, so
        // the outcome does not change from run to run.
        QCOMPARE(families.size(), std::size_t(7));
    }

    void paintsTheColourInARoundedSquareOnATransparentGround()
    {
        Core::DesignFeed::setForegroundColor(Qt::black);
        for (const QColor &color : Tests::Attention::ColorNBack::allColors()) {
            const ColorStatement square(color);
            QCOMPARE(square.implicitSize(), QSizeF(256, 256));
            QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
            // A new QImage has undefined pixels, so without this fill the transparent corners
            // checked below would mean nothing.
            image.fill(Qt::transparent);
            QPainter painter(&image);
            square.paint(&painter);
            painter.end();
            QCOMPARE(image.pixelColor(128, 128), color);
            // A point well away from the centre shows that the colour fills the square and not
            // just its middle.
            QCOMPARE(image.pixelColor(40, 200), color);
            for (const QPoint corner : { QPoint(0, 0), QPoint(255, 0), QPoint(0, 255), QPoint(255, 255) })
                QCOMPARE(image.pixelColor(corner).alpha(), 0);
        }
    }

    void scoresOneForTheRightChoiceOnly_data() { MemoryChecks::addScoreRows(); }

    void scoresOneForTheRightChoiceOnly()
    {
        QFETCH(int, answer);
        QFETCH(int, score);
        Test kind;
        for (const quint64 seed : { 8, 9, 10, 11 }) {
            KindRunner runner(kind, seed, parameters(2), 4);
            // The four questions are made together before any is answered.
            for (Core::Questions::Question *question : runner.next(4)) {
                const Candidate::Result result = MemoryChecks::answeredAs(question, answer);
                QCOMPARE(result.score, score);
                QCOMPARE(result.maxScore, 1U);
            }
        }
    }

    void aChoiceMadeStands()
    {
        Test kind;
        KindRunner runner(kind, 5, parameters(1), 2);
        const Question *question = colorQuestion(runner.next());
        auto *yes = qobject_cast<Core::Answers::CheckableAnswer *>(
            qobject_cast<Core::Answers::CompositeAnswer *>(question->choice())->answers()[0]);
        // The first toggle chooses the answer; the second would clear an ordinary check box, but
        // here it must change nothing.
        yes->toggle();
        yes->toggle();
        QCOMPARE(yes->checkState(), Qt::Checked);
    }

    void refusesAVariantOutOfRange_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<QString>("reason");
        // The reasons are regular expressions, hence the escaped brackets, and %1 takes the
        // refused value. This one is anchored at both ends, the two below only at the start, so
        // their messages may go on after the range.
        const QString rank = u"^The parameter rank_difference is %1, outside \\[1, 50\\]: no question is made$"_s;
        const QString color = u"^The parameter color_duration_ms is %1, outside \\[0, 2147483647\\]"_s;
        const QString answer = u"^The parameter answer_duration_ms is %1, outside \\[0, 2147483647\\]"_s;
        QTest::newRow("rank 0") << parameters(0) << rank.arg(0);
        QTest::newRow("rank -1") << parameters(-1) << rank.arg(-1);
        // 4294967295 is what -1 becomes as an unsigned 32-bit number. Cut down to a signed int it
        // would turn back into -1, so the message must show the full 64-bit value.
        QTest::newRow("rank of a negative int read unsigned") << parameters(4294967295) << rank.arg(4294967295);
        QTest::newRow("rank huge") << parameters(std::numeric_limits<qint64>::max())
                                   << rank.arg(std::numeric_limits<qint64>::max());
        // The first value past the upper bound of 50.
        QTest::newRow("rank just too high") << parameters(51) << rank.arg(51);
        QTest::newRow("negative square") << parameters(2, -1) << color.arg(-1);
        QTest::newRow("square beyond an int") << parameters(2, 3'000'000'000) << color.arg(3'000'000'000);
        QTest::newRow("negative answer") << parameters(2, 1000, -5000) << answer.arg(-5000);
        QTest::newRow("answer of the lowest 64-bit value") << parameters(2, 1000, std::numeric_limits<qint64>::min())
                                                           << answer.arg(std::numeric_limits<qint64>::min());
    }

    void refusesAVariantOutOfRange()
    {
        // This local variable hides the function parameters() for the rest of the method.
        QFETCH(QVariantMap, parameters);
        QFETCH(QString, reason);
        Test kind;
        MemoryChecks::expectRefusal(kind, parameters, reason);
    }

    // A series goes on only from a question of this kind that holds it.
    void refusesToGoOnFromAnotherQuestion()
    {
        Test kind;
        KindRunner runner(kind, 4, parameters(2), 3);
        Core::Questions::StatementOnlyQuestion stranger(nullptr);
        // The expected warning has to be announced before the call that gives it; QtTest also
        // fails the test if it never comes.
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(u"^The last question does not hold a series of at least 2 items to go on with$"_s));
        QCOMPARE(kind.generate(runner.variant(), runner.random(), { &stranger }), nullptr);
        // Nor from a series shorter than the rank.
        KindRunner shorter(kind, 4, parameters(1), 3);
        // The first question of rank 1 holds just two colours, too few for the five that rank 5
        // looks back over.
        Core::Questions::Question *first = shorter.next();
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(u"^The last question does not hold a series of at least 5 items to go on with$"_s));
        KindRunner longer(kind, 4, parameters(5), 3);
        QCOMPARE(kind.generate(longer.variant(), longer.random(), { first }), nullptr);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included here,
// after the declaration.
QTEST_MAIN(ColorNBackTest)
#include "test_test.moc"
