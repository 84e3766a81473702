#include "tests/reasoning/general_efficiency/test.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

#include "core/answers/composite_answer.h"
#include "core/statements/spoiler_statement.h"
#include "core/statements/textual_statement.h"
#include "core/tests/random_source.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/unexpected_warnings.h"
#include "tests/reasoning/general_efficiency/board.h"
#include "tests/reasoning/general_efficiency/question.h"
#include "tests/reasoning/laws/number_law.h"
#include "tests/reasoning/laws/tiles.h"

using namespace Qt::StringLiterals;
using Tests::Reasoning::GeneralEfficiency::Board;
using Tests::Reasoning::GeneralEfficiency::Items;
using Tests::Reasoning::GeneralEfficiency::Question;
using Tests::Reasoning::GeneralEfficiency::Test;
using Tests::Reasoning::GeneralEfficiency::TileAnswer;
using Tests::Reasoning::GeneralEfficiency::TileStatement;
using Tests::Reasoning::Laws::Law;
using TestSupport::KindRunner;

namespace {

Question *boardQuestion(Core::Questions::Question *question)
{
    return dynamic_cast<Question *>(question);
}

Items itemsOf(const QList<Core::Statements::Statement *> &tiles)
{
    Items items;
    for (Core::Statements::Statement *tile : tiles)
        items.push_back(dynamic_cast<TileStatement *>(tile)->item);
    return items;
}

QList<TileAnswer *> optionsOf(Question *question)
{
    QList<TileAnswer *> options;
    for (auto *answer : qobject_cast<Core::Answers::CompositeAnswer *>(question->answer())->answers())
        options.append(dynamic_cast<TileAnswer *>(answer));
    return options;
}

// The law of the question, its parameter found from its sentence, which the explanation shows.
std::unique_ptr<Law> lawOf(Question *question)
{
    auto law = Law::create(question->lawType);
    const QString sentence
        = qobject_cast<Core::Statements::TextualStatement *>(question->explanation()->statementToSpoil())->text();
    const auto [minimum, maximum] = law->parameterRange();
    for (int p = minimum; p <= maximum; ++p) {
        law->parameter = p;
        if (law->description() == sentence)
            return law;
    }
    return nullptr;
}

// A made question of the law type, as later questions read it back.
Core::Questions::Question *pastQuestion(int lawType)
{
    Core::Tests::RandomSource random(1);
    return new Question(lawType, QString(), Board {}, random);
}

} // namespace

class GeneralEfficiencyTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Over many seeds: the examples follow or break the law, the options are right exactly when they
    // follow it, no item shows twice, and no other law of the family reads the examples while judging an
    // option otherwise.
    void boardsHaveOneReadingOnly()
    {
        Test kind;
        QSet<int> kinds;
        QSet<int> followingCounts;
        for (quint64 seed = 1; seed <= 40; ++seed) {
            KindRunner runner(kind, seed, QVariantMap {}, 4);
            for (auto *made : runner.next(4)) {
                Question *question = boardQuestion(made);
                QVERIFY(question);
                const auto law = lawOf(question);
                QVERIFY(law);
                // A drawn figure is judged only by the law that drew it, which the question has dropped:
                // its options carry the verdicts.
                const bool judgedAgain = question->lawType < 36 || question->lawType > 40;
                const Items lawExamples = itemsOf(question->examples(true));
                const Items antiExamples = itemsOf(question->examples(false));
                QCOMPARE(lawExamples.size(), 3u);
                QCOMPARE(antiExamples.size(), 3u);
                Items all = lawExamples;
                all.insert(all.end(), antiExamples.begin(), antiExamples.end());
                Items answers;
                int following = 0;
                for (TileAnswer *option : optionsOf(question)) {
                    QVERIFY(!judgedAgain || option->childAnswer()->verified() == law->matches(*option->item));
                    following += option->childAnswer()->verified() ? 1 : 0;
                    answers.push_back(option->item);
                    all.push_back(option->item);
                }
                QCOMPARE(answers.size(), 6u);
                followingCounts.insert(following);
                for (const auto &item : lawExamples)
                    QVERIFY(!judgedAgain || law->matches(*item));
                for (const auto &item : antiExamples)
                    QVERIFY(!judgedAgain || !law->matches(*item));
                for (std::size_t i = 0; i < all.size(); ++i) {
                    for (std::size_t j = i + 1; j < all.size(); ++j)
                        QVERIFY(!all[i]->equals(*all[j]));
                }
                const int family = Law::familyOf(question->lawType);
                kinds.insert(family);
                QVERIFY(!Tests::Reasoning::GeneralEfficiency::findRivalLaw(
                    family, question->lawType, law->parameter, lawExamples, antiExamples, answers));
                QVERIFY(question->userCanGoToNext());
            }
        }
        QCOMPARE(kinds, (QSet<int> { Law::Figures, Law::Numbers, Law::Words }));
        QCOMPARE(followingCounts, (QSet<int> { 0, 1, 2, 3, 4, 5, 6 }));
    }

    // "Divisible by 3" with examples all divisible by 6 reads otherwise as "divisible by 6" on an odd
    // multiple of 3; with an odd example among them no law of the family reads them otherwise.
    void findsARivalReading_data()
    {
        QTest::addColumn<QList<int>>("lawExamples");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("rival");
        QTest::newRow("all divisible by 6, an odd multiple of 3")
            << QList { 12, 18, 24 } << QList { 9, 30, 4, 8, 10, 14 } << true;
        QTest::newRow("an odd example") << QList { 12, 15, 21 } << QList { 9, 30, 4, 8, 10, 14 } << false;
    }

    void findsARivalReading()
    {
        QFETCH(QList<int>, lawExamples);
        QFETCH(QList<int>, answers);
        const auto numbers = [](const QList<int> &values) {
            Items items;
            for (const int value : values)
                items.push_back(std::make_shared<Tests::Reasoning::Laws::NumberItem>(value));
            return items;
        };
        QTEST(Tests::Reasoning::GeneralEfficiency::findRivalLaw(
                  Law::Numbers, 29, 3, numbers(lawExamples), numbers({ 7, 11, 13 }), numbers(answers)),
            "rival");
    }

    // A family serves no more questions than it has laws, and a law of the 15 most recent questions is
    // not asked about again; one asked earlier may be.
    void spreadsTheLawsOverARun()
    {
        Test kind;
        for (quint64 seed = 1; seed <= 3; ++seed) {
            KindRunner runner(kind, seed, QVariantMap {}, 43);
            const auto questions = runner.next(43);
            QCOMPARE(questions.size(), 43u);
            std::map<int, int> perFamily;
            QList<int> types;
            for (auto *made : questions) {
                const int type = boardQuestion(made)->lawType;
                QVERIFY(!types.mid(qMax(0, types.size() - 15)).contains(type));
                types.append(type);
                ++perFamily[Law::familyOf(type)];
            }
            QCOMPARE(perFamily[Law::Figures], 8);
            QCOMPARE(perFamily[Law::Numbers], 19);
            QCOMPARE(perFamily[Law::Words], 16);
        }
    }

    // The first question picks each family with even odds.
    void firstQuestionPicksAnyFamily()
    {
        Test kind;
        std::map<int, int> perFamily;
        for (quint64 seed = 1; seed <= 90; ++seed) {
            KindRunner runner(kind, seed, QVariantMap {}, 1);
            ++perFamily[Law::familyOf(boardQuestion(runner.next())->lawType)];
        }
        for (const int family : { Law::Figures, Law::Numbers, Law::Words })
            QVERIFY2(perFamily[family] > 15, qPrintable(QString::number(family)));
    }

    // The family left with laws is the only choice, and the candidates leave out the recent laws.
    void drawsFromTheFamiliesLeft()
    {
        Test kind;
        KindRunner runner(kind, 5, QVariantMap {}, 40);
        std::vector<Core::Questions::Question *> previous;
        QObject owner;
        for (const int family : { Law::Figures, Law::Words }) {
            for (const int type : Law::familyTypes(family))
                previous.push_back(pastQuestion(type));
        }
        for (int type = 17; type <= 25; ++type)
            previous.push_back(pastQuestion(type));
        for (auto *question : previous)
            question->setParent(&owner);
        for (quint64 seed = 1; seed <= 10; ++seed) {
            Core::Tests::RandomSource random(seed);
            Core::Questions::Question *made = kind.generate(runner.variant(), random, previous);
            const int type = boardQuestion(made)->lawType;
            QVERIFY2(type >= 26 && type <= 35, qPrintable(QString::number(type)));
            delete made;
        }
    }

    // Once every family has served all its laws nothing is drawn from an empty range.
    void refusesWhenEveryLawIsSpent()
    {
        Test kind;
        KindRunner runner(kind, 5, QVariantMap {}, 43);
        std::vector<Core::Questions::Question *> previous;
        QObject owner;
        for (const int family : { Law::Figures, Law::Numbers, Law::Words }) {
            for (const int type : Law::familyTypes(family)) {
                previous.push_back(pastQuestion(type));
                previous.back()->setParent(&owner);
            }
        }
        Core::Tests::RandomSource random(1);
        QTest::ignoreMessage(
            QtWarningMsg, "Every law of the general efficiency has been asked about: no question is made");
        QCOMPARE(kind.generate(runner.variant(), random, previous), nullptr);
    }

    // Ticking exactly the options that follow scores 1, anything else 0; with no following option the
    // right answer is to tick nothing.
    void scoresTheFollowingOptionsTickedExactly()
    {
        Test kind;
        bool sawNone = false;
        for (quint64 seed = 1; seed <= 30; ++seed) {
            KindRunner runner(kind, seed, QVariantMap {}, 2);
            const auto questions = runner.next(2);
            QVERIFY(TestSupport::Candidate::answerRightly(questions[0]));
            QCOMPARE(TestSupport::Candidate::complete(questions[0]).score, 1);
            QCOMPARE(TestSupport::Candidate::complete(questions[0]).maxScore, 1u);
            const auto options = optionsOf(boardQuestion(questions[1]));
            if (std::none_of(options.begin(), options.end(), [](auto *o) { return o->childAnswer()->verified(); })) {
                sawNone = true;
                QCOMPARE(TestSupport::Candidate::complete(questions[1]).score, 1);
                continue;
            }
            QVERIFY(TestSupport::Candidate::answerWrongly(questions[1]));
            QCOMPARE(TestSupport::Candidate::complete(questions[1]).score, 0);
        }
        QVERIFY(sawNone);
    }

    // The explanation is the law's sentence behind the spoiler.
    void explainsTheLaw()
    {
        Test kind;
        KindRunner runner(kind, 11, QVariantMap {}, 1);
        Question *question = boardQuestion(runner.next());
        QCOMPARE(question->explanation()->showButtonLabel(), u"Reveal the explanation (not recommended)"_s);
        QCOMPARE(
            qobject_cast<Core::Statements::TextualStatement *>(question->explanation()->statementToSpoil())->text(),
            lawOf(question)->description());
    }

    // More questions than the laws can give end with a logged error and no question, at once.
    void refusesWhatCannotBeAsked_data()
    {
        QTest::addColumn<quint32>("questions");
        QTest::newRow("one more than the laws") << 44u;
        QTest::newRow("a thousand") << 1000u;
        QTest::newRow("a hundred thousand") << 100000u;
    }

    void refusesWhatCannotBeAsked()
    {
        QFETCH(quint32, questions);
        Test kind;
        KindRunner runner(kind, 3, QVariantMap {}, questions);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"asks for more than the 43 laws"_s));
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(runner.next(), nullptr);
        QVERIFY(timer.elapsed() < 1000);
    }
};

QTEST_MAIN(GeneralEfficiencyTest)
#include "test_test.moc"
