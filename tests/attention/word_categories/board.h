#pragma once

#include <vector>

#include <QString>
#include <QtGlobal>

namespace Tests::Attention::WordCategories {

// A box of the board: unlabelled until the candidate puts the first word of a category into it, which
// makes it that category's box.
struct Box
{
    qint32 maxWordCount = 0;
    QString category;
    std::vector<QString> words;
};

// The board that consecutive questions share: its categories in the order drawn and its boxes in
// display order.
struct Board
{
    std::vector<QString> categories;
    std::vector<Box> boxes;

    // The first box given to category, or null.
    const Box *boxOf(const QString &category) const;
};

// The word lower-cased, without diacritics, punctuation or plural "s" of its longer parts, for
// comparing words: "Pommes de terre" and "pomme de terre" are the same.
QString normalizedWord(const QString &word);
// Whether b's words appear in a as a run of whole words.
bool containsWords(const QString &a, const QString &b);
// One of the normalised words contains the other.
bool similarWords(const QString &a, const QString &b);

} // namespace Tests::Attention::WordCategories
