/*
 * Declares a counting question that is built from a symbol sequence and keeps the symbols readable
 * for as long as the question lives.
 */
#pragma once

#include "tests/attention/common/count_question.h"
#include "tests/attention/common/symbol_sequence.h"

namespace Tests::Attention::SymbolSequenceCounting {

class Question final : public CountQuestion
{
    Q_DISABLE_COPY_MOVE(Question)

public:
    explicit Question(const SymbolSequence &sequence);
    ~Question() override = default;

    const QStringList &symbols() const;

private:
    const QStringList m_symbols;
};

} // namespace Tests::Attention::SymbolSequenceCounting
