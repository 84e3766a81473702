#include "tests/french_lexicon/dictionary_file.h"

#include <algorithm>

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace Tests {

namespace {

// The stream version the files are written with; its QString and integer forms are those of every
// version since Qt 5, which the named versions of the Qt at hand already read.
constexpr int streamVersion = 22;
// The smallest record: an empty word's length and the 15 code bytes.
constexpr qint64 smallestRecordSize = 4 + 1 + 7 + 4 + 3;
// Far beyond the real dictionary (a few megabytes): a header that claims more is damage, and must not
// make qUncompress reserve it.
constexpr quint32 largestUncompressedSize = 64 * 1024 * 1024;
// zlib cannot expand data more than about a thousandfold.
constexpr qint64 largestExpansion = 1100;

template <std::size_t N> bool listHas(const std::array<qint8, N> &codes, qint8 code)
{
    for (const qint8 value : codes) {
        if (value == 0)
            return false;
        if (value == code)
            return true;
    }
    return false;
}

template <std::size_t N> void readCodes(QDataStream &stream, std::array<qint8, N> &codes)
{
    for (qint8 &code : codes)
        stream >> code;
}

template <std::size_t N> void writeCodes(QDataStream &stream, const std::array<qint8, N> &codes)
{
    for (const qint8 code : codes)
        stream << code;
}

} // namespace

bool FrenchLexiconEntry::hasClassCode(qint8 code) const
{
    return listHas(classCodes, code);
}

bool FrenchLexiconEntry::hasEtymology(qint8 code) const
{
    return listHas(etymologyCodes, code);
}

namespace DictionaryFile {

std::optional<std::vector<FrenchLexiconEntry>> read(const QByteArray &fileBytes, QString *error)
{
    if (fileBytes.size() < 4) {
        *error = u"the file is too short"_s;
        return std::nullopt;
    }
    const quint32 claimed = qFromBigEndian<quint32>(fileBytes.constData());
    if (claimed > largestUncompressedSize || claimed > (fileBytes.size() - 4) * largestExpansion) {
        *error = u"the file claims %1 bytes of data"_s.arg(claimed);
        return std::nullopt;
    }
    const QByteArray data = qUncompress(fileBytes);
    if (data.isEmpty()) {
        *error = u"the data is not compressed data"_s;
        return std::nullopt;
    }
    QDataStream stream(data);
    stream.setVersion(streamVersion);
    qint32 count = 0;
    stream >> count;
    if (count < 0 || count > (data.size() - 4) / smallestRecordSize) {
        *error = u"the file announces %1 words in %2 bytes"_s.arg(count).arg(data.size());
        return std::nullopt;
    }
    std::vector<FrenchLexiconEntry> entries;
    entries.reserve(std::size_t(count));
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        FrenchLexiconEntry &entry = entries.emplace_back();
        qint8 unused = 0;
        stream >> entry.word >> unused;
        readCodes(stream, entry.classCodes);
        readCodes(stream, entry.extraCodes);
        readCodes(stream, entry.etymologyCodes);
    }
    if (stream.status() != QDataStream::Ok) {
        *error = u"the word %1 of %2 is cut or damaged"_s.arg(entries.size()).arg(count);
        return std::nullopt;
    }
    return entries;
}

QByteArray write(const std::vector<FrenchLexiconEntry> &entries)
{
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    stream.setVersion(streamVersion);
    stream << qint32(entries.size());
    for (const FrenchLexiconEntry &entry : entries) {
        stream << entry.word << qint8(0);
        writeCodes(stream, entry.classCodes);
        writeCodes(stream, entry.extraCodes);
        writeCodes(stream, entry.etymologyCodes);
    }
    return qCompress(data);
}

} // namespace DictionaryFile

} // namespace Tests
