#pragma once

#include <QStringList>

#include "core/questions/statements_answers_question.h"

namespace Core::Answers {
class CompositeAnswer;
}
namespace Core::Statements {
class PreviousNextButtonsStatement;
class ProgressBarStatement;
class SequentialTimedStatement;
} // namespace Core::Statements

namespace Tests::Space::CubeCommands {

class CubeStatement;

// The commanded cube beside its pages of commands, then the six marked cubes to choose from. Once the
// answer is completed the pages go back to the start and the browse buttons roll the cube through the
// commands. The question names the parts its scene shows and the texts of the current page.
class Question final : public Core::Questions::StatementsAnswersQuestion
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Question)
    Q_MOC_INCLUDE("core/answers/composite_answer.h")
    Q_MOC_INCLUDE("core/statements/previous_next_buttons_statement.h")
    Q_MOC_INCLUDE("core/statements/progress_bar_statement.h")
    Q_MOC_INCLUDE("core/statements/sequential_timed_statement.h")
    Q_PROPERTY(Core::Statements::Statement *cube READ cube CONSTANT)
    Q_PROPERTY(Core::Statements::Statement *buttons READ buttons CONSTANT)
    Q_PROPERTY(Core::Answers::CompositeAnswer *choice READ choice CONSTANT)
    Q_PROPERTY(QStringList pageTexts READ pageTexts NOTIFY pageChanged)
    Q_PROPERTY(Core::Statements::ProgressBarStatement *pageProgress READ pageProgress NOTIFY pageChanged)

public:
    struct Parts
    {
        CubeStatement *cube = nullptr;
        Core::Statements::SequentialTimedStatement *sequence = nullptr;
        Core::Statements::PreviousNextButtonsStatement *buttons = nullptr;
        // The buttons as the scene shows them: visible once the question is completed.
        Core::Statements::Statement *shownButtons = nullptr;
        Core::Answers::CompositeAnswer *choice = nullptr;
    };

    // statement and answer hold the parts; answers shown during the commands run with them, otherwise
    // they follow the commands.
    Question(Core::Statements::Statement *statement, Core::Answers::Answer *answer, const Parts &parts,
        bool answersDuringCommands);
    ~Question() override = default;

    Core::Statements::Statement *cube() const;
    Core::Statements::SequentialTimedStatement *sequence() const;
    // The browse buttons, shown once the question is completed.
    Core::Statements::Statement *buttons() const;
    Core::Answers::CompositeAnswer *choice() const;
    QStringList pageTexts() const;
    Core::Statements::ProgressBarStatement *pageProgress() const;

signals:
    void pageChanged();

private:
    void rewindCommandsWhenAnswered();

    const Parts m_parts;
};

} // namespace Tests::Space::CubeCommands
