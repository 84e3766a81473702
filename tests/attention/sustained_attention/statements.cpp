/*
 * Draws the symbols to memorise, then the dials that search for them. Both constructors do all the
 * drawing, and the lists stay unchanged afterwards, which lets QML read them in place.
 */
#include "tests/attention/sustained_attention/statements.h"

#include <algorithm>

#include "core/tests/random_source.h"
#include "tests/attention/sustained_attention/list_property.h"

namespace Tests::Attention::SustainedAttention {

MemorizeStatement::MemorizeStatement(Core::Tests::RandomSource &random, bool colored, SymbolKind kind)
{
    // Each draw sees the symbols kept so far, which look-alike letters need to complete a pair. A
    // duplicate is deleted and drawn again.
    while (m_symbols.size() < symbolCount) {
        auto *symbol = new Symbol(this, random, m_symbols, colored, kind);
        if (std::any_of(
                m_symbols.begin(), m_symbols.end(), [symbol](const Symbol *other) { return other->sameAs(*symbol); }))
            delete symbol;
        else
            m_symbols.append(symbol);
    }
    // Shuffling waits until the list is complete, because pairing relies on the last symbol being
    // the one still without a partner.
    random.shuffle(m_symbols);
}

const QList<Symbol *> &MemorizeStatement::symbols() const
{
    return m_symbols;
}

QQmlListProperty<Symbol> MemorizeStatement::symbolList()
{
    return readOnlyList(this, m_symbols);
}

RestituteStatement::RestituteStatement(
    Core::Tests::RandomSource &random, const QList<Symbol *> &memorized, const Board::Shape &shape, bool shuffled)
{
    // i selects both the symbol searched for and the dial's place, so shuffling changes the order
    // of the dials but not their locations.
    for (int i = 0; i < memorized.size(); ++i)
        m_boards.append(new Board(this, random, memorized, i, shape));
    if (shuffled)
        random.shuffle(m_boards);
}

const QList<Board *> &RestituteStatement::boards() const
{
    return m_boards;
}

QQmlListProperty<Board> RestituteStatement::boardList()
{
    return readOnlyList(this, m_boards);
}

} // namespace Tests::Attention::SustainedAttention
