/*
 * Checks the penalised kind over an XML bank: the questions it keeps, the points it gives or
 * takes, the alternation of languages, and the variants it refuses. A question comes wrapped in a
 * rated timer, so there are two scores to follow: the bank question's own, reached through asked,
 * and the wrapper's, which scales it by time. A run can end while questions remain, because the
 * next one must be in another language than the last; the kind then warns and gives none.
 */
#include "tests/verbal/penalised_xml_question_bank/test.h"

#include <QSet>
#include <QTest>

#include "core/questions/rated_timed_question.h"
#include "support/unexpected_warnings.h"
#include "tests/verbal/bank_checks.h"

using namespace Qt::StringLiterals;
using Tests::Verbal::PenalisedXmlQuestionBank::Test;
using TestSupport::KindRunner;
using VerbalChecks::asked;

namespace {

const QString bank = VerbalChecks::dataDir + u"xml_question_bank/bank.xml"_s;
// Compared as a whole message, not as a pattern, so it must match to the letter; %1 takes the
// number of questions already asked in the run.
const QString exhausted
    = u"No question of the bank of QUuid(\"{7f986aaf-5387-4200-96ea-8b03e894734b}\") is left to ask "
      "after %1 questions"_s;

QJsonObject variant(qint64 questions)
{
    // Each question's share comes out at 12000 ms whatever the count: 3 questions get 36000 ms,
    // and 36000 / 3 = 12000.
    return { { u"allotted_time_ms"_s, 12000 * questions }, { u"questions_maximum"_s, questions } };
}

} // namespace

class PenalisedXmlQuestionBankTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void keepsTheQuestionsOfAStatementAndFourAnswers()
    {
        const Test kind(bank);
        QCOMPARE(VerbalChecks::idsOf(kind.records()), QStringList({ u"q1"_s, u"q2"_s, u"q3"_s, u"q4"_s }));
    }

    // Guessing costs: 3 for a right answer, -1 for a wrong one, 0 for none, out of 3, each scaled by
    // the rated timer (its whole 12 s here, the question not started).
    void penalisesAWrongAnswer_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("innerScore");
        QTest::addColumn<int>("score");
        QTest::newRow("right") << 1 << 3 << 12000;
        // The inner score is a fraction of 3 applied to the full time: -1 / 3 of 12000 is -4000,
        // where a right answer gives 3 / 3, the whole 12000.
        QTest::newRow("wrong") << -1 << -1 << -4000;
        QTest::newRow("none") << 0 << 0 << 0;
    }

    void penalisesAWrongAnswer()
    {
        QFETCH(int, answer);
        QFETCH(int, innerScore);
        QFETCH(int, score);
        Test kind(bank);
        KindRunner runner(kind, 4, variant(3));
        Core::Questions::Question *question = runner.next();
        QVERIFY(dynamic_cast<Core::Questions::RatedTimedQuestion *>(question));
        const auto result = VerbalChecks::answer(question, answer);
        // Read from the question inside the timer, before scaling, whereas result holds the
        // wrapper's score; checking both tells a wrong penalty from a wrong scaling.
        QCOMPARE(asked(question)->score(), innerScore);
        QCOMPARE(asked(question)->maxScore(), 3U);
        QCOMPARE(result.score, score);
        QCOMPARE(result.maxScore, 12000U);
    }

    // Three questions in French and one in English: French, English, French when the run starts in
    // French, English, French when it starts in English, and then no question can follow.
    void neverAsksTwoOfTheSameLanguageInARow()
    {
        Test kind(bank);
        QSet<QString> runs;
        for (quint64 seed = 1; seed <= 20; ++seed) {
            KindRunner runner(kind, seed, variant(4));
            QStringList langs { asked(runner.next())->record.lang };
            // The first language drawn settles the rest of the run. Starting in English uses up
            // its only question, so the run stops after the second; starting in French leaves one
            // French question that may not follow another.
            const QStringList expected = langs.constFirst() == "fr"_L1 ? QStringList { u"fr"_s, u"en"_s, u"fr"_s }
                                                                       : QStringList { u"en"_s, u"fr"_s };
            while (langs.size() < expected.size())
                langs.append(asked(runner.next())->record.lang);
            QCOMPARE(langs, expected);
            // The count in the warning follows the run: 3 when it started in French, 2 when it
            // started in English.
            QTest::ignoreMessage(QtWarningMsg, qPrintable(exhausted.arg(expected.size())));
            QCOMPARE(runner.next(), nullptr);
            runs.insert(langs.join(u' '));
        }
        // Both runs must turn up among the 20 seeds, which shows that the first question is not
        // tied to one language.
        QCOMPARE(runs.size(), 2);
    }

    void aBankOfOneLanguageEndsAfterItsFirstQuestion()
    {
        Test kind(VerbalChecks::dataDir + u"xml_question_bank/one_lang.xml"_s);
        // Two questions are kept, so the run below ends because of their shared language and not
        // for want of questions.
        QCOMPARE(kind.records().size(), std::size_t(2));
        KindRunner runner(kind, 2, variant(2));
        QVERIFY(runner.next());
        QTest::ignoreMessage(QtWarningMsg, qPrintable(exhausted.arg(1)));
        QCOMPARE(runner.next(), nullptr);
    }

    void refusesATimeThatCannotBeShared_data() { VerbalChecks::hostileTimeRows(); }

    void refusesATimeThatCannotBeShared()
    {
        Test kind(bank);
        // Each row must give no question and its one warning; the wording is the same as for the
        // other timed bank kinds, hence the shared check.
        VerbalChecks::refusesHostileTime(kind);
    }
};

QTEST_MAIN(PenalisedXmlQuestionBankTest)
#include "test_test.moc"
