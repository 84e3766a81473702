/*
 * Finds a category's box and compares words loosely. Both words are reduced to a normal form
 * first, so that containsWords can work on plain text with single spaces.
 */
#include "tests/attention/word_categories/board.h"

#include <algorithm>

#include <QStringList>

#include "misc/text_functions.h"

using namespace Qt::StringLiterals;

namespace Tests::Attention::WordCategories {

// The pointer leads into boxes, so it must not be kept once that vector changes or the board is
// gone.
const Box *Board::boxOf(const QString &category) const
{
    const auto box = std::find_if(
        boxes.begin(), boxes.end(), [&category](const Box &candidate) { return candidate.category == category; });
    return box == boxes.end() ? nullptr : &*box;
}

QString normalizedWord(const QString &word)
{
    QString text = Misc::removeDiacritics(word.toLower());
    for (QChar &c : text) {
        const bool asciiLetterOrDigit
            = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        // Punctuation becomes a space rather than vanishing, so "arc-en-ciel" gives three words.
        if (!asciiLetterOrDigit && !(c.unicode() > 0x7f && c.isLetterOrNumber()))
            c = u' ';
    }
    QStringList parts = text.simplified().split(u' ', Qt::SkipEmptyParts);
    for (QString &part : parts) {
        // The length is tested so that short words keep their "s": "pommes" becomes "pomme", but
        // "bus" stays.
        if (part.size() > 4 && part.endsWith(u's'))
            part.chop(1);
    }
    return parts.join(u' ');
}

bool containsWords(const QString &a, const QString &b)
{
    // The added spaces hold matches to word boundaries: "pomme" is in "pomme de terre" but not in
    // "pommeau".
    return (u' ' + a + u' ').contains(u' ' + b + u' ');
}

bool similarWords(const QString &a, const QString &b)
{
    const QString first = normalizedWord(a);
    const QString second = normalizedWord(b);
    return containsWords(first, second) || containsWords(second, first);
}

} // namespace Tests::Attention::WordCategories
