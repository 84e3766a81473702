#pragma once

#include <QList>
#include <QQmlListProperty>

#include "core/statements/statement.h"
#include "tests/attention/sustained_attention/board.h"
#include "tests/attention/sustained_attention/symbol.h"

namespace Tests::Attention::SustainedAttention {

// The four symbols to memorise, distinct in colour and character, in the order drawn and then
// shuffled. Shown by MemorizeStatement.qml of the kind's folder.
class MemorizeStatement final : public Core::Statements::Statement
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MemorizeStatement)
    Q_PROPERTY(QQmlListProperty<Tests::Attention::SustainedAttention::Symbol> symbols READ symbolList CONSTANT)

public:
    static constexpr int symbolCount = 4;

    MemorizeStatement(Core::Tests::RandomSource &random, bool colored, SymbolKind kind);
    ~MemorizeStatement() override = default;

    const QList<Symbol *> &symbols() const;

private:
    QQmlListProperty<Symbol> symbolList();

    QList<Symbol *> m_symbols;
};

// The four dials of one board question, each searched for another memorised symbol. Shown by
// RestituteStatement.qml of the kind's folder.
class RestituteStatement final : public Core::Statements::Statement
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RestituteStatement)
    Q_PROPERTY(QQmlListProperty<Tests::Attention::SustainedAttention::Board> boards READ boardList CONSTANT)

public:
    // One board per memorised symbol, in its order, then shuffled when shuffled is set.
    RestituteStatement(
        Core::Tests::RandomSource &random, const QList<Symbol *> &memorized, const Board::Shape &shape, bool shuffled);
    ~RestituteStatement() override = default;

    const QList<Board *> &boards() const;

private:
    QQmlListProperty<Board> boardList();

    QList<Board *> m_boards;
};

} // namespace Tests::Attention::SustainedAttention
