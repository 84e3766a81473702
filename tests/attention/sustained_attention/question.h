#pragma once

#include <vector>

#include "core/questions/composite_question.h"

namespace Core::Questions {
class StatementsAnswersQuestion;
}
namespace Core::Tests {
class RandomSource;
}

namespace Tests::Attention::SustainedAttention {

class MemorizeStatement;
class RestituteStatement;

// One question of the kind: the memorising step, then its board questions, one after the other. It
// has no meta-object of its own: to QML it is a composite question, shown by the engine's scene.
class Question final : public Core::Questions::CompositeQuestion
{
    Q_DISABLE_COPY_MOVE(Question)

public:
    struct Times
    {
        qint64 memorizeMs = 0;
        qint64 boardMs = 0;
    };

    struct Settings
    {
        Times times;
        int boardQuestionCount = 1;
        int rowCount = 1;
        int columnCount = 1;
        bool colored = false;
        bool similarSymbols = false;
        bool boardAsStatement = false;
        bool shuffleBoards = false;
        bool shuffleAnswers = false;
    };

    // firstOfInstance: the first question memorises digits, the later ones letters, unless the
    // settings ask for look-alike letters.
    Question(const Settings &settings, bool firstOfInstance, Core::Tests::RandomSource &random);
    ~Question() override = default;

    const MemorizeStatement *memorized() const;
    const std::vector<Core::Questions::StatementsAnswersQuestion *> &boardQuestions() const;
    // The dials of each board question, in the same order.
    const std::vector<RestituteStatement *> &restitutes() const;

private:
    struct Parts
    {
        Core::Questions::Question *memorizeQuestion = nullptr;
        MemorizeStatement *memorized = nullptr;
        std::vector<Core::Questions::StatementsAnswersQuestion *> boardQuestions;
        std::vector<RestituteStatement *> restitutes;
    };

    // Draws everything, in the order of the draws: the memorised symbols, then each board question.
    static Parts build(const Settings &settings, bool firstOfInstance, Core::Tests::RandomSource &random);
    static std::vector<Core::Questions::Question *> childrenOf(const Parts &parts);
    explicit Question(Parts parts);

    const Parts m_parts;
};

} // namespace Tests::Attention::SustainedAttention
