#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include <QHash>
#include <QString>
#include <QtGlobal>

#include "tests/french_lexicon/dictionary_file.h"

namespace Tests {

// The French words that the word tests share: the dictionary with its grammatical and etymology codes,
// and thematic categories of words. Two categories that share a word are incompatible: no test asks
// to tell them apart. Read-only once built.
class FrenchLexicon
{
    Q_DISABLE_COPY_MOVE(FrenchLexicon)

public:
    using Entry = FrenchLexiconEntry;

    // Seed 0, so that the multimap's order, which the tests draw from, is the same in every process.
    struct NameHash
    {
        std::size_t operator()(const QString &name) const { return qHash(name, 0); }
    };
    using CategoryWords = std::unordered_multimap<QString, QString, NameHash>;

    // The lexicon of the program, built on the first call from the dictionary of the resources folder and
    // the categories of the test pack, whichever thread makes that call.
    static const FrenchLexicon &instance();

    // A lexicon of the dictionary file at dictionaryPath and the "*.txt" category files of categoryFolder:
    // in each, the first line names the category and every further line is one of its words.
    FrenchLexicon(const QString &dictionaryPath, const QString &categoryFolder);
    virtual ~FrenchLexicon();

    const std::vector<Entry> &entries() const;
    // Within a name, the words come newest first: in the reverse of their order in the file.
    const CategoryWords &categoryWords() const;
    // The distinct names, in the multimap's order.
    std::vector<QString> categoryNames() const;
    const std::vector<std::pair<QString, QString>> &incompatibilities() const;
    bool areIncompatible(const QString &a, const QString &b) const;

    // Letters of the lower-cased text without diacritics; other characters count as neither.
    static qint64 vowelCount(const QString &text);
    static qint64 consonantCount(const QString &text);
    static std::vector<QString> syllables(const Entry &entry);

private:
    void readDictionary(const QString &path);
    void readCategories(const QString &folder);

    std::vector<Entry> m_entries;
    CategoryWords m_categoryWords;
    std::vector<std::pair<QString, QString>> m_incompatibilities;
};

} // namespace Tests
