/*
 * Plays a question by offering it to a series of drivers, each of which decides what it handles.
 * The AnswerDriver list gets the matching answers of the whole tree, chains and questions with
 * buttons are also collected from the whole tree, and the other kinds, such as pieces or a maze,
 * are looked for in the innermost question alone. Answering directly gives a flag, while answering
 * on screen uses the AnswerDriver list only and gives a list of problems. Completing the question
 * is a separate step that the caller takes afterwards.
 */
#include "support/candidate.h"

#include "core/answers/answer.h"
#include "core/questions/question.h"
#include "core/questions/alternating_property_sequences_question_base.h"
#include "support/answer_driver.h"
#include "support/chain_driver.h"
#include "support/crossword_driver.h"
#include "support/face_driver.h"
#include "support/maze_driver.h"
#include "support/multitask_driver.h"
#include "support/piece_driver.h"
#include "support/question_tree.h"
#include "support/reticle_driver.h"

using namespace Qt::StringLiterals;

namespace TestSupport {

namespace {

// The question's answers that driver drives, in tree order.
QList<Core::Answers::Answer *> drivenAnswers(Core::Questions::Question *question, const AnswerDriver &driver)
{
    QList<Core::Answers::Answer *> answers = QuestionTree::collect<Core::Answers::Answer>(question);
    // Removing in place keeps the order of the tree, which the drivers are promised.
    answers.removeIf([&driver](Core::Answers::Answer *answer) { return !driver.drives(answer); });
    return answers;
}

// The questions of the tree that are played with buttons of their own.
QList<Core::Questions::Question *> playedQuestions(Core::Questions::Question *question)
{
    QList<Core::Questions::Question *> questions = QuestionTree::collect<Core::Questions::Question>(question);
    questions.removeIf([](Core::Questions::Question *found) { return !SceneButtonDriver::drives(found); });
    return questions;
}

// The drivers of the questions played through their scenes' functions, which no input reaches yet.
QStringList unreachedPlays(Core::Questions::Question *question)
{
    QStringList plays;
    if (!QuestionTree::collect<Core::Questions::AlternatingPropertySequencesQuestionBase>(question).isEmpty())
        plays << u"chains"_s;
    Core::Questions::Question *innermost = QuestionTree::innermost(question);
    // The checks all run while this table is built; the loop below only picks the names, so they
    // come out in the table's order, after the chains.
    const std::pair<bool, QString> played[] = { { PieceDriver::drives(innermost), u"pieces"_s },
        { CrosswordDriver::drives(innermost), u"a crossword"_s }, { FaceDriver::drives(innermost), u"die faces"_s },
        { MazeDriver::drives(innermost), u"a maze"_s }, { MultitaskDriver::drives(innermost), u"sub-tasks"_s },
        { !playedQuestions(question).isEmpty(), u"scene buttons"_s } };
    for (const auto &[drives, what] : played) {
        if (drives)
            plays << what;
    }
    return plays;
}

} // namespace

bool Candidate::answerRightly(Core::Questions::Question *question)
{
    // The drivers of the list do not report on right answers, so having handed them at least one
    // answer counts as answered.
    bool answered = false;
    for (const auto &driver : AnswerDriver::drivers()) {
        const QList<Core::Answers::Answer *> answers = drivenAnswers(question, *driver);
        if (answers.isEmpty())
            continue;
        driver->answerRightly(answers);
        answered = true;
    }
    for (auto *chain : QuestionTree::collect<Core::Questions::AlternatingPropertySequencesQuestionBase>(question)) {
        ChainDriver::answerRightly(chain);
        answered = true;
    }
    if (auto *board = QuestionTree::innermost(question); PieceDriver::drives(board)) {
        PieceDriver::answerRightly(board);
        answered = true;
    }
    if (auto *crossword = QuestionTree::innermost(question); CrosswordDriver::drives(crossword)) {
        CrosswordDriver::answerRightly(crossword);
        answered = true;
    }
    if (auto *die = QuestionTree::innermost(question); FaceDriver::drives(die)) {
        FaceDriver::answerRightly(die);
        answered = true;
    }
    // This driver can fail to find a right play, so its own result is taken in place of what the
    // steps above have set. The two steps below do the same.
    if (auto *maze = QuestionTree::innermost(question); MazeDriver::drives(maze))
        answered = MazeDriver::answerRightly(maze);
    if (auto *exercise = QuestionTree::innermost(question); MultitaskDriver::drives(exercise))
        answered = MultitaskDriver::answerRightly(exercise);
    if (auto *exercise = QuestionTree::innermost(question); ReticleDriver::drives(exercise))
        answered = ReticleDriver::answerRightly(exercise);
    // Counts as answered although the driver does nothing, since leaving the buttons alone is the
    // right play.
    for (auto *played : playedQuestions(question)) {
        SceneButtonDriver::answerRightly(played);
        answered = true;
    }
    return answered;
}

bool Candidate::answerWrongly(Core::Questions::Question *question)
{
    // One wrong answer anywhere is enough: if the check boxes give none and a ratio does, the
    // result is true. The |= does not short-circuit, so a driver is still called after an earlier
    // one has succeeded.
    bool wrong = false;
    for (const auto &driver : AnswerDriver::drivers()) {
        const QList<Core::Answers::Answer *> answers = drivenAnswers(question, *driver);
        if (!answers.isEmpty())
            wrong |= driver->answerWrongly(answers);
    }
    for (auto *chain : QuestionTree::collect<Core::Questions::AlternatingPropertySequencesQuestionBase>(question))
        wrong |= ChainDriver::answerWrongly(chain);
    if (auto *board = QuestionTree::innermost(question); PieceDriver::drives(board))
        wrong |= PieceDriver::answerWrongly(board);
    if (auto *crossword = QuestionTree::innermost(question); CrosswordDriver::drives(crossword))
        wrong |= CrosswordDriver::answerWrongly(crossword);
    if (auto *die = QuestionTree::innermost(question); FaceDriver::drives(die))
        wrong |= FaceDriver::answerWrongly(die);
    if (auto *maze = QuestionTree::innermost(question); MazeDriver::drives(maze))
        wrong |= MazeDriver::answerWrongly(maze);
    if (auto *exercise = QuestionTree::innermost(question); MultitaskDriver::drives(exercise))
        wrong |= MultitaskDriver::answerWrongly(exercise);
    if (auto *exercise = QuestionTree::innermost(question); ReticleDriver::drives(exercise))
        wrong |= ReticleDriver::answerWrongly(exercise);
    // True here means that the pressers are in place; the buttons are pressed later, when the
    // question signals changes. This must therefore come before the question runs on.
    for (auto *played : playedQuestions(question))
        wrong |= SceneButtonDriver::answerWrongly(played);
    return wrong;
}

QStringList Candidate::answerOnScreen(const AnswerScreen &screen, Core::Questions::Question *question, bool rightly)
{
    QStringList problems;
    bool answered = false;
    for (const auto &driver : AnswerDriver::drivers()) {
        const QList<Core::Answers::Answer *> answers = drivenAnswers(question, *driver);
        if (answers.isEmpty())
            continue;
        // A failing driver does not stop the others. Its line names the number of its answers and
        // the class of the first one, which stands for them all.
        if (driver->answerOnScreen(screen, answers, rightly))
            answered = true;
        else
            problems << u"%1 answer(s) of %2 not given on screen"_s.arg(answers.size())
                            .arg(QString::fromLatin1(answers.constFirst()->metaObject()->className()));
    }
    // Added whatever the drivers managed above, so a question with typed answers and a maze still
    // gets a line for the maze.
    for (const QString &play : unreachedPlays(question))
        problems << u"%1 played through the scene's functions, not by input yet"_s.arg(play);
    // Reached only when no driver had an answer and no other play was named, as a driver that
    // failed has already left its line.
    if (!answered && problems.isEmpty())
        problems << u"nothing to answer"_s;
    return problems;
}

Candidate::Result Candidate::complete(Core::Questions::Question *question)
{
    // Has to come before the reads below, so that they give the score of the completed question.
    question->complete();
    return { question->score(), question->maxScore() };
}

} // namespace TestSupport
