/*
 * Draws questions of the calculations-and-letters kind from fixed seeds and checks their content
 * and scores without a scene. variant() builds the JSON of a variant, a KindRunner turns it and a
 * seed into questions, and shownIn() and boxesOf() flatten a question's tree into the letters,
 * calculations and boxes that the tests compare. Answers are set straight on the answer objects,
 * and Candidate::complete() gives the score. The tests share one kind object, while each makes its
 * own runner. Variants that cannot be honoured must give a null question and a warning.
 */
#include "tests/multitasking/calculations_and_letters/test.h"

#include <set>

#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/answers/input_answer.h"
#include "core/answers/textual_answer.h"
#include "core/questions/composite_question.h"
#include "core/questions/statement_only_question.h"
#include "core/questions/statements_answers_question.h"
#include "core/statements/textual_statement.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/manual_clock.h"
#include "support/question_tree.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using namespace Tests::Multitasking::CalculationsAndLetters;
using Core::Answers::CheckableAnswer;
using Core::Statements::TextualStatement;
using TestSupport::KindRunner;
using TestSupport::QuestionTree;

namespace {

// The defaults make a variant that works, so a test names just the values it is about. The 64-bit
// parameters let negative and huge numbers reach the JSON whole; the question count alone is cast
// to 32 bits.
QJsonObject variant(
    const QString &range, qint64 questions = 5, qint64 decoys = 3, qint64 calculationMs = 6000, qint64 letterMs = 1500)
{
    const QVariantMap all { { u"calculation_count_range"_s, range },
        { u"calculation_display_duration"_s, calculationMs }, { u"letter_display_duration"_s, letterMs },
        { u"spurious_letter_count"_s, decoys } };
    return KindRunner::variantJson(all, quint32(questions), 600000);
}

// The letters shown, in order, and the texts of the calculations.
struct Shown
{
    QStringList letters;
    QStringList calculations;
};

// Letters stand on statement-only pages and calculations are the texts with the Lead role, so the
// two walks do not mix them. The lists keep the order in which collect() returns the texts, which
// the tests take as the order shown. Without pairs both stay empty.
Shown shownIn(Core::Questions::Question *question)
{
    Shown shown;
    for (auto *page : QuestionTree::collect<Core::Questions::StatementOnlyQuestion>(question)) {
        for (auto *text : QuestionTree::collect<TextualStatement>(page))
            shown.letters.append(text->text());
    }
    for (auto *text : QuestionTree::collect<TextualStatement>(question)) {
        if (text->role() == TextualStatement::Lead)
            shown.calculations.append(text->text());
    }
    return shown;
}

QList<CheckableAnswer *> boxesOf(Core::Questions::Question *question)
{
    return QuestionTree::collect<CheckableAnswer>(question);
}

// The cast is unchecked: the child of the box must be a TextualAnswer.
QString letterOf(const CheckableAnswer *box)
{
    return static_cast<const Core::Answers::TextualAnswer *>(box->childAnswer())->text();
}

} // namespace

class CalculationsAndLettersTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // The rows fit min + i × (max − min) / questions, rounded to the nearest, for i from 0. With
    // 2;6 over 5 this gives 2, 2.8, 3.6, 4.4 and 5.2, so 2, 3, 4, 4 and 5: the upper end is not
    // reached.
    void pairsGrowOverTheTest_data()
    {
        QTest::addColumn<QString>("range");
        QTest::addColumn<qint64>("questions");
        QTest::addColumn<QList<int>>("pairs");
        QTest::newRow("2;6 over 5") << u"2;6"_s << qint64(5) << QList<int> { 2, 3, 4, 4, 5 };
        QTest::newRow("one value") << u"3;3"_s << qint64(3) << QList<int> { 3, 3, 3 };
        QTest::newRow("1;2 over 4") << u"1;2"_s << qint64(4) << QList<int> { 1, 1, 2, 2 };
        QTest::newRow("0;0") << u"0;0"_s << qint64(2) << QList<int> { 0, 0 };
    }

    // A calculation then a letter for each pair, the recall last; the calculation pages last their time.
    void pairsGrowOverTheTest()
    {
        QFETCH(QString, range);
        QFETCH(qint64, questions);
        QFETCH(QList<int>, pairs);
        KindRunner runner(m_kind, 3, variant(range, questions, 0));
        for (const int expected : pairs) {
            auto *question = qobject_cast<Core::Questions::CompositeQuestion *>(runner.next());
            QVERIFY(question);
            const Shown shown = shownIn(question);
            QCOMPARE(shown.letters.size(), expected);
            QCOMPARE(shown.calculations.size(), expected);
            // One point for each calculation and one for the recall, which still counts when there
            // are no pairs: 0;0 gives 1.
            QCOMPARE(question->maxScore(), unsigned(expected + 1));
            // Without decoys the recall holds the shown letters alone; with none, nothing.
            QCOMPARE(boxesOf(question).size(), expected);
        }
    }

    // Over many seeds: the letters of a question are distinct, the decoys distinct from them and from each
    // other, each shown letter is expected at its place in the order, and a calculation is a + b × c or
    // b × c + a, both coming.
    void lettersAndDecoysAreDistinct()
    {
        static const QRegularExpression sumFirst(u"^(\\d+) \\+ (\\d+) × (\\d+)$"_s);
        static const QRegularExpression productFirst(u"^(\\d+) × (\\d+) \\+ (\\d+)$"_s);
        int productsFirst = 0;
        int sumsFirst = 0;
        // Four questions of 4 to 8 pairs for each of 200 seeds give at least 3200 calculations,
        // against the 1000 of each form asked for below.
        for (quint64 seed = 1; seed <= 200; ++seed) {
            KindRunner runner(m_kind, seed, variant(u"4;8"_s, 4, 6));
            for (Core::Questions::Question *question : runner.next(4)) {
                const Shown shown = shownIn(question);
                QCOMPARE(std::set<QString>(shown.letters.begin(), shown.letters.end()).size(),
                    std::size_t(shown.letters.size()));
                const QList<CheckableAnswer *> boxes = boxesOf(question);
                QCOMPARE(boxes.size(), shown.letters.size() + 6);
                std::set<QString> all;
                for (const CheckableAnswer *box : boxes) {
                    const QString letter = letterOf(box);
                    QVERIFY(letter.size() == 1 && letter[0] >= u'A' && letter[0] <= u'Z');
                    all.insert(letter);
                    // indexOf() gives -1 for a decoy, the same value that marks a box as not to be
                    // ticked, so one comparison serves both sorts of box.
                    const qsizetype at = shown.letters.indexOf(letter);
                    QCOMPARE(box->expectedCheckOrder, int(at));
                    QCOMPARE(box->childAnswer()->verified(), at >= 0);
                }
                QCOMPARE(all.size(), std::size_t(boxes.size()));
                for (const QString &text : shown.calculations) {
                    const auto first = sumFirst.match(text);
                    const auto other = productFirst.match(text);
                    QVERIFY2(first.hasMatch() || other.hasMatch(), qPrintable(text));
                    // The groups are numbered by their place in the text, so a, b and c are 1, 2
                    // and 3 in the sum-first form but 3, 1 and 2 in the other: in 4 × 5 + 17, a is
                    // 17.
                    const auto match = first.hasMatch() ? first : other;
                    const int a = match.captured(first.hasMatch() ? 1 : 3).toInt();
                    const int b = match.captured(first.hasMatch() ? 2 : 1).toInt();
                    const int c = match.captured(first.hasMatch() ? 3 : 2).toInt();
                    QVERIFY(a >= 1 && a <= 99 && b >= 2 && b <= 11 && c >= 2 && c <= 11);
                    (first.hasMatch() ? sumsFirst : productsFirst)++;
                }
            }
        }
        QVERIFY(sumsFirst > 1000 && productsFirst > 1000);
    }

    // The calculations typed right and the letters ticked in their order score every pair and the recall;
    // the right letters in another order, or a decoy more, lose the recall only.
    void recallScoresTheOrder_data()
    {
        QTest::addColumn<QString>("ticking");
        QTest::newRow("in order") << u"order"_s;
        QTest::newRow("two swapped") << u"swapped"_s;
        QTest::newRow("a decoy more") << u"decoy"_s;
        QTest::newRow("one missing") << u"missing"_s;
    }

    void recallScoresTheOrder()
    {
        QFETCH(QString, ticking);
        // Three pairs make 4 points, three calculations and the recall. The two decoys give the
        // decoy row a wrong letter to tick.
        KindRunner runner(m_kind, 21, variant(u"3;3"_s, 2, 2));
        Core::Questions::Question *question = runner.next();
        for (auto *input : QuestionTree::collect<Core::Answers::InputAnswer>(question))
            input->setUserInput(input->trueAnswers().constFirst());
        const Shown shown = shownIn(question);
        QList<CheckableAnswer *> inOrder;
        CheckableAnswer *decoy = nullptr;
        for (CheckableAnswer *box : boxesOf(question)) {
            if (box->expectedCheckOrder >= 0)
                inOrder.append(box);
            else
                decoy = box;
        }
        // The boxes need not stand in the order shown, so they are sorted by their expected place
        // before they are ticked.
        std::ranges::sort(inOrder, {}, &CheckableAnswer::expectedCheckOrder);
        if (ticking == u"swapped"_s)
            std::swap(inOrder[0], inOrder[1]);
        if (ticking == u"missing"_s)
            inOrder.removeLast();
        for (CheckableAnswer *box : inOrder)
            box->setCheckState(Qt::Checked);
        // Ticked last, so the three right letters keep places 0 to 2 and the extra tick alone
        // costs the recall.
        if (ticking == u"decoy"_s)
            decoy->setCheckState(Qt::Checked);
        const TestSupport::Candidate::Result result = TestSupport::Candidate::complete(question);
        QCOMPARE(result.maxScore, 4u);
        QCOMPARE(result.score, ticking == u"order"_s ? 4 : 3);
    }

    // Each row spoils one value, or one sum, of a working variant. The numbers must be quoted
    // whole: 1000000000000 does not fit in 32 bits, so a narrowed one would not match. 20 letters
    // and 7 decoys make 27, one more than the alphabet holds; theWholeAlphabetEnds() takes 20 and
    // 6.
    void hostileVariantsMakeNoQuestion_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("warning");
        QTest::newRow("no question") << variant(u"2;6"_s, 0) << u"no question"_s;
        QTest::newRow("reversed range") << variant(u"6;2"_s) << u"6;2 is reversed"_s;
        QTest::newRow("huge range") << variant(u"4294967295;4294967295"_s, 2, 0) << u"4294967295 letters"_s;
        QTest::newRow("letters and decoys beyond 26") << variant(u"20;20"_s, 5, 7) << u"20 letters and 7 decoys"_s;
        QTest::newRow("27 letters") << variant(u"27;27"_s, 5, 0) << u"27 letters"_s;
        QTest::newRow("negative decoys") << variant(u"2;6"_s, 5, -1) << u"-1 decoys"_s;
        QTest::newRow("huge decoys") << variant(u"2;6"_s, 5, 1000000000000) << u"1000000000000 decoys"_s;
        QTest::newRow("no calculation time") << variant(u"2;6"_s, 5, 3, 0) << u"of 0 ms"_s;
        QTest::newRow("negative letter time") << variant(u"2;6"_s, 5, 3, 6000, -5) << u"of -5 ms"_s;
        QTest::newRow("years of letter") << variant(u"2;6"_s, 5, 3, 6000, 100000000000) << u"of 100000000000 ms"_s;
    }

    void hostileVariantsMakeNoQuestion()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, warning);
        KindRunner runner(m_kind, 3, json);
        // Set after the runner is made and before next(), where the warning is due. The test fails
        // if no such warning comes, and failOnUnexpectedWarnings() lets the expected one pass.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QVERIFY(!runner.next());
    }

    // 26 letters in all are drawn to the end.
    void theWholeAlphabetEnds()
    {
        KindRunner runner(m_kind, 5, variant(u"20;20"_s, 1, 6));
        Core::Questions::Question *question = runner.next();
        QVERIFY(question);
        QCOMPARE(boxesOf(question).size(), 26);
    }

private:
    Test m_kind;
};

QTEST_MAIN(CalculationsAndLettersTest)
#include "test_test.moc"
