#pragma once

#include <array>

#include <QVariantList>

#include "core/questions/question.h"
#include "tests/attention/common/symbol_families.h"
#include "tests/attention/interrupted_symbol_counting/parameters.h"

namespace Core::Answers {
class CompositeAnswer;
class InputAnswer;
} // namespace Core::Answers
namespace Core::Statements {
class ImageStatement;
class SequentialTimedStatement;
class Statement;
class TextualStatement;
} // namespace Core::Statements
namespace Core::Tests {
class RandomSource;
}

namespace Tests::Attention::InterruptedSymbolCounting {

// One timed run of six phases: counting on a board, a colour-word interruption, counting on, a second
// interruption, counting a last time, and typing the count. 50 points for the count and up to 25 for
// each interruption that ran to its end while the question ran.
class Question final : public Core::Questions::Question
{
    Q_OBJECT
    Q_MOC_INCLUDE("core/answers/composite_answer.h")
    Q_MOC_INCLUDE("core/answers/input_answer.h")
    Q_MOC_INCLUDE("core/statements/image_statement.h")
    Q_MOC_INCLUDE("core/statements/textual_statement.h")
    Q_DISABLE_COPY_MOVE(Question)
    Q_PROPERTY(Core::Statements::ImageStatement *referenceStatement READ referenceStatement CONSTANT)
    Q_PROPERTY(int phase READ phase NOTIFY stateChanged)
    Q_PROPERTY(bool interactive READ interactive NOTIFY stateChanged)
    Q_PROPERTY(bool selectMatching READ selectMatching CONSTANT)
    Q_PROPERTY(bool similarSymbols READ similarSymbols CONSTANT)
    Q_PROPERTY(Core::Statements::TextualStatement *countingStatement READ countingStatement CONSTANT)
    Q_PROPERTY(Core::Statements::Statement *correctionStatement READ correctionStatement CONSTANT)
    Q_PROPERTY(Core::Statements::Statement *scoreStatement READ scoreStatement NOTIFY completedChanged)
    Q_PROPERTY(QString scoreLine READ scoreLine NOTIFY completedChanged)
    Q_PROPERTY(Core::Answers::CompositeAnswer *distractionAnswer READ distractionAnswer NOTIFY stateChanged)
    Q_PROPERTY(Core::Answers::InputAnswer *countAnswer READ countAnswer CONSTANT)
    Q_PROPERTY(Core::Statements::TextualStatement *distractionStatement READ distractionStatement CONSTANT)
    Q_PROPERTY(int expectedCount READ expectedCount CONSTANT)
    Q_PROPERTY(int countingScore READ countingScore NOTIFY stateChanged)
    Q_PROPERTY(QVariantList distractionScores READ distractionScores NOTIFY stateChanged)
    Q_PROPERTY(int correctionPage READ correctionPage WRITE setCorrectionPage NOTIFY stateChanged)

public:
    static constexpr int countingPoints = 50;
    static constexpr int phaseCount = 6;

    // family is null for a board of "x", "/" and "+", else the family whose pictures fill the board.
    Question(const Parameters &parameters, bool selectMatching, const SymbolFamily *family,
        Core::Tests::RandomSource &random);
    ~Question() override;

    bool isTimed() const override;
    qint64 allottedTime() const override;
    qint64 elapsedTime() const override;
    qint64 remainingTime() const override;
    void start() override;
    void pause() override;
    void resume() override;
    int score() const override;
    unsigned int maxScore() const override;
    void complete() override;

    Core::Statements::ImageStatement *referenceStatement() const;
    int phase() const;
    bool interactive() const;
    bool selectMatching() const;
    bool similarSymbols() const;
    Core::Statements::TextualStatement *countingStatement() const;
    Core::Statements::Statement *correctionStatement() const;
    Core::Statements::Statement *scoreStatement() const;
    // The scores of the count and of the interruptions, once completed.
    QString scoreLine() const;
    Core::Answers::CompositeAnswer *distractionAnswer() const;
    Core::Answers::CompositeAnswer *board(int interruption) const;
    Core::Answers::InputAnswer *countAnswer() const;
    Core::Statements::TextualStatement *distractionStatement() const;
    int expectedCount() const;
    // The typed text, trimmed, read as a whole decimal number.
    bool countRight() const;
    int countingScore() const;
    // Of interruption 0 or 1: its board's score once it ran to its end, else 0.
    int distractionScore(int interruption) const;
    QVariantList distractionScores() const;
    int correctionPage() const;
    // Taken once completed, for a page from 0 to 2.
    void setCorrectionPage(int correctionPage);

    Core::Statements::SequentialTimedStatement *phases() const;
    const QStringList &symbols() const;

    // The scene that shows the question calls holdForScene() when it is made, before the start, and
    // sceneShown() once its first frame is on the screen: the first phase's time then runs from that frame
    // instead of from the start, since the frame that first shows the board can take long (its pictures'
    // textures, the renderer's first use of them) and the candidate would lose that time of the count.
    Q_INVOKABLE void holdForScene();
    Q_INVOKABLE void sceneShown();

signals:
    void stateChanged();

private:
    Core::Statements::Statement *currentPhase() const;
    void guardStartedPhase(Core::Statements::Statement *phase);
    void endInterruption(int interruption);
    void endRun();
    bool live() const;
    // Unless held for the scene's first frame.
    void startPhases();

    const Parameters m_parameters;
    const bool m_selectMatching;
    qint32 m_expectedCount = 0;
    QStringList m_symbols;
    std::array<bool, 2> m_interruptionDone { false, false };
    int m_correctionPage = 0;
    QString m_scoreLine;
    bool m_started = false;
    bool m_running = false;
    bool m_finished = false;
    bool m_heldForScene = false;
    bool m_phasesStarted = false;
    Core::Statements::ImageStatement *m_referenceStatement = nullptr;
    Core::Statements::TextualStatement *m_countingStatement = nullptr;
    Core::Statements::Statement *m_correctionStatement = nullptr;
    Core::Statements::Statement *m_scoreStatement = nullptr;
    Core::Statements::TextualStatement *m_distractionStatement = nullptr;
    Core::Answers::InputAnswer *m_countAnswer = nullptr;
    std::array<Core::Answers::CompositeAnswer *, 2> m_boards {};
    Core::Statements::SequentialTimedStatement *m_phases = nullptr;
};

} // namespace Tests::Attention::InterruptedSymbolCounting
