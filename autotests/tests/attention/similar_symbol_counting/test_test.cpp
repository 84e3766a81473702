/*
 * Builds throwaway folders of empty picture files and checks the counting questions made from
 * them. A family list is written to disk by FamilyFolder, the kind is constructed on that path,
 * and a seeded KindRunner asks it for questions. The block, reference, typed answer and score are
 * then compared with the list that the test started from. An expected warning has to be announced
 * before the call that logs it, since init() turns unannounced ones into failures.
 */
#include "tests/attention/similar_symbol_counting/test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/answers/input_answer.h"
#include "core/statements/textual_statement.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/unexpected_warnings.h"
#include "tests/attention/similar_symbol_counting/question.h"

using namespace Qt::StringLiterals;
using Tests::Attention::SimilarSymbolCounting::Question;
using Tests::Attention::SimilarSymbolCounting::Test;
using TestSupport::KindRunner;

namespace {

using Families = QList<std::pair<QString, QStringList>>;

// A folder of families, each a sub-folder of the files named; the reader looks at names only.
class FamilyFolder
{
public:
    // Writes the list to disk: an entry with no files still gives an empty sub-folder, and an
    // empty list leaves the temporary folder bare.
    explicit FamilyFolder(const Families &families)
    {
        for (const auto &[family, files] : families) {
            // The sub-folder has to come first, because opening a QFile creates the file but not
            // its missing parent.
            QDir(m_folder.path()).mkpath(family);
            for (const QString &file : files)
                QFile(m_folder.filePath(family + u'/' + file)).open(QIODevice::WriteOnly);
        }
    }

    // The path is good for as long as this object lives; QTemporaryDir deletes the folder and its
    // contents when destroyed.
    QString path() const { return m_folder.path(); }
    QString picture(const QString &family, const QString &file) const
    {
        return m_folder.filePath(family + u'/' + file);
    }

private:
    QTemporaryDir m_folder;
};

// Gives null for a null question as well as for one of another type, so a caller that may get
// either has to check before using the result.
const Question *similarQuestion(Core::Questions::Question *question)
{
    return dynamic_cast<const Question *>(question);
}

} // namespace

class SimilarSymbolCountingTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // By name ignoring case, PNG files only, a family without a picture left out.
    void readsTheFamiliesInNameOrder()
    {
        const FamilyFolder folder({ { u"rings"_s, { u"r2.png"_s, u"R1.png"_s, u"notes.txt"_s } },
            { u"Bars"_s, { u"b1.png"_s } }, { u"empty"_s, { u"readme.txt"_s } } });
        // Announced ahead of the constructor, as ignoreMessage acts on later messages; the test
        // also fails if the announced warning does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^The symbol family empty of .* has no picture"_s));
        const Test kind(folder.path());
        QCOMPARE(kind.families().size(), std::size_t(2));
        QCOMPARE(kind.families()[0].name, u"Bars"_s);
        QCOMPARE(kind.families()[0].pictures, QStringList { folder.picture(u"Bars"_s, u"b1.png"_s) });
        QCOMPARE(kind.families()[1].name, u"rings"_s);
        QCOMPARE(kind.families()[1].pictures,
            (QStringList { folder.picture(u"rings"_s, u"R1.png"_s), folder.picture(u"rings"_s, u"r2.png"_s) }));
    }

    void countsTheReference_data()
    {
        QTest::addColumn<Families>("families");
        const QStringList three { u"a.png"_s, u"b.png"_s, u"c.png"_s };
        QTest::newRow("one family") << Families { { u"f"_s, three } };
        QTest::newRow("two families") << Families { { u"f"_s, three }, { u"g"_s, { u"x.png"_s, u"y.png"_s } } };
        QTest::newRow("three families") << Families { { u"f"_s, three }, { u"g"_s, three }, { u"h"_s, three } };
        // With a single picture there is nothing else to draw, so the whole block must be the
        // reference.
        QTest::newRow("one picture") << Families { { u"f"_s, { u"only.png"_s } } };
    }

    // Over many seeds: the count is that of the reference in the block, the block holds 100 to 159
    // pictures of the reference's family, the reference two times in three, and a family is never
    // taken twice in a row when there is another.
    void countsTheReference()
    {
        // The alias matters here: the pair type spelled out holds a comma, which the macro would
        // take as the end of its first argument.
        QFETCH(Families, families);
        const FamilyFolder folder(families);
        Test kind(folder.path());
        // Summed over all seeds of the row, because the share of the reference in a single block
        // may stray too far from two thirds to be tested.
        qsizetype references = 0;
        qsizetype pictures = 0;
        for (quint64 seed = 1; seed <= 30; ++seed) {
            KindRunner runner(kind, seed, QVariantMap {}, 6);
            // Starts afresh with each seed, so the rule on repeated families is checked among the
            // six questions of one runner and not from one runner to the next.
            QString lastFamily;
            for (Core::Questions::Question *generated : runner.next(6)) {
                const Question *question = similarQuestion(generated);
                QVERIFY(question);
                const QStringList &block = question->block();
                QVERIFY(block.size() >= 100 && block.size() < 160);
                QCOMPARE(question->expectedCount(), block.count(question->reference()));
                QCOMPARE(question->input()->trueAnswers(),
                    QStringList { QString::number(block.count(question->reference())) });
                for (const QString &picture : block)
                    QVERIFY(picture.startsWith(folder.path() + u'/' + question->family() + u'/'));
                // One family with several pictures meets neither branch: it must repeat, and its
                // blocks may mix pictures.
                if (families.size() > 1)
                    QVERIFY(question->family() != lastFamily);
                else if (families.first().second.size() == 1)
                    QCOMPARE(question->expectedCount(), block.size());
                lastFamily = question->family();
                references += question->expectedCount();
                pictures += block.size();
            }
        }
        // Whole-number form of a share of at least 60 %, leaving slack below two thirds: for 24000
        // pictures, 14400 references are enough where about 16000 are expected.
        QVERIFY(references * 100 >= pictures * 60);
    }

    // The reference above the block, the block thirty pictures to a line.
    void showsTheReferenceAndTheBlock()
    {
        const FamilyFolder folder({ { u"f"_s, { u"a.png"_s, u"b.png"_s } } });
        Test kind(folder.path());
        KindRunner runner(kind, 4, QVariantMap {}, 1);
        const Question *question = similarQuestion(runner.next());
        // findChildren follows the order in which children were added, so index 0 is the reference
        // and index 1 the block.
        const auto texts = question->statement()->findChildren<Core::Statements::TextualStatement *>();
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[0]->text(), u"Reference symbol:&nbsp;<img src=\"%1\"><br>"_s.arg(question->reference()));
        const QString block = texts[1]->text();
        QCOMPARE(block.count(u"<img src='%1/f/"_s.arg(folder.path())), question->block().size());
        // Breaks stand between lines, with none after the last: 100 pictures give 99 / 30 = 3
        // breaks, and 120 give 119 / 30 = 3 as well, for four full lines.
        QCOMPARE(block.count(u"<br>"_s), (question->block().size() - 1) / Test::picturesPerLine);
    }

    void scoresTheTypedCount_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("score");
        QTest::newRow("right") << 0 << 1;
        QTest::newRow("one too many") << 1 << 0;
        QTest::newRow("one too few") << -1 << 0;
    }

    void scoresTheTypedCount()
    {
        QFETCH(int, offset);
        QFETCH(int, score);
        const FamilyFolder folder({ { u"f"_s, { u"a.png"_s, u"b.png"_s } }, { u"g"_s, { u"c.png"_s } } });
        Test kind(folder.path());
        KindRunner runner(kind, 12, QVariantMap {}, 3);
        for (Core::Questions::Question *generated : runner.next(3)) {
            auto *question = dynamic_cast<Question *>(generated);
            // For a count of 70 the three rows type 70, 71 and 69, so a near miss on either side
            // must score nothing.
            question->input()->setUserInput(QString::number(question->expectedCount() + offset));
            const auto result = TestSupport::Candidate::complete(question);
            QCOMPARE(result.score, score);
            QCOMPARE(result.maxScore, 1U);
        }
    }

    // Nothing to draw from: a logged error and no question, never a draw in an empty range.
    void refusesWithoutPictures_data()
    {
        QTest::addColumn<Families>("families");
        QTest::addColumn<bool>("missing");
        QTest::newRow("no family") << Families {} << false;
        QTest::newRow("families without pictures") << Families { { u"f"_s, {} }, { u"g"_s, { u"a.svg"_s } } } << false;
        // The list is empty, so no family warning is awaited; the kind is pointed at a sub-folder
        // that was not created.
        QTest::newRow("no folder") << Families {} << true;
    }

    void refusesWithoutPictures()
    {
        QFETCH(Families, families);
        QFETCH(bool, missing);
        const FamilyFolder folder(families);
        for (const auto &family : std::as_const(families))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^The symbol family %1 of"_s.arg(family.first)));
        Test kind(missing ? folder.path() + u"/missing"_s : folder.path());
        KindRunner runner(kind, 3, QVariantMap {}, 3);
        // Announced after the kind is constructed: this message must come from asking for a
        // question, not from reading the folder.
        QTest::ignoreMessage(QtWarningMsg, "There is no family of similar symbols to count: no question is made");
        QCOMPARE(runner.next(), nullptr);
    }

    // The kind reads no parameter: whatever the variant holds, the same seed gives the same blocks.
    void ignoresWhatTheVariantHolds_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<int>("questions");
        QTest::newRow("negative") << QVariantMap { { u"length"_s, -5 } } << 3;
        // Twenty digits, beyond the largest unsigned 64-bit number, so a conversion to an integer
        // would fail.
        QTest::newRow("huge") << QVariantMap { { u"length"_s, u"99999999999999999999"_s } } << 3;
        QTest::newRow("no questions") << QVariantMap {} << 0;
    }

    void ignoresWhatTheVariantHolds()
    {
        QFETCH(QVariantMap, parameters);
        QFETCH(int, questions);
        const FamilyFolder folder({ { u"f"_s, { u"a.png"_s, u"b.png"_s } }, { u"g"_s, { u"c.png"_s } } });
        Test kind(folder.path());
        // Both runners draw in turn from one kind, so a last family remembered in the kind itself
        // would let one sequence disturb the other and the blocks would differ.
        KindRunner plain(kind, 9, QVariantMap {}, 3);
        KindRunner hostile(kind, 9, parameters, quint32(questions));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(similarQuestion(hostile.next())->block(), similarQuestion(plain.next())->block());
    }
};

QTEST_MAIN(SimilarSymbolCountingTest)
#include "test_test.moc"
