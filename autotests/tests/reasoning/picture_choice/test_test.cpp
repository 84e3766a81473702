/*
 * Checks the question kind that asks which of eight pictures completes a grid, using the pictures
 * in the registered resource pack. The first test walks through the sets and looks for each
 * picture file, which the later ones take for granted. Questions are then made from fixed seeds
 * and compared with a twin random source that repeats the draws. The rest covers how the questions
 * are spread over the sets, what happens when a set runs out or the variant has no question, and
 * the score.
 */
#include "tests/reasoning/picture_choice/test.h"

#include <set>

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/image_answer.h"
#include "core/statements/image_statement.h"
#include "core/tests/random_source.h"
#include "support/candidate.h"
#include "support/kind_environment.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/unexpected_warnings.h"
#include "tests/reasoning/picture_choice/question.h"

using namespace Qt::StringLiterals;
using Tests::Reasoning::PictureChoice::Question;
using Tests::Reasoning::PictureChoice::Test;
using TestSupport::KindRunner;
using TestSupport::QuestionTree;

namespace {

// The letters of the answer pictures in the order shown, and the letter of the right one.
std::pair<QString, QChar> answerLetters(Core::Questions::Question *question)
{
    QString shown;
    QChar right;
    for (const auto *option : QuestionTree::collect<Core::Answers::CheckableAnswer>(question)) {
        const auto *picture = qobject_cast<const Core::Answers::ImageAnswer *>(option->childAnswer());
        const QString path = picture->source().path();
        // File names end in the letter and ".svg", so the letter is the fifth character from the
        // end: "Q007C.svg" gives C.
        const QChar letter = path.at(path.size() - 5);
        shown.append(letter);
        if (picture->verified())
            right = letter;
    }
    return { shown, right };
}

// Gives access to the set name and the number, which the general question type does not offer
// here.
const Question *asked(Core::Questions::Question *question)
{
    return dynamic_cast<const Question *>(question);
}

} // namespace

class PictureChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests; if the packs are not registered, Qt Test runs none of them.
    void initTestCase() { QVERIFY(m_environment.packsRegistered()); }
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Every question of every set has its picture and its eight answers in the pack, named after it.
    void everyPictureIsInThePack()
    {
        const Test kind;
        QCOMPARE(kind.sets().size(), std::size_t(3));
        QStringList sizes;
        for (const auto &set : kind.sets()) {
            sizes.append(u"%1:%2"_s.arg(set.name).arg(set.keys.size()));
            // Question numbers start at 1 while the keys are indexed from 0, hence the minus one.
            for (int number = 1; number <= set.keys.size(); ++number) {
                QVERIFY(u"ABCDEFGH"_s.contains(set.keys[number - 1]));
                // The underscore stands for the picture of the question itself, the letters for
                // its eight answers, which makes nine files for each number.
                for (const QChar letter : u"_ABCDEFGH"_s) {
                    const QUrl url = Test::pictureUrl(set.name, number, letter);
                    // QFile does not open qrc URLs. The path of the URL starts with a slash, and a
                    // colon before it makes the resource path that QFile understands.
                    QVERIFY2(QFile::exists(u':' + url.path()), qPrintable(url.toString()));
                }
            }
        }
        QCOMPARE(sizes, (QStringList { u"1_normal1:100"_s, u"2_normal2:100"_s, u"3_advanced:60"_s }));
        // The number is padded to three digits, so 7 becomes 007.
        QCOMPARE(Test::pictureUrl(u"1_normal1"_s, 7, u'C'),
            QUrl(u"qrc:/tests/323231d6-e97e-4733-bb6d-e5a6a5e48134/1_normal1/Q007C.svg"_s));
    }

    // The number drawn among those not asked, then the eight answers shuffled; the right one is the
    // picture of the key's letter.
    void drawsTheQuestionThenShufflesTheAnswers()
    {
        Test kind;
        for (quint64 seed = 1; seed <= 20; ++seed) {
            KindRunner runner(kind, seed, QVariantMap {}, 20);
            Core::Tests::RandomSource twin(seed);
            auto *question = runner.next();
            // Both bounds are included: 0 to 99 plus one gives 1 to 100, the numbers of the first
            // set. The number has to be drawn before the letters are shuffled, or the twin falls
            // out of step.
            const int number = twin.uniformInt(0, 99) + 1;
            QString letters = u"ABCDEFGH"_s;
            twin.shuffle(letters);
            QCOMPARE(asked(question)->setName(), u"1_normal1"_s);
            QCOMPARE(asked(question)->number(), number);
            const auto [shown, right] = answerLetters(question);
            QCOMPARE(shown, letters);
            // The key follows the question number and not the place on the screen, so shuffling
            // must not change which letter is right.
            QCOMPARE(right, kind.sets()[0].keys[number - 1]);
            QCOMPARE(QuestionTree::collect<Core::Statements::ImageStatement>(question).value(0)->source(),
                Test::pictureUrl(u"1_normal1"_s, number, u'_'));
            QVERIFY(question->userCanGoToNext());
        }
    }

    void takesTheSetsInTurnWithoutRepeats_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QStringList>("sets");
        const auto repeated = [](const QString &name, int count) {
            QStringList names;
            for (int i = 0; i < count; ++i)
                names.append(name);
            return names;
        };
        // The first two sets share the maximum equally and the third serves only what is asked
        // beyond it. With a maximum of 4 and 7 questions taken, questions 5 to 7 come from the
        // third.
        QTest::newRow("twenty") << 20 << 20 << repeated(u"1_normal1"_s, 10) + repeated(u"2_normal2"_s, 10);
        QTest::newRow("beyond the maximum")
            << 4 << 7 << repeated(u"1_normal1"_s, 2) + repeated(u"2_normal2"_s, 2) + repeated(u"3_advanced"_s, 3);
        // Uses up both sets completely, so a single repeated number would show.
        QTest::newRow("every question of the first two")
            << 200 << 200 << repeated(u"1_normal1"_s, 100) + repeated(u"2_normal2"_s, 100);
    }

    void takesTheSetsInTurnWithoutRepeats()
    {
        QFETCH(int, maximum);
        QFETCH(int, asked);
        QFETCH(QStringList, sets);
        Test kind;
        KindRunner runner(kind, 4, QVariantMap {}, quint32(maximum));
        QStringList names;
        std::set<std::pair<QString, int>> seen;
        for (auto *question : runner.next(std::size_t(asked))) {
            // The leading colons are needed because the fetched variable has the same name as the
            // helper function and hides it.
            names.append(::asked(question)->setName());
            // The insertion reports false for a pair already seen. The set name is part of the
            // pair because the same numbers occur in each set.
            QVERIFY(seen.insert({ ::asked(question)->setName(), ::asked(question)->number() }).second);
        }
        QCOMPARE(names, sets);
    }

    // Once the last set has asked its every question, the instance ends cleanly.
    void endsOnceTheSetIsSpent()
    {
        Test kind;
        KindRunner runner(kind, 9, QVariantMap {}, 1);
        // One question comes from an earlier set and the other 60 are the whole of 3_advanced, so
        // the next call finds nothing left to draw.
        QCOMPARE(runner.next(61).size(), std::size_t(61));
        // Has to stand before the call that warns, and the text must match exactly, as it is a
        // plain string and not a pattern.
        QTest::ignoreMessage(
            QtWarningMsg, "Every question of the picture set 3_advanced has been asked: no question is made");
        QCOMPARE(runner.next(), nullptr);
    }

    void refusesAVariantOfNoQuestion()
    {
        Test kind;
        // A maximum of 0 leaves nothing to share among the sets; the result is a warning and a
        // null question.
        KindRunner runner(kind, 3, QVariantMap {}, 0);
        QTest::ignoreMessage(QtWarningMsg, "No question to share the picture sets over: no question is made");
        QCOMPARE(runner.next(), nullptr);
    }

    void scoresTheRightPicture()
    {
        Test kind;
        KindRunner runner(kind, 2, QVariantMap {}, 20);
        const auto questions = runner.next(2);
        QVERIFY(TestSupport::Candidate::answerRightly(questions[0]));
        QCOMPARE(TestSupport::Candidate::complete(questions[0]).score, 1);
        QVERIFY(TestSupport::Candidate::answerWrongly(questions[1]));
        QCOMPARE(TestSupport::Candidate::complete(questions[1]).score, 0);
    }

private:
    // A member, so it is built before initTestCase runs and lives as long as the test object.
    TestSupport::KindEnvironment m_environment;
};

// Runs without a GUI application: the tests look at files, addresses and answers and draw nothing.
QTEST_GUILESS_MAIN(PictureChoiceTest)
#include "test_test.moc"
