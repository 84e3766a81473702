#pragma once

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>

#include "misc/registered_in_qml.h"
#include "tests/attention/sustained_attention/symbol.h"

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Attention::SustainedAttention {

// A dial: a grid of symbols searched for one memorised symbol, which it holds in one cell or not at
// all. Fillers are never that symbol, though they may show its character in another colour.
class Board final : public QObject, public Misc::RegisteredInQml<Board>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Board)
    Q_PROPERTY(int rowCount READ rowCount CONSTANT)
    Q_PROPERTY(int colCount READ colCount CONSTANT)
    Q_PROPERTY(QString location READ location CONSTANT)
    Q_PROPERTY(QQmlListProperty<Tests::Attention::SustainedAttention::Symbol> symbols READ symbolList CONSTANT)
    Q_PROPERTY(Tests::Attention::SustainedAttention::Symbol *referenceSymbol READ referenceSymbol CONSTANT)

public:
    struct Shape
    {
        int rowCount = 1;
        int colCount = 1;
        bool colored = false;
        SymbolKind fillerKind = SymbolKind::Digit;
    };

    // Draws whether the reference is present, the fillers row after row and, when present, its cell.
    // index is the dial's place, 0 to 3 from the north west to the south east.
    Board(QObject *parent, Core::Tests::RandomSource &random, const QList<Symbol *> &memorized, int index,
        const Shape &shape);
    ~Board() override = default;

    int rowCount() const;
    int colCount() const;
    // "NW", "NE", "SW" or "SE" by index, translated.
    QString location() const;
    Symbol *referenceSymbol() const;
    const QList<Symbol *> &symbols() const;
    int index() const;
    bool present() const;

private:
    QQmlListProperty<Symbol> symbolList();

    Symbol *const m_referenceSymbol;
    const int m_rowCount;
    const int m_colCount;
    const int m_index;
    bool m_present = false;
    QList<Symbol *> m_symbols;
};

} // namespace Tests::Attention::SustainedAttention
