#include "tests/reasoning/logical_deduction/test.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include "core/answers/checkable_answer.h"
#include "core/answers/textual_answer.h"
#include "core/questions/question.h"
#include "core/statements/textual_statement.h"
#include "core/tests/random_source.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/unexpected_warnings.h"
#include "tests/reasoning/logical_deduction/syllogism.h"

using namespace Qt::StringLiterals;
using namespace Tests::Reasoning::LogicalDeduction;
using TestSupport::KindRunner;
using TestSupport::QuestionTree;

namespace {

const QString noAnswer = u"No answer is correct"_s;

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
        found.answers.append(qobject_cast<const Core::Answers::TextualAnswer *>(box->childAnswer())->text());
        found.verified.append(box->childAnswer()->verified());
    }
    return found;
}

// Every language reads the texts with brackets around them.
class BracketingTranslator final : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return qstrcmp(context, "QObject") == 0 ? u"[%1]"_s.arg(QString::fromUtf8(sourceText)) : QString();
    }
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
            KindRunner runner(kind, seed, QVariantMap {}, 1);
            const Shown question = shown(runner.next());
            Core::Tests::RandomSource twin(seed);
            const auto index = twin.uniformInt<std::size_t>(0, syllogisms().size() - 1);
            const Syllogism &syllogism = syllogisms()[index];
            std::array<QString, 3> words;
            do {
                for (QString &w : words) {
                    const int first = twin.uniformInt(0, 19);
                    const int second = twin.uniformInt(0, 5);
                    const int third = twin.uniformInt(0, 19);
                    w = u"<i>%1%2%3</i>"_s.arg(QChar::fromLatin1("bcdfghjklmnpqrstvwxz"[first]),
                        QChar::fromLatin1("aeiouy"[second]), QChar::fromLatin1("bcdfghjklmnpqrstvwxz"[third]));
                }
            } while (words[0] == words[1] || words[0] == words[2] || words[1] == words[2]);
            drawn.insert(int(index));
            for (const QString &w : words)
                QVERIFY2(word.match(w).hasMatch(), qPrintable(w));
            QCOMPARE(question.statements,
                (QStringList { u"Choose the right answer<br>"_s,
                    substituteTerms(QString::fromLatin1(syllogism.majorPremise), words),
                    substituteTerms(QString::fromLatin1(syllogism.minorPremise), words) }));

            QCOMPARE(question.answers.size(), 4);
            QCOMPARE(question.verified.count(true), 1);
            QCOMPARE(question.answers.constLast(), noAnswer);
            QStringList expected;
            for (const Form form : forms)
                expected.append(substituteTerms(formText(form), words));
            const QString conclusion = substituteTerms(formText(syllogism.conclusion), words);
            const bool conclusionShown = question.answers.contains(conclusion);
            QCOMPARE(question.verified.constLast(), !conclusionShown);
            lastRight += conclusionShown ? 0 : 1;
            for (qsizetype i = 0; i + 1 < question.answers.size(); ++i) {
                QVERIFY(expected.contains(question.answers[i]));
                QVERIFY(!question.statements.contains(question.answers[i]));
                QCOMPARE(question.verified[i], question.answers[i] == conclusion);
            }
        }
        QCOMPARE(drawn.size(), 15);
        // A quarter of the questions, give or take.
        QVERIFY2(lastRight > 40 && lastRight < 110, qPrintable(QString::number(lastRight)));
    }

    // The right answer is known by its form: a language taken after the kind was made still shows the
    // four answers, the conclusion among them in that language.
    void findsTheConclusionInTheLanguageOfTheQuestion()
    {
        Test kind;
        BracketingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        for (quint64 seed = 1; seed <= 40; ++seed) {
            KindRunner runner(kind, seed, QVariantMap {}, 1);
            const Shown question = shown(runner.next());
            QCOMPARE(question.answers.size(), 4);
            QCOMPARE(question.verified.count(true), 1);
            QCOMPARE(question.answers.constLast(), u"[No answer is correct]"_s);
            const qsizetype right = question.verified.indexOf(true);
            if (right + 1 < question.answers.size())
                QVERIFY2(question.answers[right].startsWith(u'[') && question.answers[right].contains(u"<i>"_s),
                    qPrintable(question.answers[right]));
        }
        QCoreApplication::removeTranslator(&translator);
    }

    void scoresOnlyTheRightChoice_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("score");
        QTest::newRow("right") << true << 1;
        QTest::newRow("wrong") << false << 0;
    }

    void scoresOnlyTheRightChoice()
    {
        QFETCH(bool, right);
        QFETCH(int, score);
        Test kind;
        for (quint64 seed = 1; seed <= 20; ++seed) {
            KindRunner runner(kind, seed, QVariantMap {}, 1);
            Core::Questions::Question *question = runner.next();
            QVERIFY(question->userCanGoToNext());
            QVERIFY(right ? TestSupport::Candidate::answerRightly(question)
                          : TestSupport::Candidate::answerWrongly(question));
            const auto result = TestSupport::Candidate::complete(question);
            QCOMPARE(result.score, score);
            QCOMPARE(result.maxScore, 1u);
        }
    }
};

QTEST_GUILESS_MAIN(LogicalDeductionTest)
#include "test_test.moc"
