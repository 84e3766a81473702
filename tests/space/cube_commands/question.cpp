/*
 * Connects the cube, the timed pages and the browse buttons of one question and opens them to a
 * scene. A button click moves the sequence; its index change goes to the cube and is passed on as
 * pageChanged, the notice to read texts and progress bar anew from the current page. Completing
 * the answer sends the sequence back to page 0. The parts are plain pointers, held by the
 * statement and answer given to the base class.
 */
#include "tests/space/cube_commands/question.h"

#include "core/answers/composite_answer.h"
#include "core/statements/composite_statement.h"
#include "core/statements/previous_next_buttons_statement.h"
#include "core/statements/progress_bar_statement.h"
#include "core/statements/sequential_timed_statement.h"
#include "core/statements/textual_statement.h"
#include "core/statements/timed_statement.h"
#include "tests/space/cube_commands/cube_statement.h"

using Core::Statements::SequentialTimedStatement;

namespace Tests::Space::CubeCommands {

namespace {

// What the current page of the sequence holds: a timed composite of texts, sounds and its bar.
const QList<Core::Statements::Statement *> *pageParts(const SequentialTimedStatement *sequence)
{
    // The result is null if there is no current page or it is nested otherwise than page() in the
    // test builds it. The pointer leads into the page's own list, so callers use it at once and do
    // not keep it.
    const auto *timed = dynamic_cast<const Core::Statements::TimedStatement *>(sequence->currentStatement());
    const auto *page
        = timed ? dynamic_cast<const Core::Statements::CompositeStatement *>(timed->childStatement()) : nullptr;
    return page ? &page->statements() : nullptr;
}

} // namespace

Question::Question(Core::Statements::Statement *statement, Core::Answers::Answer *answer, const Parts &parts,
    bool answersDuringCommands)
    : StatementsAnswersQuestion(statement, answer, answersDuringCommands ? 0 : 1)
    , m_parts(parts)
{
    // With the cube as context the connection ends when the cube is destroyed, so the captured
    // pointer is not used after that.
    connect(m_parts.sequence, &SequentialTimedStatement::currentIndexChanged, m_parts.cube,
        [cube = m_parts.cube](std::size_t index) { cube->showCommand(int(index)); });
    connect(m_parts.sequence, &SequentialTimedStatement::currentIndexChanged, this, &Question::pageChanged);
    connect(m_parts.buttons, &Core::Statements::PreviousNextButtonsStatement::previousButtonClicked, m_parts.sequence,
        &SequentialTimedStatement::goToPrevious);
    connect(m_parts.buttons, &Core::Statements::PreviousNextButtonsStatement::nextButtonClicked, m_parts.sequence,
        &SequentialTimedStatement::goToNext);
    connect(this, &Question::completedChanged, this, &Question::rewindCommandsWhenAnswered);
}

Core::Statements::Statement *Question::cube() const
{
    return m_parts.cube;
}

SequentialTimedStatement *Question::sequence() const
{
    return m_parts.sequence;
}

Core::Statements::Statement *Question::buttons() const
{
    // The scene gets the wrapper that governs visibility, while the clicks are connected on the
    // buttons inside it.
    return m_parts.shownButtons;
}

Core::Answers::CompositeAnswer *Question::choice() const
{
    return m_parts.choice;
}

QStringList Question::pageTexts() const
{
    // Sounds and the bar fail the cast below and are skipped, so a command page yields its counter
    // and then, if shown, its word.
    QStringList texts;
    if (const auto *parts = pageParts(m_parts.sequence)) {
        for (const Core::Statements::Statement *part : *parts) {
            if (const auto *text = dynamic_cast<const Core::Statements::TextualStatement *>(part))
                texts.append(text->text());
        }
    }
    return texts;
}

Core::Statements::ProgressBarStatement *Question::pageProgress() const
{
    if (const auto *parts = pageParts(m_parts.sequence)) {
        for (Core::Statements::Statement *part : *parts) {
            if (auto *bar = qobject_cast<Core::Statements::ProgressBarStatement *>(part))
                return bar;
        }
    }
    return nullptr;
}

void Question::rewindCommandsWhenAnswered()
{
    // The cube stays in its start position: the page change finds no command shown yet.
    if (answer() && answer()->completed() && m_parts.sequence->currentIndex() != 0)
        m_parts.sequence->setCurrentIndex(0);
}

} // namespace Tests::Space::CubeCommands
