// trivola-lexicon: writes the French dictionary file from the project's word list, a UTF-8 text of one
// word a line: the word, its class codes, its extra codes and its etymology codes, the four fields
// separated by tabs and the codes of a field by spaces. Lines starting with '#' are comments.

#include <array>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include "tests/french_lexicon/dictionary_file.h"

using namespace Qt::StringLiterals;
using Tests::FrenchLexiconEntry;

namespace {

void printError(const QString &message)
{
    QTextStream(stderr) << QCoreApplication::applicationName() << ": " << message << Qt::endl;
}

// Fills codes from the front and leaves the slots beyond the last value as they were. On failure
// some slots may already be written, so the caller must drop the entry.
template <std::size_t N> bool readCodes(const QString &field, std::array<qint8, N> &codes)
{
    // An empty field gives no values and succeeds, so a word may have no codes of a kind.
    const QStringList values = field.split(u' ', Qt::SkipEmptyParts);
    if (std::size_t(values.size()) > N)
        return false;
    for (qsizetype i = 0; i < values.size(); ++i) {
        bool ok = false;
        const int code = values[i].toInt(&ok);
        // The range is that of qint8, so the cast below loses nothing: 127 is kept, 128 refused.
        // Zero is refused as well.
        if (!ok || code < -128 || code > 127 || code == 0)
            return false;
        codes[std::size_t(i)] = qint8(code);
    }
    return true;
}

std::optional<FrenchLexiconEntry> readEntry(const QString &line)
{
    // Empty fields are kept, so a word without any codes still needs its three tabs.
    const QStringList fields = line.split(u'\t');
    FrenchLexiconEntry entry;
    // The count is tested first, since the later conditions index the fields.
    if (fields.size() != 4 || fields[0].isEmpty() || !readCodes(fields[1], entry.classCodes)
        || !readCodes(fields[2], entry.extraCodes) || !readCodes(fields[3], entry.etymologyCodes))
        return std::nullopt;
    entry.word = fields[0];
    return entry;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The program's name is the first argument, so two real ones make three. Wrong usage exits
    // with 2, other failures with 1.
    if (arguments.size() != 3) {
        printError(u"usage: trivola-lexicon <word list> <dictionary file>"_s);
        return 2;
    }
    QFile list(arguments[1]);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        printError(u"cannot read %1: %2"_s.arg(arguments[1], list.errorString()));
        return 1;
    }
    std::vector<FrenchLexiconEntry> entries;
    int lineNumber = 0;
    while (!list.atEnd()) {
        // Counted before blank lines and comments are passed over, so that an error names the line
        // as an editor shows it.
        ++lineNumber;
        QString line = QString::fromUtf8(list.readLine());
        while (line.endsWith(u'\n') || line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        std::optional<FrenchLexiconEntry> entry = readEntry(line);
        // One bad line ends the run before the dictionary is opened, so an earlier dictionary file
        // stays untouched.
        if (!entry) {
            printError(u"%1:%2: not a word with its codes"_s.arg(arguments[1]).arg(lineNumber));
            return 1;
        }
        entries.push_back(std::move(*entry));
    }
    QSaveFile dictionary(arguments[2]);
    // QSaveFile writes to a temporary file and replaces the target only in commit(), which is
    // reached only when the open and the write succeeded.
    if (!dictionary.open(QIODevice::WriteOnly) || dictionary.write(Tests::DictionaryFile::write(entries)) < 0
        || !dictionary.commit()) {
        printError(u"cannot write %1: %2"_s.arg(arguments[2], dictionary.errorString()));
        return 1;
    }
    return 0;
}
