/*
 * Holds one counting question with what it was drawn from, fixed at construction as the members
 * are const. The getters return references into the question, so these must not outlive it.
 */
#pragma once

#include "tests/attention/common/count_question.h"
#include "tests/attention/common/symbol_sequence.h"

namespace Tests::Attention::SimilarSymbolCounting {

class Question final : public CountQuestion
{
    Q_DISABLE_COPY_MOVE(Question)

public:
    Question(const QString &family, const QString &reference, const SymbolSequence &block);
    ~Question() override = default;

    // The next question takes another one.
    const QString &family() const;
    const QString &reference() const;
    const QStringList &block() const;

private:
    const QString m_family;
    const QString m_reference;
    const QStringList m_block;
};

} // namespace Tests::Attention::SimilarSymbolCounting
