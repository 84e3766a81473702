#pragma once

#include <QStringList>

#include "core/questions/statements_answers_question.h"
#include "tests/space/tangram/matrix_statement.h"
#include "tests/space/tangram/reference_statement.h"

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Space::Tangram {

// Ten lettered pieces and a matrix of their copies, each letter in its colour. With answer
// descriptions, the matrix's composition ("3Q 2S ...") to pick among wrong ones of the same total;
// without, the number of cells of each piece to type.
class Question final : public Core::Questions::StatementsAnswersQuestion
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Question)
    Q_PROPERTY(Tests::Space::Tangram::ReferenceStatement *referenceStatement READ referenceStatement CONSTANT)
    Q_PROPERTY(Tests::Space::Tangram::MatrixStatement *matrixStatement READ matrixStatement CONSTANT)
    Q_PROPERTY(bool withAnswerDescriptions READ withAnswerDescriptions CONSTANT)

public:
    static constexpr qsizetype pieceCount = 10;

    ~Question() override = default;

    // The pieces of previous, or for the first question pieceCount of pictures (at least that many,
    // "qrc" paths) with the letters Q to Z. Null, logged, when the pieces hold no "3.png" picture or
    // the wrong compositions could not be found. answerCount 0 asks for the counts; above it is
    // capped to the right composition and the wrong ones surely reachable from it.
    static Question *make(const QStringList &pictures, Core::Tests::RandomSource &random, int answerCount,
        int matrixWidth, const Question *previous);

    ReferenceStatement *referenceStatement() const;
    MatrixStatement *matrixStatement() const;
    bool withAnswerDescriptions() const;

private:
    Question(ReferenceStatement *reference, MatrixStatement *matrix, bool withAnswerDescriptions);

    void askCounts(Core::Tests::RandomSource &random);
    bool askComposition(Core::Tests::RandomSource &random, int answerCount);

    ReferenceStatement *const m_reference;
    MatrixStatement *const m_matrix;
    const bool m_withAnswerDescriptions;
};

} // namespace Tests::Space::Tangram
