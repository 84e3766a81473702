/*
 * Draws the colour and character of one symbol, and compares or copies the two together. Most
 * kinds draw independently of the list passed in, but look-alike letters use its size and last
 * entry to form pairs, and FromMemorized picks its character from it. A new symbol may equal an
 * earlier one: callers that need distinct symbols test with sameAs and draw again.
 */
#include "tests/attention/sustained_attention/symbol.h"

#include "core/tests/random_source.h"

using namespace Qt::StringLiterals;

namespace Tests::Attention::SustainedAttention {

namespace {

// Nine pairs, read two letters at a time.
constexpr char16_t lookAlikePairs[] = u"pqdbilgqhnrntfxkyv";

// Not symmetric, since q and n each belong to two pairs: g gives q but q gives p, and r gives n
// but n gives h. The default serves v, whose partner is y.
QChar partnerOf(QChar letter)
{
    switch (letter.unicode()) {
    case u'p':
        return u'q';
    case u'q':
        return u'p';
    case u'd':
        return u'b';
    case u'b':
        return u'd';
    case u'i':
        return u'l';
    case u'l':
        return u'i';
    case u'g':
        return u'q';
    case u'h':
        return u'n';
    case u'n':
        return u'h';
    case u'r':
        return u'n';
    case u't':
        return u'f';
    case u'f':
        return u't';
    case u'x':
        return u'k';
    case u'k':
        return u'x';
    case u'y':
        return u'v';
    default:
        return u'y';
    }
}

QChar drawPairLetter(Core::Tests::RandomSource &random)
{
    // Pair 2 sits at indices 4 and 5, the letters i and l; pair 8, the last, at 16 and 17.
    const int pair = random.uniformInt(0, 8);
    return QChar(lookAlikePairs[2 * pair + (random() % 100 <= 49 ? 0 : 1)]);
}

} // namespace

Symbol::Symbol(
    QObject *parent, Core::Tests::RandomSource &random, const QList<Symbol *> &memorized, bool colored, SymbolKind kind)
    : QObject(parent)
{
    // Draws 1, 2 or 3, so a coloured symbol is never the black of index 0. Without colours nothing
    // is drawn from the source here.
    if (colored)
        m_colorIndex = 1 + random.uniformInt(0, 2);
    switch (kind) {
    case SymbolKind::Digit:
        m_character = QChar(u'0' + random.uniformInt(1, 9));
        break;
    case SymbolKind::Letter:
        m_character = QChar(u'a' + random.uniformInt(0, 25));
        break;
    case SymbolKind::LookAlikeLetter: {
        // With 0 or 2 symbols kept a new pair begins; with 1 or 3 the last one gets its partner,
        // and the odd size guarantees that back() exists.
        if (memorized.size() % 2 == 0) {
            m_character = drawPairLetter(random);
            break;
        }
        m_character = partnerOf(memorized.back()->character());
        // The pairs g q and p q share q, h n and r n share n: without colours the partner can be a letter
        // already memorised, which the partner rule would give again on every retry. A fresh pair ends it.
        const bool taken
            = std::any_of(memorized.begin(), memorized.end(), [this](const Symbol *symbol) { return sameAs(*symbol); });
        // After g, q, p without colours, the partner of p is q, already taken, so a fresh letter
        // is drawn. With colours the duplicate stands, as the caller's retry can draw another
        // colour.
        if (taken && !colored)
            m_character = drawPairLetter(random);
        break;
    }
    case SymbolKind::FromMemorized:
        // The list must not be empty, or the range would run from 0 to -1.
        m_character = memorized.at(random.uniformInt<qsizetype>(0, memorized.size() - 1))->character();
        break;
    }
}

QColor Symbol::colorOf(int colorIndex)
{
    switch (colorIndex) {
    case 0:
        return Qt::black;
    case 1:
        return QColor::fromRgba(0xffff3500);
    case 2:
        return QColor(u"limegreen"_s);
    case 3:
        return QColor::fromRgba(0xff0091d9);
    default:
        return Qt::gray;
    }
}

QColor Symbol::color() const
{
    return colorOf(m_colorIndex);
}

QChar Symbol::character() const
{
    return m_character;
}

int Symbol::colorIndex() const
{
    return m_colorIndex;
}

bool Symbol::sameAs(const Symbol &other) const
{
    // Colour counts as much as character: a 7 of colour 1 and a 7 of colour 2 are different
    // symbols.
    return m_colorIndex == other.m_colorIndex && m_character == other.m_character;
}

void Symbol::copy(const Symbol &other)
{
    m_colorIndex = other.m_colorIndex;
    m_character = other.m_character;
}

} // namespace Tests::Attention::SustainedAttention
