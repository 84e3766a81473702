/*
 * Draws a row of symbols while keeping the running count that is its right answer, and renders a
 * row, of texts or pictures, as rich text.
 */
#include "tests/attention/common/symbol_sequence.h"

#include "core/tests/random_source.h"

using namespace Qt::StringLiterals;

namespace Tests::Attention {

SymbolSequence SymbolSequence::random(qsizetype count, Core::Tests::RandomSource &random)
{
    SymbolSequence sequence;
    // The row "x / x x + x" counts 1 - 1 - 1 + 1 = 0. A "+" before any "/" changes nothing.
    qint32 sign = 1;
    for (qsizetype i = 0; i < count; ++i) {
        if (random() % 100 <= 9) {
            sequence.symbols.append(u"/"_s);
            sign = -1;
        } else if (random() % 100 <= 9) {
            // The second draw happens only when the first one missed, so about 9 symbols in 100
            // are "+", not 10.
            sequence.symbols.append(u"+"_s);
            sign = 1;
        } else {
            sequence.symbols.append(u"x"_s);
            sequence.expectedCount += sign;
        }
    }
    return sequence;
}

QString SymbolSequence::imageSource(const QString &path)
{
    return path.startsWith(u':') ? u"qrc"_s + path : path;
}

QString SymbolSequence::toHtml(qsizetype perLine) const
{
    Q_ASSERT(perLine > 0);
    QString html;
    for (qsizetype i = 0; i < symbols.size(); ++i) {
        const QString &symbol = symbols.at(i);
        if (images)
            html += u"<img src='%1' />"_s.arg(imageSource(symbol));
        else
            html += symbol;
        // No separator follows the last symbol. With 4 symbols and perLine 3, spaces follow the
        // first two and a break the third.
        if (i + 1 < symbols.size())
            html += (i + 1) % perLine == 0 ? u"<br>"_s : u" "_s;
    }
    return html;
}

} // namespace Tests::Attention
