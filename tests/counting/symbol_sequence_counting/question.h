/*
 * Declares a counting question that is built from a symbol sequence, keeps its symbols for callers
 * to read, and supplies its own scene address through qmlUrl.
 */
#pragma once

#include "tests/counting/common/count_question.h"
#include "tests/counting/common/symbol_sequence.h"

namespace Tests::Counting::SymbolSequenceCounting {

class Question final : public CountQuestion
{
    Q_DISABLE_COPY_MOVE(Question)

public:
    explicit Question(const SymbolSequence &sequence);
    ~Question() override = default;

    QUrl qmlUrl() const override;

    const QStringList &symbols() const;

private:
    const QStringList m_symbols;
};

} // namespace Tests::Counting::SymbolSequenceCounting
