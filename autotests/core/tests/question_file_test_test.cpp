/*
 * Checks how QuestionFileTest turns a CSV or XML question file into records and then builds, times
 * and scores questions from them. BankKind stands in for a concrete kind: its constructor reads
 * the file at once, so warnings about the file must be announced with QTest::ignoreMessage before
 * the object is made. The reader tests stop at records(), while the others hand the kind to a
 * KindRunner with a seed, take questions from next() and look inside them through asked() and
 * QuestionTree. A bank that has run out, or a time that cannot be shared, shows up as a null
 * question plus a warning. The last tests compare fingerprints of whole runs to show that a seed
 * fixes the outcome.
 */
#include "core/tests/question_file_test.h"

#include <functional>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/design_feed.h"
#include "core/questions/rated_timed_question.h"
#include "core/questions/timed_question.h"
#include "core/statements/composite_statement.h"
#include "core/statements/spoiler_statement.h"
#include "core/statements/textual_statement.h"
#include "core/statements/visible_when_completed_statement.h"
#include "core/tests/question_file_test_question.h"
#include "core/tests/test_directory.h"
#include "support/candidate.h"
#include "support/hash_seed_runs.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Core::Tests::QuestionFileTest;
using Record = Core::Tests::QuestionFileTest::Record;
using TestSupport::Candidate;
using TestSupport::KindRunner;
using TestSupport::QuestionTree;

namespace {

// The empty u"" gives the macro's narrow literal a UTF-16 prefix: adjacent literals join into one,
// which the _s suffix then turns into a QString.
const QString dataDir = u"" TRIVOLA_TEST_DATA_DIR "/core/tests/question_file/"_s;

// What BankKind passes to keepOnly(). Not passing a Shape differs from passing a default one: the
// former keeps the records as read, the latter asks for records without a statement and without
// wrong answers.
struct Shape
{
    bool withStatement = false;
    unsigned int wrongAnswerCount = 0;
};

// Filled by position in the tests, as in Flags { false, false, true } for avoidRepeatedLang alone,
// so reordering the members would silently change what those tests switch on.
struct Flags
{
    bool wrapInTimer = false;
    bool rated = false;
    bool avoidRepeatedLang = false;
};

// A kind of the family as the bank would construct it: the flags, the file, the shape.
class BankKind final : public QuestionFileTest
{
public:
    // Reading comes before filtering, since keepOnly() works on the records already read. Without
    // a shape, records() shows what the reader itself produced, which is what the parsing tests
    // compare.
    BankKind(Format format, const QString &path, std::optional<Shape> shape = {}, Flags flags = {})
        : QuestionFileTest(flags.wrapInTimer, flags.rated, flags.avoidRepeatedLang)
    {
        if (format == Xml)
            readXml(path);
        else
            readCsv(path);
        if (shape)
            keepOnly(shape->withStatement, shape->wrongAnswerCount);
    }

    QUuid uuid() const override { return QUuid(u"{7a1c0e5e-51b8-4c53-a37c-2f4b1d9e6a10}"_s); }
    // The hook is optional, and the test matters because calling an empty std::function throws
    // std::bad_function_call.
    void customizeQuestion(Question *question) const override
    {
        if (customize)
            customize(question);
    }

    // Set after construction but before the runner is asked for a question, as scoresAsTheKindSays
    // does.
    std::function<void(Question *)> customize;
};

// Builds an anchored pattern that pins the path and the fault but leaves line and column open.
// Both texts are escaped because they hold characters with a meaning in patterns, such as the dot
// in "questions.xml". They go in through one arg() call, so a "%2" inside the path would not be
// mistaken for the second placeholder.
QString warningFor(const QString &path, const QString &fault)
{
    return u"^XML parse error in file \"%1\" at line \\d+ and column \\d+: %2$"_s.arg(
        QRegularExpression::escape(path), QRegularExpression::escape(fault));
}

// Returns the full path, or an empty string if the file cannot be opened. The QFile is closed when
// the function returns, so the contents are on disk before the caller reads them. Without the Text
// flag the bytes are written unchanged on each platform. The caller has to keep the directory
// alive until the reading is done, since QTemporaryDir deletes its contents when destroyed.
QString writeFile(const QTemporaryDir &directory, const QString &name, const QByteArray &contents)
{
    QFile file(directory.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(contents);
    return file.fileName();
}

// Keeps the order of the records and any repeated ids, so a comparison also checks order and
// duplicates.
QStringList ids(const std::vector<Record> &records)
{
    QStringList result;
    for (const Record &record : records)
        result.append(record.id);
    return result;
}

// Looks through a timer wrapper to the question that carries the record; an unwrapped question is
// its own innermost one. The result is null if that question is of another type.
const Core::Tests::QuestionFileTest::Question *asked(Core::Questions::Question *question)
{
    return dynamic_cast<const QuestionFileTest::Question *>(QuestionTree::innermost(question));
}

// Twelve questions with two langs, and a statement each.
QByteArray langBank()
{
    QByteArray xml = "<questions>";
    for (int i = 0; i < 12; ++i) {
        // The first arg() fills each %1 with the number and the second fills %2 with the lang.
        // Numbers divisible by three are English: 0, 3, 6 and 9, which leaves eight French
        // questions.
        xml += u"<question id=\"q%1\" lang=\"%2\"><statement>Q%1</statement><answers>"
               "<answer right=\"true\">r%1</answer><answer>w%1</answer></answers></question>"_s.arg(i)
                   .arg(i % 3 == 0 ? u"en"_s : u"fr"_s)
                   .toUtf8();
    }
    return xml + "</questions>";
}

// Builds the kind and the runner afresh on each call, so nothing carries over between two runs. It
// takes no arguments because HashSeedRuns receives it as a callable; the bank, the seed and the
// count are therefore fixed here.
QString fingerprintOfRun()
{
    BankKind kind(QuestionFileTest::Xml, dataDir + u"bank.xml"_s, Shape { true, 2 });
    KindRunner runner(kind, 2024, QVariantMap(), 3);
    return QString::fromLatin1(QuestionTree::fingerprint(runner.next(3)));
}

} // namespace

// QtTest runs each private slot as a test, apart from init() and the _data functions, which supply
// the rows for the slot of the same name. One ignoreMessage() call covers one message and fails
// the test if that message never comes, so these calls are assertions as much as filters.
class QuestionFileTestTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and again before each data row. The scale factor is shared
    // state that buildsASingleChoiceQuestion changes to 2, so it is put back here for whichever
    // test comes next.
    void init()
    {
        TestSupport::failOnUnexpectedWarnings();
        Core::DesignFeed::setScaleFactor(1);
    }

    void namesItsFiles()
    {
        // The directory is the UUID without braces and ends in a slash. questionFilePath() only
        // appends the file name, so that slash is needed for a valid path.
        const QString directory = Core::Tests::testDirectory(QUuid(u"{dc415e32-d8e9-4857-99dd-39c1aace9b0e}"_s));
        QCOMPARE(directory, u":/tests/dc415e32-d8e9-4857-99dd-39c1aace9b0e/"_s);
        QCOMPARE(QuestionFileTest::questionFilePath(directory, QuestionFileTest::Csv), directory + u"questions.csv"_s);
        QCOMPARE(QuestionFileTest::questionFilePath(directory, QuestionFileTest::Xml), directory + u"questions.xml"_s);
    }

    void readsTheCommaSeparatedBank()
    {
        const QString path = dataDir + u"rules.csv"_s;
        // Passed as plain text, not as a pattern, so the line number and the path have to match
        // exactly.
        QTest::ignoreMessage(
            QtWarningMsg, qPrintable(u"Line 5 of \"%1\" has no right answer and is skipped"_s.arg(path)));
        BankKind kind(QuestionFileTest::Csv, path);
        const std::vector<Record> &records = kind.records();
        // The ids have gaps, so an id is not the record's index in the vector: records[1] has the
        // id 3.
        QCOMPARE(ids(records), QStringList({ u"0"_s, u"3"_s, u"5"_s }));
        QCOMPARE(records[0].rightAnswer, u"alpha"_s);
        QCOMPARE(records[0].wrongAnswers, QStringList({ u"beta"_s, u"gamma"_s, u"delta"_s }));
        QCOMPARE(records[0].correctionExplanation, u"Une explication entourée de blancs"_s);
        QVERIFY(records[0].statement.isEmpty());
        QVERIFY(records[0].lang.isEmpty());
        QCOMPARE(records[1].rightAnswer, u"un"_s);
        // An empty wrong answer stays in the list as an answer of its own instead of being
        // dropped.
        QCOMPARE(records[1].wrongAnswers, QStringList({ QString(), u"trois"_s }));
        QVERIFY(records[1].correctionExplanation.isEmpty());
        // A right answer alone is enough for a record; it is for keepOnly() to reject one with too
        // few wrong answers.
        QCOMPARE(records[2].wrongAnswers, QStringList());
    }

    // The count has to match exactly. Unfiltered, the records 0, 3 and 5 have three, two and no
    // wrong answers, so asking for two leaves only 3, whose empty answer counts as one of the two.
    // The second kind asks for three, which record 0 has, but also for a statement, which it
    // lacks, so nothing is left.
    void keepsOnlyTheKindsShape()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"has no right answer"_s));
        BankKind kind(QuestionFileTest::Csv, dataDir + u"rules.csv"_s, Shape { false, 2 });
        QCOMPARE(ids(kind.records()), QStringList({ u"3"_s }));
        // Needed a second time because the next kind reads the file again and so repeats the
        // warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"has no right answer"_s));
        BankKind withStatement(QuestionFileTest::Csv, dataDir + u"rules.csv"_s, Shape { true, 3 });
        QVERIFY(withStatement.records().empty());
    }

    void readsTheXmlBank()
    {
        BankKind kind(QuestionFileTest::Xml, dataDir + u"bank.xml"_s);
        const std::vector<Record> &records = kind.records();
        QCOMPARE(records.size(), std::size_t(4));
        QCOMPARE(records[0].id, u"Quelle est la capitale de l'Italie ?"_s);
        // An id can be the text of the statement, as here, and nothing forces ids to be unique, as
        // the two twins below show.
        QCOMPARE(records[0].statement, records[0].id);
        QCOMPARE(records[0].lang, u"fr"_s);
        QCOMPARE(records[0].rightAnswer, u"Rome"_s);
        QCOMPARE(records[0].wrongAnswers, QStringList({ u"Milan"_s, u"Turin"_s }));
        QCOMPARE(records[0].correctionExplanation, u"Rome est la capitale depuis 1871."_s);
        // Both twins stay.
        QCOMPARE(records[1].id, u"twin"_s);
        QCOMPARE(records[1].lang, u"en"_s);
        QCOMPARE(records[2].id, u"twin"_s);
        // "TRUE" is not "true".
        QCOMPARE(records[2].rightAnswer, u"Sieben"_s);
        QCOMPARE(records[2].wrongAnswers, QStringList({ u"Acht"_s, u"Sechs"_s }));
        // Texts are taken as written, and an answer cut by a comment gives one answer per part.
        QCOMPARE(records[3].statement, u"  Texte\n sur deux lignes  "_s);
        QVERIFY(records[3].lang.isEmpty());
        QCOMPARE(records[3].wrongAnswers, QStringList({ u"un"_s, u"deux"_s }));
    }

    void skipsWhatIsMalformed_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("ids");

        // Makes a complete question with one right and one wrong answer, and puts the extra XML
        // between the statement and the answers. Without that extra XML it would be kept, so its
        // absence from the records is due to the insertion.
        const auto question = [](const char *id, const QByteArray &inside = {}) {
            return QByteArray("<question id=\"") + id + "\"><statement>S</statement>" + inside
                + "<answers><answer right=\"true\">R</answer><answer>W</answer></answers></question>";
        };
        // Places the faulty part between two good questions. Finding "before" and "after" and
        // nothing else shows that the faulty part is dropped as a whole and that reading picks up
        // again behind it.
        const auto bank = [&question](const QByteArray &middle) {
            return "<questions>" + question("before") + middle + question("after") + "</questions>";
        };
        const QStringList both { u"before"_s, u"after"_s };
        // The nested question is complete in itself, yet it is not expected among the ids: what
        // lies inside a misplaced element is skipped along with it.
        QTest::newRow("questions in questions") << bank("<questions>" + question("nested") + "</questions>")
                                                << u"already inside a <questions> element"_s << both;
        QTest::newRow("question in question")
            << bank(question("outer", question("inner"))) << u"already inside a <question> element"_s << both;
        QTest::newRow("statement in statement")
            << bank("<question id=\"q\"><statement>a<statement>b</statement></statement></question>")
            << u"already inside a <statement> element"_s << both;
        QTest::newRow("statement in answers")
            << bank("<question id=\"q\"><answers><statement>S</statement></answers></question>")
            << u"<statement> element found in <answers>"_s << both;
        QTest::newRow("answers in answers") << bank("<question id=\"q\"><answers><answers/></answers></question>")
                                            << u"already inside an <answers> element"_s << both;
        QTest::newRow("answers in statement") << bank("<question id=\"q\"><statement><answers/></statement></question>")
                                              << u"<answers> element found in <statement>"_s << both;
        QTest::newRow("answer in answer")
            << bank("<question id=\"q\"><answers><answer><answer/></answer></answers></question>")
            << u"already inside an <answer> element"_s << both;
        QTest::newRow("explanation in explanation")
            << bank("<question id=\"q\"><correctionExplanation><correctionExplanation/></correctionExplanation>"
                    "</question>")
            << u"already inside a <correctionExplanation> element"_s << both;
        QTest::newRow("explanation in answers")
            << bank("<question id=\"q\"><answers><correctionExplanation/></answers></question>")
            << u"<correctionExplanation> element found in <answers>"_s << both;
        // One unknown child costs the whole question, although its statement and answers are
        // complete.
        QTest::newRow("unknown element in a question")
            << bank(question("q", "<hint>H</hint>")) << u"Unkwon element <hint>"_s << both;
        // Directly under a question, an answer is reported as an unknown element rather than a
        // misplaced one, unlike the nesting cases above.
        QTest::newRow("answer outside answers")
            << bank(question("q", "<answer>A</answer>")) << u"Unkwon element <answer>"_s << both;
        QTest::newRow("unknown element in questions") << bank("<note>N</note>") << u"Unkwon element <note>"_s << both;
        QTest::newRow("question outside questions")
            << QByteArray("<question id=\"q\"/>") << u"Unkwon element <question>"_s << QStringList();
        // Not well-formed: the reading ends, what was read before stays.
        QTest::newRow("mismatched tag") << bank(question("broken").replace("</question>", "</questio>"))
                                        << u"Opening and ending tag mismatch."_s << QStringList({ u"before"_s });
    }

    void skipsWhatIsMalformed()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, fault);
        QFETCH(QStringList, ids);
        QTemporaryDir directory;
        const QString path = writeFile(directory, u"questions.xml"_s, xml);
        // Has to come before the kind is built, because the constructor does the reading.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warningFor(path, fault)));
        BankKind kind(QuestionFileTest::Xml, path);
        // The fetched list named ids hides the helper function, hence the :: in front of the call.
        QCOMPARE(::ids(kind.records()), ids);
    }

    void reportsWhereTheFaultIs()
    {
        QTemporaryDir directory;
        const QString path = writeFile(
            directory, u"questions.xml"_s, "<questions>\n  <question>\n    <bogus/>\n  </question>\n</questions>\n");
        // Lines count from 1. The column is that of the tag's end: four blanks plus the eight
        // characters of <bogus/> make 12.
        QTest::ignoreMessage(QtWarningMsg,
            qPrintable(u"XML parse error in file \"%1\" at line 3 and column 12: Unkwon element <bogus>"_s.arg(path)));
        BankKind kind(QuestionFileTest::Xml, path);
        QVERIFY(kind.records().empty());
    }

    void anUnreadableFileGivesNoQuestion()
    {
        const QString missing = dataDir + u"missing.xml"_s;
        // The reason after the colon is left open, requiring only that there is one, because its
        // wording depends on the system.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(u"^Cannot open \"%1\": .+$"_s.arg(QRegularExpression::escape(missing))));
        BankKind xml(QuestionFileTest::Xml, missing);
        QVERIFY(xml.records().empty());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Cannot open"_s));
        BankKind csv(QuestionFileTest::Csv, dataDir + u"missing.csv"_s);
        QVERIFY(csv.records().empty());

        // The kind stays usable after a failed read: it simply has no records, so the first
        // request for a question already gives null and the warning about the bank.
        KindRunner runner(xml, 1, QVariantMap(), 5);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^No question of the bank of"_s));
        QCOMPARE(runner.next(), nullptr);
    }

    void buildsASingleChoiceQuestion()
    {
        // At a factor of 1 a scaled and an unscaled length look the same. A factor of 2, set
        // before the questions are built, tells them apart when the spacing is compared with 36.
        Core::DesignFeed::setScaleFactor(2);
        BankKind kind(QuestionFileTest::Xml, dataDir + u"bank.xml"_s, Shape { true, 2 });
        KindRunner runner(kind, 7, QVariantMap(), 3);
        // The first record has an explanation, the others none.
        for (Core::Questions::Question *question : runner.next(3)) {
            const auto *fileQuestion = asked(question);
            QVERIFY(fileQuestion);
            // No timer was asked for, so there must be no wrapper around the question.
            QCOMPARE(question, QuestionTree::innermost(question));
            QCOMPARE(question->sizingPolicy(), Core::Questions::Question::Fit);
            QCOMPARE(question->maxScore(), 1U);
            // Shown as any statements-and-answers question is.
            QCOMPARE(question->qmlUrl().toString(), u"qrc:/core/questions/StatementsAnswersQuestion.qml"_s);

            const auto *statement = qobject_cast<Core::Statements::CompositeStatement *>(fileQuestion->statement());
            QVERIFY(statement);
            QCOMPARE(statement->spacing(), 36.0);
            const auto *instruction = qobject_cast<Core::Statements::TextualStatement *>(statement->statements()[0]);
            QVERIFY(instruction);
            QCOMPARE(instruction->text(), fileQuestion->record.statement);
            QCOMPARE(instruction->role(), Core::Statements::TextualStatement::Instruction);
            const bool explained = !fileQuestion->record.correctionExplanation.isEmpty();
            // A record without an explanation gets no second statement at all, rather than an
            // empty one.
            QCOMPARE(statement->statements().size(), explained ? 2 : 1);
            if (explained) {
                const auto spoilers = QuestionTree::collect<Core::Statements::SpoilerStatement>(question);
                QCOMPARE(spoilers.size(), 1);
                QVERIFY(dynamic_cast<Core::Statements::VisibleWhenCompletedStatement *>(statement->statements()[1]));
                QCOMPARE(spoilers[0]->showButtonLabel(), u"Reveal the explanation (not recommended)"_s);
                const auto *explanation
                    = qobject_cast<Core::Statements::TextualStatement *>(spoilers[0]->statementToSpoil());
                QCOMPARE(explanation->text(), fileQuestion->record.correctionExplanation);
                QCOMPARE(explanation->role(), Core::Statements::TextualStatement::Normal);
            }

            const auto *group = qobject_cast<Core::Answers::CompositeAnswer *>(fileQuestion->answer());
            QVERIFY(group);
            QCOMPARE(group->selectionPolicy(), Core::Answers::CompositeAnswer::SingleChoice);
            QCOMPARE(group->spacing(), 0.0);
            // Sets are used because the order of the options is not under test. Equal texts would
            // collapse in a set, so a size of 3 also proves that the right answer and the two
            // wrong ones differ.
            QSet<QString> right;
            QSet<QString> options;
            for (const auto *option : QuestionTree::collect<Core::Answers::TextualAnswer>(question)) {
                options.insert(option->text());
                if (option->verified())
                    right.insert(option->text());
            }
            QCOMPARE(right, QSet<QString> { fileQuestion->record.rightAnswer });
            QCOMPARE(options.size(), 3);
            QCOMPARE(QuestionTree::collect<Core::Answers::CheckableAnswer>(question).size(), 3);
        }
    }

    // Every record once, the twins sharing one turn, and then nothing more to ask.
    void runsAWholeInstanceWithoutRepeatingARecord()
    {
        BankKind kind(QuestionFileTest::Xml, dataDir + u"bank.xml"_s, Shape { true, 2 });
        KindRunner runner(kind, 99, QVariantMap(), 10);
        // The bank holds four records, but two share the id "twin". Asking one of them uses up the
        // turn of both, which leaves three questions with three different ids.
        const auto questions = runner.next(3);
        QCOMPARE(questions.size(), std::size_t(3));
        QSet<QString> seen;
        for (Core::Questions::Question *question : questions)
            seen.insert(asked(question)->record.id);
        QCOMPARE(seen.size(), 3);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^No question of the bank of .* after 3 questions"_s));
        QCOMPARE(runner.next(), nullptr);
    }

    void neverAsksTwoQuestionsOfTheSameLangInARow()
    {
        QTemporaryDir directory;
        // The records are read while the kind is constructed, so the file only has to exist up to
        // that point.
        BankKind kind(QuestionFileTest::Xml, writeFile(directory, u"questions.xml"_s, langBank()), Shape { true, 1 },
            Flags { false, false, true });
        QCOMPARE(kind.records().size(), std::size_t(12));
        // Several seeds are tried so that the rule does not pass through one lucky order.
        for (const quint64 seed : { 1, 2, 3, 4 }) {
            KindRunner runner(kind, seed, QVariantMap(), 12);
            // Four English questions can separate at most five French ones.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^No question of the bank of"_s));
            // With two langs the run must alternate. Starting in English it ends after 8
            // questions, when the four English ones are used up; starting in French it reaches 9.
            // Either way next(12) returns fewer than requested, and the warning set above is used
            // up.
            const auto questions = runner.next(12);
            QVERIFY(questions.size() >= 8 && questions.size() < 12);
            for (std::size_t i = 1; i < questions.size(); ++i)
                QVERIFY(asked(questions[i])->record.lang != asked(questions[i - 1])->record.lang);
        }
    }

    // The sign of the answer column picks the action: positive ticks the right box, negative a
    // wrong one, zero none. Leaving everything blank scores 0, not the penalty for a wrong answer.
    void scoresAsTheKindSays_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("score");
        QTest::newRow("right box ticked") << 1 << 3;
        QTest::newRow("wrong box ticked") << -1 << -1;
        QTest::newRow("nothing ticked") << 0 << 0;
    }

    void scoresAsTheKindSays()
    {
        QFETCH(int, answer);
        QFETCH(int, score);
        BankKind kind(QuestionFileTest::Xml, dataDir + u"bank.xml"_s, Shape { true, 2 });
        // Set before runner.next(), so that the question is built with these values. The points
        // also become the maximum score, which is 1 for a question that is not customized.
        kind.customize = [](QuestionFileTest::Question *question) {
            question->points = 3;
            question->wrongScore = -1;
        };
        KindRunner runner(kind, 5, QVariantMap(), 4);
        Core::Questions::Question *question = runner.next();
        if (answer > 0)
            QVERIFY(Candidate::answerRightly(question));
        else if (answer < 0)
            QVERIFY(Candidate::answerWrongly(question));
        const Candidate::Result result = Candidate::complete(question);
        QCOMPARE(result.score, score);
        QCOMPARE(result.maxScore, 3U);
    }

    void sharesTheVariantsTimeBetweenItsQuestions_data()
    {
        QTest::addColumn<bool>("rated");
        QTest::newRow("timed") << false;
        QTest::newRow("rated") << true;
    }

    void sharesTheVariantsTimeBetweenItsQuestions()
    {
        QFETCH(bool, rated);
        BankKind kind(QuestionFileTest::Xml, dataDir + u"bank.xml"_s, Shape { true, 2 }, Flags { true, rated, false });
        KindRunner runner(kind, 3, QJsonObject { { u"allotted_time_ms"_s, 600000 }, { u"questions_maximum"_s, 40 } });
        Core::Questions::Question *question = runner.next();
        QVERIFY(question);
        // The variant's time is divided by its maximum number of questions: 600000 ms / 40 = 15000
        // ms each.
        QCOMPARE(question->allottedTime(), 15000);
        QVERIFY(question->isTimed());
        QCOMPARE(dynamic_cast<Core::Questions::RatedTimedQuestion *>(question) != nullptr, rated);
        // Holds for both rows, so a rated question must be a TimedQuestion as well. The two checks
        // after it show that the file question sits inside the timed one and is not the same
        // object.
        QVERIFY(dynamic_cast<Core::Questions::TimedQuestion *>(question));
        QVERIFY(asked(question));
        QVERIFY(asked(question) != question);
    }

    // Three rows come down to the divided time: 39 / 40 gives 0 in whole milliseconds, -600000 /
    // 40 gives -15000, and 600000 over the largest count gives 0 again. A maximum of 0 has a
    // warning of its own, since there is nothing to divide by.
    void refusesATimeThatCannotBeShared_data()
    {
        QTest::addColumn<int>("allottedMs");
        QTest::addColumn<qint64>("questions");
        QTest::addColumn<QString>("warning");
        const QString tooShort = u"A timed question of a question bank needs a time of at least 1 ms, not %1"_s;
        QTest::newRow("no questions")
            << 600000 << qint64(0) << u"A timed question of a question bank needs a variant with a questions maximum"_s;
        QTest::newRow("less than a millisecond each") << 39 << qint64(40) << tooShort.arg(0);
        QTest::newRow("negative time") << -600000 << qint64(40) << tooShort.arg(-15000);
        // -1 as the server sends it reads as the largest count.
        QTest::newRow("questions -1") << 600000 << qint64(-1) << tooShort.arg(0);
    }

    void refusesATimeThatCannotBeShared()
    {
        QFETCH(int, allottedMs);
        QFETCH(qint64, questions);
        QFETCH(QString, warning);
        BankKind kind(QuestionFileTest::Xml, dataDir + u"bank.xml"_s, Shape { true, 2 }, Flags { true, false, false });
        KindRunner runner(
            kind, 3, QJsonObject { { u"allotted_time_ms"_s, allottedMs }, { u"questions_maximum"_s, questions } });
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        // A time that cannot be shared yields no question at all, rather than an untimed one.
        QCOMPARE(runner.next(), nullptr);
    }

    void sameSeedSameQuestions()
    {
        const QString fingerprint = fingerprintOfRun();
        QCOMPARE(fingerprintOfRun(), fingerprint);
        BankKind kind(QuestionFileTest::Xml, dataDir + u"bank.xml"_s, Shape { true, 2 });
        // Guards against a fingerprint that never changes, which would pass the comparison above.
        // Two seeds may well give the same questions, so more than one distinct result among the
        // eight is enough.
        QSet<QString> fingerprints;
        for (quint64 seed = 0; seed < 8; ++seed) {
            KindRunner runner(kind, seed, QVariantMap(), 3);
            fingerprints.insert(QString::fromLatin1(QuestionTree::fingerprint(runner.next(3))));
        }
        QVERIFY(fingerprints.size() > 1);
    }

    // Runs writesItsFingerprint again in two processes, under a fixed and a random hash seed.
    void sameQuestionsUnderTwoHashSeeds()
    {
        // The slot is named in a string, which the compiler does not check, so renaming
        // writesItsFingerprint means changing it here too. The hash seed matters because the
        // iteration order of QHash and QSet depends on it, and a choice made in that order would
        // differ between processes.
        TestSupport::HashSeedRuns::compare(u"writesItsFingerprint"_s, fingerprintOfRun);
    }

    // Being a private slot, it can be run by name in a separate process, but it also takes part in
    // an ordinary run of the whole test.
    void writesItsFingerprint() { TestSupport::HashSeedRuns::write(fingerprintOfRun); }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included at
// its end.
QTEST_MAIN(QuestionFileTestTest)
#include "question_file_test_test.moc"
