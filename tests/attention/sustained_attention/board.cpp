/*
 * Builds one grid in the constructor and only serves it afterwards. Every cell first gets a filler
 * that differs from the reference, then one cell is overwritten if the reference is to be present,
 * so present() and the grid agree. The board owns its symbols, while the reference belongs to the
 * memorised list and is only pointed to.
 */
#include "tests/attention/sustained_attention/board.h"

#include "core/tests/random_source.h"
#include "tests/attention/sustained_attention/list_property.h"

namespace Tests::Attention::SustainedAttention {

Board::Board(
    QObject *parent, Core::Tests::RandomSource &random, const QList<Symbol *> &memorized, int index, const Shape &shape)
    : QObject(parent)
    , m_referenceSymbol(memorized.at(index))
    , m_rowCount(shape.rowCount)
    , m_colCount(shape.colCount)
    , m_index(index)
{
    m_present = random() % 100 <= 49;
    const qsizetype cells = qsizetype(m_rowCount) * m_colCount;
    // A rejected filler is drawn again, so the shape has to allow some symbol other than the
    // reference, or the loop would not end.
    while (m_symbols.size() < cells) {
        auto *filler = new Symbol(this, random, memorized, shape.colored, shape.fillerKind);
        if (filler->sameAs(*m_referenceSymbol))
            delete filler;
        else
            m_symbols.append(filler);
    }
    if (m_present)
        m_symbols.at(random.uniformInt<qsizetype>(0, cells - 1))->copy(*m_referenceSymbol);
}

int Board::rowCount() const
{
    return m_rowCount;
}

int Board::colCount() const
{
    return m_colCount;
}

QString Board::location() const
{
    // The index is fixed at construction, so a board keeps its location when the list holding it
    // is shuffled.
    switch (m_index) {
    case 0:
        return QObject::tr("NW", "North West");
    case 1:
        return QObject::tr("NE", "North East");
    case 2:
        return QObject::tr("SW", "South West");
    case 3:
        return QObject::tr("SE", "South East");
    default:
        return {};
    }
}

Symbol *Board::referenceSymbol() const
{
    return m_referenceSymbol;
}

const QList<Symbol *> &Board::symbols() const
{
    return m_symbols;
}

int Board::index() const
{
    return m_index;
}

bool Board::present() const
{
    return m_present;
}

QQmlListProperty<Symbol> Board::symbolList()
{
    return readOnlyList(this, m_symbols);
}

} // namespace Tests::Attention::SustainedAttention
