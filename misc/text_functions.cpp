/*
 * Folds accented Latin letters to plain ones, builds an image tag, places a text's rectangle on a
 * circle and limits a pair of numbers. The helpers are independent of one another, except that
 * removeDiacritics() asks folding() about each character.
 */
#include "misc/text_functions.h"

#include <cmath>

#include <QFont>
#include <QFontMetricsF>
#include <QPointF>

using namespace Qt::StringLiterals;

namespace Misc {

namespace {

// Replacements for U+00C0..U+00FF; null where the character is kept (×, ÷, Þ, þ).
constexpr const char *latin1Folding[64] = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I", // C0-CF
    "D", "N", "O", "O", "O", "O", "O", nullptr, "O", "U", "U", "U", "U", "Y", nullptr, "s", // D0-DF
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i", // E0-EF
    "o", "n", "o", "o", "o", "o", "o", nullptr, "o", "u", "u", "u", "u", "y", nullptr, "y", // F0-FF
};

// Null means that the caller keeps the character itself.
const char *folding(char16_t c)
{
    if (c >= 0xC0 && c <= 0xFF)
        return latin1Folding[c - 0xC0];
    switch (c) {
    case u'Š':
        return "S";
    case u'Œ':
        return "OE";
    case u'Ž':
        return "Z";
    case u'š':
        return "s";
    case u'œ':
        return "oe";
    case u'ž':
        return "z";
    case u'Ÿ':
        return "Y";
    case u'¥':
        return "Y";
    case u'µ':
        return "u";
    default:
        return nullptr;
    }
}

} // namespace

// Works on single UTF-16 units, so only precomposed letters fold: U+00E9 becomes "e", while an "e"
// followed by a combining accent passes unchanged. The result can outgrow the reserved size, as
// "Œ" gives two letters.
QString removeDiacritics(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (const char *replacement = folding(c.unicode()))
            result += QLatin1String(replacement);
        else
            result += c;
    }
    return result;
}

QString imageTag(const QString &source)
{
    return u"<img src=\"%1\">"_s.arg(source);
}

// The angle is in radians and y grows downwards: 0 centres the text right of the centre, a quarter
// turn places it below.
QRectF textRectOnCircle(const QString &text, const QFont &font, const QPointF &centre, double radius, double angle)
{
    QRectF rect(QPointF(), QFontMetricsF(font).size(0, text));
    rect.moveCenter(centre + radius * QPointF(std::cos(angle), std::sin(angle)));
    return rect;
}

// Expects a limit of zero or more. With limit 5, (-9, 3) becomes (-5, 3); the two numbers are
// never reordered.
std::pair<int, int> clampRange(std::pair<int, int> range, int limit)
{
    const auto clamp = [limit](int x) {
        if (x > limit)
            x = limit;
        if (x < -limit)
            x = -limit;
        return x;
    };
    return { clamp(range.first), clamp(range.second) };
}

} // namespace Misc
