#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace Tests {

// One word of the French dictionary with its codes. Class and etymology codes are lists ended by the
// first 0 (a full list has none); the extra codes are kept as they are.
struct FrenchLexiconEntry
{
    QString word;
    std::array<qint8, 7> classCodes {};
    std::array<qint8, 4> extraCodes {};
    std::array<qint8, 3> etymologyCodes {};

    bool hasClassCode(qint8 code) const;
    bool hasEtymology(qint8 code) const;
};

// The dictionary file: qCompress'd data-stream records, a signed 32-bit count then, per word, the
// word, one unused byte and the 7 class, 4 extra and 3 etymology codes.
namespace DictionaryFile {

// The entries of the file's bytes; none, with the reason in error, when the bytes are not a whole,
// well-formed dictionary. Nothing is allocated beyond what the bytes can hold.
std::optional<std::vector<FrenchLexiconEntry>> read(const QByteArray &fileBytes, QString *error);
QByteArray write(const std::vector<FrenchLexiconEntry> &entries);

} // namespace DictionaryFile

} // namespace Tests
