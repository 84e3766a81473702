/*
 * Checks the questions of the syllogism kind without a window, by comparing them with a
 * prediction. A runner and a twin random source get the same seed; drawnNext() replays on the twin
 * the draws that the question makes, and shown() flattens the question built by the runner into
 * plain lists, so the two can be compared text by text. With the matrix, the shapes are placed on
 * the twin first, since the question draws them first. Other tests cover the cells of the matrix,
 * the values its parameter accepts, the language and the score.
 */
#include "tests/reasoning/logical_deduction/test.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include "core/answers/checkable_answer.h"
#include "core/answers/textual_answer.h"
#include "core/questions/composite_question.h"
#include "core/questions/statement_only_question.h"
#include "core/statements/progress_bar_statement.h"
#include "core/statements/timed_statement.h"
#include "core/statements/textual_statement.h"
#include "core/tests/random_source.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/unexpected_warnings.h"
#include "tests/reasoning/logical_deduction/matrix_pages.h"
#include "tests/reasoning/logical_deduction/memory_question.h"
#include "tests/reasoning/logical_deduction/syllogism.h"

using namespace Qt::StringLiterals;
using namespace Tests::Reasoning::LogicalDeduction;
using TestSupport::KindRunner;
using TestSupport::QuestionTree;

namespace {

const QString noAnswer = u"No answer is correct"_s;
const QVariantMap plain { { u"memorize_matrix_question"_s, false } };
const QVariantMap withMemory { { u"memorize_matrix_question"_s, true } };

// The matrix that the candidate fills in, as opposed to memorised(), the one it is judged by. Both
// use the first MatrixAnswer unchecked, so the question must have been made with the matrix.
Matrix *recalled(Core::Questions::Question *question)
{
    return QuestionTree::collect<MatrixAnswer>(question).value(0)->matrix();
}

Matrix *memorised(Core::Questions::Question *question)
{
    return QuestionTree::collect<MatrixAnswer>(question).value(0)->referenceMatrix();
}

// Answers and verified run in parallel: verified[i] tells whether answers[i] is the right one.
struct Shown
{
    QStringList statements;
    QStringList answers;
    QList<bool> verified;
};

Shown shown(Core::Questions::Question *question)
{
    Shown found;
    for (const auto *text : QuestionTree::collect<Core::Statements::TextualStatement>(question))
        found.statements.append(text->text());
    for (const auto *box : QuestionTree::collect<Core::Answers::CheckableAnswer>(question)) {
        // The cast is not checked: each box of these questions has to hold a textual answer.
        found.answers.append(qobject_cast<const Core::Answers::TextualAnswer *>(box->childAnswer())->text());
        // Asked of the answer inside the box and not of the box, so it says which answer is right
        // even though nothing has been ticked.
        found.verified.append(box->childAnswer()->verified());
    }
    return found;
}

struct Drawn
{
    // Points into the table that syllogisms() returns, so its index can be had by subtracting the
    // start of the table.
    const Syllogism *syllogism;
    std::array<QString, 3> words;
    QStringList statements;
};

// The syllogism and words that the question draws next from random, and the statements they make.
Drawn drawnNext(Core::Tests::RandomSource &random)
{
    Drawn drawn;
    // The bounds of uniformInt() are both included, hence the size less one. This draw has to come
    // before those of the words, as in the question; any other order would make the twin predict
    // another question.
    drawn.syllogism = &syllogisms()[random.uniformInt<std::size_t>(0, syllogisms().size() - 1)];
    // If any two words are equal, all three are drawn again, not just the repeated one. Nine more
    // draws are then used up, which the twin has to match as well.
    do {
        for (QString &w : drawn.words) {
            // Drawn into variables one by one because C++ does not fix the order in which
            // arguments are evaluated: inside the call to arg() the letters could be drawn in
            // another order with another compiler. The bounds fit 20 consonants and 6 vowels, y
            // being among the vowels.
            const int first = random.uniformInt(0, 19);
            const int second = random.uniformInt(0, 5);
            const int third = random.uniformInt(0, 19);
            w = u"<i>%1%2%3</i>"_s.arg(QChar::fromLatin1("bcdfghjklmnpqrstvwxz"[first]),
                QChar::fromLatin1("aeiouy"[second]), QChar::fromLatin1("bcdfghjklmnpqrstvwxz"[third]));
        }
    } while (drawn.words[0] == drawn.words[1] || drawn.words[0] == drawn.words[2] || drawn.words[1] == drawn.words[2]);
    // Words 0, 1 and 2 take the places of X, M and P. The instruction comes first, then the major
    // and the minor premise, in the order in which the question shows them.
    drawn.statements = QStringList { u"Choose the right answer<br>"_s,
        substituteTerms(QString::fromLatin1(drawn.syllogism->majorPremise), drawn.words),
        substituteTerms(QString::fromLatin1(drawn.syllogism->minorPremise), drawn.words) };
    return drawn;
}

// Every language reads the texts with brackets around them.
class BracketingTranslator final : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Only texts of the QObject context get brackets; for others a null string means that
        // there is no translation.
        return qstrcmp(context, "QObject") == 0 ? u"[%1]"_s.arg(QString::fromUtf8(sourceText)) : QString();
    }
    // No file is loaded, so the base class would call itself empty, and installTranslator(), whose
    // result is checked, would report a failure.
    bool isEmpty() const override { return false; }
};

} // namespace

class LogicalDeductionTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void substitutesEachTermAfterItsSpace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The words are given in the order X, M, P, so M becomes the second, "bel", and P the
        // third, "cuz".
        QTest::newRow("major premise") << u"All the M are P"_s << u"All the <i>bel</i> are <i>cuz</i>"_s;
        QTest::newRow("minor premise") << u"Some X are not M"_s << u"Some <i>fap</i> are not <i>bel</i>"_s;
        QTest::newRow("conclusion") << u"No X is P"_s << u"No <i>fap</i> is <i>cuz</i>"_s;
        // A term is a capital after a space: one opening the text stays.
        QTest::newRow("at the start") << u"X are M"_s << u"X are <i>bel</i>"_s;
    }

    void substitutesEachTermAfterItsSpace()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(substituteTerms(text, { u"<i>fap</i>"_s, u"<i>bel</i>"_s, u"<i>cuz</i>"_s }), expected);
    }

    // The premises are those of the drawn syllogism over three distinct words; the answers are the
    // four forms over the same words, the last replaced by "No answer is correct", which is right
    // exactly when the conclusion was drawn last.
    void asksTheDrawnSyllogism()
    {
        Test kind;
        static const QRegularExpression word(u"^<i>[bcdfghjklmnpqrstvwxz][aeiouy][bcdfghjklmnpqrstvwxz]</i>$"_s);
        QSet<int> drawn;
        int lastRight = 0;
        for (quint64 seed = 1; seed <= 300; ++seed) {
            KindRunner runner(kind, seed, plain, 1);
            const Shown question = shown(runner.next());
            // Starts from the runner's seed, and nothing else is drawn before the syllogism, so
            // the first draws of both agree.
            Core::Tests::RandomSource twin(seed);
            const Drawn next = drawnNext(twin);
            const Syllogism &syllogism = *next.syllogism;
            const std::array<QString, 3> &words = next.words;
            // The position in the table, collected to see after the loop that every syllogism has
            // come up.
            drawn.insert(int(&syllogism - syllogisms().data()));
            for (const QString &w : words)
                QVERIFY2(word.match(w).hasMatch(), qPrintable(w));
            QCOMPARE(question.statements, next.statements);

            QCOMPARE(question.answers.size(), 4);
            QCOMPARE(question.verified.count(true), 1);
            QCOMPARE(question.answers.constLast(), noAnswer);
            QStringList expected;
            // All four forms, although only three can be shown: which one gave way to the last
            // answer is not known beforehand.
            for (const Form form : forms)
                expected.append(substituteTerms(formText(form), words));
            const QString conclusion = substituteTerms(formText(syllogism.conclusion), words);
            // The conclusion is missing only when it was drawn last and replaced. Then the last
            // answer has to be the right one, and otherwise it must be wrong.
            const bool conclusionShown = question.answers.contains(conclusion);
            QCOMPARE(question.verified.constLast(), !conclusionShown);
            // With one chance in four of being last, about 75 of the 300 questions are expected,
            // well inside the limits checked at the end.
            lastRight += conclusionShown ? 0 : 1;
            // Stops before the last answer, which is not one of the forms and has been checked
            // above.
            for (qsizetype i = 0; i + 1 < question.answers.size(); ++i) {
                QVERIFY(expected.contains(question.answers[i]));
                // An answer that repeats a premise would be true without any reasoning.
                QVERIFY(!question.statements.contains(question.answers[i]));
                QCOMPARE(question.verified[i], question.answers[i] == conclusion);
            }
        }
        // All 15 syllogisms have to appear. With 300 draws a fair choice misses one only very
        // rarely, and the fixed seeds make the outcome the same at each run.
        QCOMPARE(drawn.size(), 15);
        // A quarter of the questions, give or take.
        QVERIFY2(lastRight > 40 && lastRight < 110, qPrintable(QString::number(lastRight)));
    }

    // The right answer is known by its form: a language taken after the kind was made still shows the
    // four answers, the conclusion among them in that language.
    void findsTheConclusionInTheLanguageOfTheQuestion()
    {
        // Made before the translator is installed, and this order is the point: texts kept from
        // the kind's creation would lack the brackets and no longer match those of the question.
        Test kind;
        BracketingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        for (quint64 seed = 1; seed <= 40; ++seed) {
            KindRunner runner(kind, seed, plain, 1);
            const Shown question = shown(runner.next());
            QCOMPARE(question.answers.size(), 4);
            QCOMPARE(question.verified.count(true), 1);
            QCOMPARE(question.answers.constLast(), u"[No answer is correct]"_s);
            const qsizetype right = question.verified.indexOf(true);
            // When the right answer is the last one, it is the sentence checked above and contains
            // no drawn word, so there is nothing more to look for.
            if (right + 1 < question.answers.size())
                QVERIFY2(question.answers[right].startsWith(u'[') && question.answers[right].contains(u"<i>"_s),
                    qPrintable(question.answers[right]));
        }
        // The tests that follow expect the English texts, so the language must not outlast this
        // one.
        QCoreApplication::removeTranslator(&translator);
    }

    // The shapes are placed before the syllogism is drawn, four in four cells, and shown for ten
    // seconds beside the bar of that time; the syllogism follows, then the matrix to rebuild.
    void memorisesAMatrixAroundTheSyllogism()
    {
        Test kind;
        QSet<QList<int>> matrices;
        for (quint64 seed = 1; seed <= 30; ++seed) {
            Core::Tests::RandomSource twin(seed);
            Matrix expected;
            // The order matters, since each shape draws its cell from the twin: placed in another
            // order, the same draws would put the shapes in other cells.
            for (const auto shape : { Matrix::Circle, Matrix::Diamond, Matrix::Rectangle, Matrix::Triangle })
                placeShape(expected, twin, shape);
            // Taken from the same twin after the shapes, so it matches only if the question too
            // draws its syllogism second.
            const Drawn next = drawnNext(twin);

            KindRunner runner(kind, seed, withMemory, 1);
            auto *question = dynamic_cast<MemoryQuestion *>(runner.next());
            QVERIFY(question);
            const auto pages = question->childQuestions();
            QCOMPARE(pages.size(), std::size_t(3));
            auto *memorising = qobject_cast<Core::Questions::StatementOnlyQuestion *>(pages[0]);
            QVERIFY(memorising);
            // The candidate cannot leave early: the page ends with its time, not by a click.
            QVERIFY(!memorising->userCanGoToNext());
            const auto timed = QuestionTree::collect<Core::Statements::TimedStatement>(memorising);
            QCOMPARE(timed.size(), 1);
            QCOMPARE(timed[0]->allottedTime(), 10000);
            // The bar has to follow this very statement, not another with the same duration, or it
            // would not show the time that ends the page.
            QCOMPARE(QuestionTree::collect<Core::Statements::ProgressBarStatement>(memorising).value(0)->timeable(),
                timed[0]);
            QCOMPARE(QuestionTree::collect<MatrixStatement>(memorising).value(0)->matrix()->cells(), expected.cells());
            QCOMPARE(shown(memorising).statements, QStringList { u"Memorize this matrix"_s });

            QCOMPARE(shown(pages[1]).statements, next.statements);
            QCOMPARE(shown(pages[2]).statements, QStringList { u"Recall the matrix\n"_s });
            QVERIFY(pages[2]->userCanGoToNext());
            QCOMPARE(memorised(question)->cells(), expected.cells());
            // The matrix to rebuild begins with nine empty cells, so nothing of the answer shows.
            QCOMPARE(recalled(question)->cells(), QList<int>(9, Matrix::None));
            const QList<int> cells = expected.cells();
            // Four shapes in nine cells leave five empty, which also shows that no shape was
            // placed over another.
            QCOMPARE(cells.count(Matrix::None), 5);
            for (const auto shape : { Matrix::Circle, Matrix::Diamond, Matrix::Rectangle, Matrix::Triangle })
                QCOMPARE(cells.count(shape), 1);
            matrices.insert(cells);
        }
        // Four shapes have 9 x 8 x 7 x 6 = 3024 placements, so 30 seeds should hardly ever repeat
        // one. A placement that ignored the seed would fail here.
        QVERIFY(matrices.size() > 25);
    }

    // Right only when all nine cells are those memorised, the empty ones included.
    void recallsEveryCell_data()
    {
        // A choice, not an index: -1 changes nothing, 0 takes the cell of the circle and any other
        // value the first empty cell.
        QTest::addColumn<int>("changedCell");
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("verified");
        QTest::newRow("copied") << -1 << 0 << true;
        QTest::newRow("a shape left out") << 0 << int(Matrix::None) << false;
        // A triangle replaces the circle: the number of filled cells stays right, but one shape is
        // gone and another is there twice.
        QTest::newRow("a shape moved") << 0 << int(Matrix::Triangle) << false;
        QTest::newRow("an empty cell filled") << 1 << int(Matrix::Circle) << false;
    }

    void recallsEveryCell()
    {
        QFETCH(int, changedCell);
        QFETCH(int, shape);
        QFETCH(bool, verified);
        Test kind;
        KindRunner runner(kind, 8, withMemory, 1);
        Core::Questions::Question *question = runner.next();
        auto *answer = QuestionTree::collect<MatrixAnswer>(question).value(0);
        const QList<int> cells = memorised(question)->cells();
        // Starts from a perfect copy, so that a single changed cell is the only possible cause of
        // a wrong verdict.
        for (int i = 0; i < 9; ++i)
            recalled(question)->setShapeAt(i / 3, i % 3, Matrix::Shape(cells[i]));
        QVERIFY(answer->verified());
        if (changedCell >= 0) {
            // The first filled or the first empty cell.
            const qsizetype at = changedCell == 0 ? cells.indexOf(Matrix::Circle) : cells.indexOf(Matrix::None);
            if (shape == int(Matrix::Triangle) && cells[at] == Matrix::Triangle)
                shape = Matrix::Diamond;
            recalled(question)->setShapeAt(int(at / 3), int(at % 3), Matrix::Shape(shape));
        }
        QCOMPARE(answer->verified(), verified);
        // Holds in each row, even for a matrix filled in correctly: cells set here do not make the
        // answer count as answered.
        QVERIFY(!answer->answered());
        QVERIFY(!answer->hasCorrection());
    }

    // Cells outside the matrix are logged: they read empty and take no shape.
    void checksTheBoundsOfItsCells_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("shape");
        QTest::newRow("row before") << -1 << 0 << 1;
        QTest::newRow("row after") << 3 << 0 << 1;
        QTest::newRow("column after") << 0 << 3 << 2;
        // The extremes of int: a check that first computed row * 3 + col would overflow. The
        // lowest value is written as a difference because 2147483648 does not fit in an int.
        QTest::newRow("huge") << 2147483647 << -2147483647 - 1 << 3;
        // The cell exists here and only the shape is out of range, so no warning about reading is
        // expected.
        QTest::newRow("no such shape") << 1 << 1 << 5;
    }

    void checksTheBoundsOfItsCells()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, shape);
        Matrix matrix;
        const bool inside = row >= 0 && row < 3 && col >= 0 && col < 3;
        if (!inside) {
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(u"No cell at row -?[0-9]+ and column -?[0-9]+ to read"_s));
            QCOMPARE(matrix.shapeAt(row, col), Matrix::None);
        }
        // The pattern ends with the number, so the message has to name the very shape that was
        // refused.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"to take the shape %1$"_s.arg(shape)));
        matrix.setShapeAt(row, col, Matrix::Shape(shape));
        // Compares all nine cells, as a wrong index could have filled another cell than the one
        // asked for.
        QCOMPARE(matrix.cells(), QList<int>(9, Matrix::None));
    }

    // Its one parameter reads as a boolean, numbers and texts as Qt reads them, anything else logged as
    // false: every value makes a whole question, with the matrix or without it.
    void takesAnyValueOfItsParameter_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("withMatrix");
        QTest::addColumn<QString>("warning");
        QTest::newRow("zero") << QVariant(0) << false << QString();
        QTest::newRow("negative") << QVariant(-1) << true << QString();
        // Qt takes a text as false only if it is empty, "0" or "false", so this one is true
        // without being read as a number, and its size does not matter.
        QTest::newRow("huge") << QVariant(u"9223372036854775807"_s) << true << QString();
        QTest::newRow("text") << QVariant(u"false"_s) << false << QString();
        QTest::newRow("empty") << QVariant(QString()) << false << QString();
        // A list has no conversion to a boolean: it is logged and then treated like false, so the
        // question comes without the matrix.
        QTest::newRow("a list") << QVariant(QVariantList { 1, 2 }) << false << u"is not a boolean"_s;
    }

    void takesAnyValueOfItsParameter()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, withMatrix);
        QFETCH(QString, warning);
        // Announced before the runner exists, since the value may be read as soon as the kind gets
        // its parameters.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        Test kind;
        KindRunner runner(kind, 2, QVariantMap { { u"memorize_matrix_question"_s, value } }, 1);
        Core::Questions::Question *question = runner.next();
        QVERIFY(question);
        QCOMPARE(dynamic_cast<MemoryQuestion *>(question) != nullptr, withMatrix);
        // The four choices are there in both cases, as the matrix adds pages but no box to tick.
        QCOMPARE(QuestionTree::collect<Core::Answers::CheckableAnswer>(question).size(), 4);
    }

    void scoresOnlyTheRightChoice_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("score");
        QTest::newRow("right") << true << 1;
        QTest::newRow("wrong") << false << 0;
    }

    // Without the matrix, the syllogism alone, neither timed nor paged; with it, the three pages.
    void scoresOnlyTheRightChoice()
    {
        QFETCH(bool, right);
        QFETCH(int, score);
        Test kind;
        for (quint64 seed = 1; seed <= 20; ++seed) {
            KindRunner runner(kind, seed, plain, 1);
            Core::Questions::Question *question = runner.next();
            QVERIFY(!qobject_cast<Core::Questions::CompositeQuestion *>(question));
            QVERIFY(!question->isTimed());
            QVERIFY(question->userCanGoToNext());
            // Both helpers tell whether they managed to answer, so a question they cannot handle
            // fails here and not later as a wrong score.
            QVERIFY(right ? TestSupport::Candidate::answerRightly(question)
                          : TestSupport::Candidate::answerWrongly(question));
            const auto result = TestSupport::Candidate::complete(question);
            QCOMPARE(result.score, score);
            QCOMPARE(result.maxScore, 1u);
        }
        KindRunner runner(kind, 3, withMemory, 1);
        Core::Questions::Question *question = runner.next();
        QVERIFY(
            right ? TestSupport::Candidate::answerRightly(question) : TestSupport::Candidate::answerWrongly(question));
        const auto result = TestSupport::Candidate::complete(question);
        // The syllogism and the matrix count one point each: 2 when both are right, 0 when both
        // are wrong.
        QCOMPARE(result.score, 2 * score);
        QCOMPARE(result.maxScore, 2u);
    }
};

// No window is opened, so an application without GUI is enough.
QTEST_GUILESS_MAIN(LogicalDeductionTest)
#include "test_test.moc"
