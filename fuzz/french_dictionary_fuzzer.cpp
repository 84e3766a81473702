// The French dictionary file: the input is written as the dictionary and read as the lexicon reads it,
// then every entry's codes are looked up and its word split into syllables, as the word kinds do.

#include <cstddef>
#include <cstdint>

#include <QCoreApplication>

#include "fuzz/support/fuzz_environment.h"
#include "tests/french_lexicon/french_lexicon.h"

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::setUpEnvironment();
    Fuzz::startApplication<QCoreApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = Fuzz::writeScratchFile(u"french.dic"_s, QByteArrayView(data, qsizetype(size)));
    const Tests::FrenchLexicon lexicon(path, u":/french_lexicon"_s);
    for (const Tests::FrenchLexicon::Entry &entry : lexicon.entries()) {
        static_cast<void>(entry.hasClassCode(38) || entry.hasEtymology(5));
        static_cast<void>(Tests::FrenchLexicon::syllables(entry));
    }
    return 0;
}
