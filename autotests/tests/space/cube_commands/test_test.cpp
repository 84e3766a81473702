/*
 * Checks the cube-commands kind through its objects and without a window: where the mark goes,
 * what is drawn from a seed, what each page holds, how browsing rolls the cube, how answers score
 * and which parameters are refused. Faces and commands are plain numbers, and the same faceAfter
 * and quarterTurn functions serve as the yardstick in several tests, so they are first checked
 * against each other. The page and roll tests share seed 4, whose two commands are known, and read
 * the sequence of pages, the cube's animation and the view item together.
 */
#include "tests/space/cube_commands/test.h"

#include <set>

#include <QElapsedTimer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include "core/answers/composite_answer.h"
#include "core/answers/timed_answer.h"
#include "core/questions/question.h"
#include "core/statements/audio_statement.h"
#include "core/statements/composite_statement.h"
#include "core/statements/progress_bar_statement.h"
#include "core/statements/sequential_timed_statement.h"
#include "core/statements/textual_statement.h"
#include "core/statements/timed_statement.h"
#include "core/tests/random_source.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/unexpected_warnings.h"
#include "tests/space/cube_commands/cube_statement.h"
#include "tests/space/cube_commands/face_painter.h"
#include "tests/space/cube_commands/question.h"
#include "tests/space/cube_view/cube_view_answer.h"
#include "tests/space/cube_view/cube_view_item.h"

using namespace Qt::StringLiterals;
using Core::Statements::Statement;
using Tests::Space::CubeViewAnswer;
using Tests::Space::CubeCommands::CubeStatement;
using Tests::Space::CubeCommands::FacePainter;
using Tests::Space::CubeCommands::Test;
using TestSupport::KindRunner;
using TestSupport::QuestionTree;

namespace {

// Outward normals, front to right.
const std::array<QVector3D, 6> normals
    = { { { 0, 0, 1 }, { 0, 1, 0 }, { 0, 0, -1 }, { -1, 0, 0 }, { 0, -1, 0 }, { 1, 0, 0 } } };

// Builds a variant's parameters, by default with valid times and the answers after the commands.
// The count and the times are QVariants so that a row can pass a number too large for an int.
QVariantMap commands(const QVariant &count, const QString &type = u"visual_only"_s, bool answersDuring = false,
    const QVariant &commandMs = 3000, const QVariant &answerMs = 15000)
{
    return { { u"command_count"_s, count }, { u"command_type"_s, type }, { u"command_duration"_s, commandMs },
        { u"show_answers_during_commands"_s, answersDuring }, { u"answer_duration"_s, answerMs } };
}

// Gives the number of the first marked face. Without a mark it gives -1, which equals none of the
// faces 0 to 5, so the comparison in the caller fails.
int markedFace(const CubeViewAnswer *answer)
{
    for (const auto &painter : *answer->faces) {
        if (static_cast<const FacePainter *>(painter.get())->marked)
            return painter->face;
    }
    return -1;
}

Tests::Space::CubeCommands::Question *questionOf(Core::Questions::Question *question)
{
    return dynamic_cast<Tests::Space::CubeCommands::Question *>(question);
}

// What a page holds, one word per part: "sound", the texts, "bar".
QStringList pageParts(const Statement *page)
{
    QStringList parts;
    const auto *timed = dynamic_cast<const Core::Statements::TimedStatement *>(page);
    // A page is expected to be a timed statement wrapped around a composite one. For any other
    // shape the result is a single phrase that no expected list contains, so the test fails with a
    // readable message.
    const auto *composite
        = timed ? dynamic_cast<const Core::Statements::CompositeStatement *>(timed->childStatement()) : nullptr;
    if (!composite)
        return { u"not a timed composite"_s };
    // The parts are listed in the order the page holds them, so the order is checked too. A part
    // of a type not named below is passed over.
    for (const Statement *part : composite->statements()) {
        if (dynamic_cast<const Core::Statements::AudioStatement *>(part))
            parts << u"sound"_s;
        else if (const auto *text = dynamic_cast<const Core::Statements::TextualStatement *>(part))
            parts << text->text();
        else if (const auto *bar = qobject_cast<const Core::Statements::ProgressBarStatement *>(part))
            parts << (bar->timeable() == timed ? u"bar"_s : u"a bar of something else"_s);
    }
    return parts;
}

// The tolerance is absolute because rotation matrices are full of zeros, and rounding leaves tiny
// values there that a relative comparison would refuse.
bool fuzzyEqual(const QMatrix4x4 &a, const QMatrix4x4 &b)
{
    for (int i = 0; i < 16; ++i) {
        if (qAbs(a.constData()[i] - b.constData()[i]) > 1e-4f)
            return false;
    }
    return true;
}

// The new turn is multiplied on the left, so it is applied after the earlier ones and about fixed
// axes. turned(2, 1, turned(1, 1)) is the cube rolled back and then left.
QMatrix4x4 turned(int command, float progress, const QMatrix4x4 &before = {})
{
    QMatrix4x4 turn;
    Tests::Space::CubeCommands::quarterTurn(command, turn, progress);
    return turn * before;
}

} // namespace

class CubeCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Each command's quarter turn carries the marked face's outward normal onto the normal of the face
    // the table gives.
    void followsTheTurnsOfTheCube()
    {
        // All 24 pairs of face and command are tried, so the table and the matrices cannot drift
        // apart unnoticed.
        for (int face = 0; face < 6; ++face) {
            for (int command = 0; command < 4; ++command) {
                QMatrix4x4 turn;
                Tests::Space::CubeCommands::quarterTurn(command, turn, 1);
                // mapVector applies the rotation to a direction and ignores any translation, which
                // is what a normal needs.
                const QVector3D moved = turn.mapVector(normals[std::size_t(face)]);
                const int after = Tests::Space::CubeCommands::faceAfter(face, command);
                QVERIFY2((moved - normals[std::size_t(after)]).length() < 1e-5f,
                    qPrintable(u"face %1, command %2"_s.arg(face).arg(command)));
            }
        }
    }

    void bringsTheMarkWhereTheCommandsSay_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("commands");
        QTest::addColumn<int>("end");
        // The front turn takes face 1, the top, to 0, the front. The left turn then spins the cube
        // about the axis through the front face, so the mark stays at 0.
        QTest::newRow("top, front, left") << 1 << QList<int> { 0, 2 } << 0;
        // Left and right leave the mark on the front, face 0, and the front turn then takes it to
        // 4, the bottom.
        QTest::newRow("front, left, right, front") << 0 << QList<int> { 2, 3, 0 } << 4;
        // With no command the loop does not run, and the mark ends where it started.
        QTest::newRow("no command") << 5 << QList<int> {} << 5;
        // The left face lies on the axis of the front turn, so the mark is at 3 after each of the
        // four steps.
        QTest::newRow("four fronts come round") << 3 << QList<int> { 0, 0, 0, 0 } << 3;
    }

    void bringsTheMarkWhereTheCommandsSay()
    {
        QFETCH(int, start);
        QFETCH(QList<int>, commands);
        QFETCH(int, end);
        int face = start;
        for (const int command : commands)
            face = Tests::Space::CubeCommands::faceAfter(face, command);
        QCOMPARE(face, end);
    }

    // The start face, then the commands, then the order of the answers; the one cube marked where
    // the commands bring the mark is right.
    void drawsTheStartAndTheCommands()
    {
        Test kind;
        std::set<int> starts;
        for (quint64 seed = 1; seed <= 60; ++seed) {
            // The counts run from 0 to 6 over the seeds. Seeds 7, 14 and so on up to 56 give no
            // command at all, so the empty series is covered.
            const int n = int(seed % 7);
            KindRunner runner(kind, seed, commands(n));
            // The twin must draw as the kind does: the start, then one draw per command, then the
            // shuffle. A change in that order gives other questions for the same seed and fails
            // here.
            Core::Tests::RandomSource twin(seed);
            const int start = twin.uniformInt(0, 5);
            std::vector<int> drawn;
            int end = start;
            for (int k = 0; k < n; ++k) {
                drawn.push_back(twin.uniformInt(0, 3));
                end = Tests::Space::CubeCommands::faceAfter(end, drawn.back());
            }
            // The shuffle starts from the faces in ascending order. The six answers therefore mark
            // each face once, and exactly one of them can match the end.
            QList<int> order { 0, 1, 2, 3, 4, 5 };
            twin.shuffle(order);
            Core::Questions::Question *question = runner.next();
            QVERIFY(question);
            starts.insert(start);
            const CubeStatement *cube = QuestionTree::collect<CubeStatement>(question).value(0);
            QVERIFY(cube);
            QCOMPARE(cube->commands, drawn);
            int marked = 0;
            // Adding 1 to the face keeps a mark on face 0 apart from no mark at all: the first
            // sums to 1, the second to 0.
            for (const auto &painter : *cube->faces)
                marked += static_cast<const FacePainter *>(painter.get())->marked ? painter->face + 1 : 0;
            QCOMPARE(marked, start + 1);
            const QList<CubeViewAnswer *> answers = QuestionTree::collect<CubeViewAnswer>(question);
            QCOMPARE(answers.size(), 6);
            for (int i = 0; i < 6; ++i) {
                // Each answer's mark follows the twin's shuffle, and the answer is right only when
                // that face is where the commands end.
                QCOMPARE(markedFace(answers[i]), order[i]);
                QCOMPARE(answers[i]->verified(), order[i] == end);
                QVERIFY(answers[i]->translucent);
                QCOMPARE(answers[i]->view, Tests::Space::CubeViewItem::FrontView);
            }
        }
        // The 60 seeds must start from each of the six faces at least once.
        QCOMPARE(starts.size(), 6u);
    }

    void composesThePages_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("answersDuring");
        QTest::addColumn<QStringList>("initial");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<QStringList>("last");
        // A page with neither word nor sound still has its counter and its bar. The initial page
        // of the sound-only type looks like this too, as it has no command to speak.
        const QStringList silent { u"0 / 2"_s, u"bar"_s };
        QTest::newRow("words") << u"visual_only"_s << false
                               << QStringList { u"0 / 2"_s, u"Initial position"_s, u"bar"_s }
                               << QStringList { u"2 / 2"_s, u"Left"_s, u"bar"_s } << QStringList();
        QTest::newRow("sounds") << u"audio_only"_s << false << silent
                                << QStringList { u"sound"_s, u"2 / 2"_s, u"bar"_s } << QStringList();
        QTest::newRow("both, answers during")
            << u"both_audio_and_visual"_s << true << QStringList { u"0 / 2"_s, u"Initial position"_s, u"bar"_s }
            << QStringList { u"sound"_s, u"2 / 2"_s, u"Left"_s, u"bar"_s }
            << QStringList { u"2 / 2"_s, u"Answer"_s, u"bar"_s };
        // A type that is none of the known ones is not refused: the pages are made without word
        // and sound.
        QTest::newRow("neither, answers during")
            << u"tactile"_s << true << silent << QStringList { u"2 / 2"_s, u"bar"_s }
            << QStringList { u"2 / 2"_s, u"bar"_s };
    }

    // The initial page, a page per command and, with the answers shown during the commands, a page of
    // the answer time; each with its counter, its word or sound as the type says, and a bar that
    // follows its own time. Answers shown after the commands follow them with their own time.
    void composesThePages()
    {
        QFETCH(QString, type);
        QFETCH(bool, answersDuring);
        QFETCH(QStringList, initial);
        QFETCH(QStringList, second);
        QFETCH(QStringList, last);
        Test kind;
        // Seed 4 draws the commands back, left.
        KindRunner runner(kind, 4, commands(2, type, answersDuring, 2500, 9000));
        Core::Questions::Question *question = runner.next();
        QVERIFY(question);
        // Guards the expected words in the rows: if seed 4 stopped drawing 1 and 2, the failure
        // would show here and not as a puzzling wrong word further down.
        QCOMPARE(QuestionTree::collect<CubeStatement>(question).value(0)->commands, (std::vector<int> { 1, 2 }));
        const auto &pages = questionOf(question)->sequence()->statements();
        // The initial page and two commands make three pages; the answer page, present only with
        // answers during the commands, makes a fourth.
        QCOMPARE(pages.size(), answersDuring ? 4u : 3u);
        QCOMPARE(pageParts(pages[0]), initial);
        // Page 0 is the initial position, so page 2 belongs to the second command, which is left.
        QCOMPARE(pageParts(pages[2]), second);
        if (answersDuring)
            QCOMPARE(pageParts(pages[3]), last);
        // All pages last the command time of 2500 ms except the answer page at index 3, which
        // takes the answer time of 9000 ms.
        for (std::size_t i = 0; i < pages.size(); ++i)
            QCOMPARE(pages[i]->allottedTime(), answersDuring && i == 3 ? 9000 : 2500);
        auto *inner = static_cast<Core::Questions::StatementsAnswersQuestion *>(question);
        // With answers after the commands the question shows its two parts one after the other,
        // and the answer time sits on a TimedAnswer. With answers during them there is no such
        // wrapper, because the last page carries that time.
        QCOMPARE(inner->sequentialDisplay(), answersDuring ? 0 : 1);
        const auto *timed = dynamic_cast<Core::Answers::TimedAnswer *>(inner->answer());
        QCOMPARE(timed != nullptr, !answersDuring);
        if (timed)
            QCOMPARE(timed->allottedTime(), 9000);
        // The page on show is still the initial one, so its texts are the expected list without
        // the bar at its end. None of the initial lists holds a sound, which would not be a text.
        QCOMPARE(questionOf(question)->pageTexts(), initial.mid(0, initial.size() - 1));
    }

    // Once answered, the pages go back to the start; each step forward rolls the cube through the next
    // command in 500 ms, a step back rolls it back, and the answer page finishes the last roll.
    void rollsTheCubeWhenBrowsed()
    {
        Test kind;
        KindRunner runner(kind, 4, commands(2, u"visual_only"_s, true));
        Core::Questions::Question *question = runner.next();
        auto *shown = questionOf(question);
        auto *sequence = shown->sequence();
        auto *cube = QuestionTree::collect<CubeStatement>(question).value(0);
        QQuickItem parent;
        auto *item = static_cast<Tests::Space::CubeViewItem *>(cube->createVisualItem(&parent));
        QVERIFY(item);
        // While the question runs the pages change without moving the cube.
        sequence->setCurrentIndex(2);
        // Page 2 would stand for two turns made, yet the matrix is still the identity: a roll seen
        // during the question would give the answer away.
        QCOMPARE(item->orientation, QMatrix4x4());
        QVERIFY(TestSupport::Candidate::answerRightly(question));
        TestSupport::Candidate::complete(question);
        // Completion takes the sequence from page 2 back to 0, so the steps below count from a
        // known page and an unturned cube.
        QCOMPARE(sequence->currentIndex(), 0u);
        QCOMPARE(item->orientation, QMatrix4x4());

        // The same animation serves each step, so the reference stays good through the test while
        // its direction and time change.
        QVariantAnimation &roll = cube->animation();
        sequence->goToNext();
        QCOMPARE(roll.state(), QAbstractAnimation::Running);
        QCOMPARE(roll.duration(), 500);
        QCOMPARE(roll.direction(), QAbstractAnimation::Forward);
        // Once paused, the roll moves only through setCurrentTime, and the matrices can be
        // compared at exact moments.
        roll.pause();
        roll.setCurrentTime(250);
        // Halfway through the time the roll is well past half its way: OutCubic gives 1 - 0.5 ×
        // 0.5 × 0.5 = 0.875 at 0.5.
        QVERIFY(fuzzyEqual(
            item->orientation, turned(1, float(QEasingCurve(QEasingCurve::OutCubic).valueForProgress(0.5)))));
        roll.setCurrentTime(500);
        QVERIFY(fuzzyEqual(item->orientation, turned(1, 1)));

        sequence->goToNext();
        roll.pause();
        roll.setCurrentTime(500);
        // The left turn comes on top of the finished back turn, so the first command must still be
        // part of the orientation.
        QVERIFY(fuzzyEqual(item->orientation, turned(2, 1, turned(1, 1))));

        // Stepping back plays the same left roll in reverse. Its time therefore runs down to 0,
        // where only the back turn remains.
        sequence->goToPrevious();
        QCOMPARE(roll.direction(), QAbstractAnimation::Backward);
        roll.pause();
        roll.setCurrentTime(0);
        QVERIFY(fuzzyEqual(item->orientation, turned(1, 1)));

        // Forward twice, the second step interrupting the first: the answer page shows every turn made.
        sequence->goToNext();
        // This step follows at once, with no event loop in between, so the left roll started by
        // the first one has had no time to finish.
        sequence->goToNext();
        QCOMPARE(sequence->currentIndex(), 3u);
        // Page 3 has no command of its own, so nothing new starts. The interrupted roll is stopped
        // and its turn counted as complete, or the cube would be left askew.
        QCOMPARE(roll.state(), QAbstractAnimation::Stopped);
        QVERIFY(fuzzyEqual(item->orientation, turned(2, 1, turned(1, 1))));
    }

    void scoresTheRightCube()
    {
        Test kind;
        KindRunner runner(kind, 17, commands(3, u"visual_only"_s, true), 3);
        // All three questions are made before the first is answered. One is then answered rightly,
        // one wrongly and one not at all.
        const auto questions = runner.next(3);
        QVERIFY(TestSupport::Candidate::answerRightly(questions[0]));
        QCOMPARE(TestSupport::Candidate::complete(questions[0]).score, 1);
        QCOMPARE(TestSupport::Candidate::complete(questions[0]).maxScore, 1u);
        QVERIFY(TestSupport::Candidate::answerWrongly(questions[1]));
        QCOMPARE(TestSupport::Candidate::complete(questions[1]).score, 0);
        QCOMPARE(TestSupport::Candidate::complete(questions[2]).score, 0);
    }

    void refusesWhatCannotBeAsked_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<QString>("reason");
        QTest::newRow("negative count") << commands(-1) << u"series of -1 commands"_s;
        QTest::newRow("most negative count") << commands(qint64(-2147483648LL)) << u"series of -2147483648"_s;
        QTest::newRow("too many") << commands(65) << u"series of 65 commands"_s;
        // The count is 2 to the power 40, whose low 32 bits are all zero. Cut down to an int it
        // would become 0, a valid count, so the message must show the full number.
        QTest::newRow("huge count") << commands(qint64(1) << 40) << u"series of 1099511627776"_s;
        QTest::newRow("no page time") << commands(3, u"visual_only"_s, false, 0) << u"page times 0 and 15000"_s;
        QTest::newRow("negative page time") << commands(3, u"visual_only"_s, false, -5) << u"page times -5 and"_s;
        // The answer time is checked even when the command time is good, and the message names
        // both.
        QTest::newRow("huge answer time")
            << commands(3, u"visual_only"_s, false, 3000, qint64(1) << 50) << u"page times 3000 and 1125899906842624"_s;
        QTest::newRow("no answer time") << commands(3, u"visual_only"_s, true, 3000, 0) << u"page times 3000 and 0"_s;
    }

    void refusesWhatCannotBeAsked()
    {
        QFETCH(QVariantMap, parameters);
        QFETCH(QString, reason);
        Test kind;
        KindRunner runner(kind, 3, parameters, 5);
        // The warning has to be announced before the call that gives it. It is matched as literal
        // text anywhere in the message, and the test fails if it does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(reason)));
        QElapsedTimer timer;
        timer.start();
        // The kind is called directly, to see the null it returns for parameters it refuses.
        QCOMPARE(kind.generate(runner.variant(), runner.random(), {}), nullptr);
        // The refusal must come before any work that grows with the count; starting on a series of
        // 1099511627776 commands would go far past a second.
        QVERIFY(timer.elapsed() < 1000);
    }

    // The sound's address in the test pack follows the language of the default locale.
    void namesTheSoundsByLanguage()
    {
        // A default-constructed QLocale copies the current default. It is put back at the end
        // because the default locale belongs to the whole process.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        // Command 2 is left and command 1 is back, the same numbering as in the pages. The country
        // plays no part: only "fr" or "en" enters the path.
        QCOMPARE(Test::soundUrl(2), QUrl(u"qrc:/tests/1f33adaf-054b-4c05-8839-ceea4680c019/commands/fr/left.mp3"_s));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(Test::soundUrl(1), QUrl(u"qrc:/tests/1f33adaf-054b-4c05-8839-ceea4680c019/commands/en/back.mp3"_s));
        QLocale::setDefault(before);
    }
};

QTEST_MAIN(CubeCommandsTest)
#include "test_test.moc"
