#pragma once

#include <QChar>
#include <QColor>
#include <QList>
#include <QObject>

#include "misc/registered_in_qml.h"

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Attention::SustainedAttention {

// How a symbol's character is drawn.
enum class SymbolKind {
    Digit = 0,
    Letter = 1,
    // Letters that are easily taken for one another, drawn in pairs.
    LookAlikeLetter = 2,
    // One of the memorised characters.
    FromMemorized = 3,
};

// A character in one of four colours, memorised or searched for on a board. Two symbols are the same
// when both the colour and the character are.
class Symbol final : public QObject, public Misc::RegisteredInQml<Symbol>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Symbol)
    Q_PROPERTY(QColor color READ color CONSTANT)
    Q_PROPERTY(QChar character READ character CONSTANT)

public:
    // Draws the colour (one of three when colored, else black and nothing drawn), then the character
    // of the kind. memorized is what is memorised so far: the look-alike letters pair with its last
    // one, and FromMemorized picks among it, which must then not be empty.
    Symbol(QObject *parent, Core::Tests::RandomSource &random, const QList<Symbol *> &memorized, bool colored,
        SymbolKind kind);
    ~Symbol() override = default;

    // Black for 0, then an orange red, a light green and a blue; gray for any other index.
    static QColor colorOf(int colorIndex);

    QColor color() const;
    QChar character() const;
    int colorIndex() const;
    bool sameAs(const Symbol &other) const;
    // Takes the other's colour and character.
    void copy(const Symbol &other);

private:
    int m_colorIndex = 0;
    QChar m_character;
};

} // namespace Tests::Attention::SustainedAttention
