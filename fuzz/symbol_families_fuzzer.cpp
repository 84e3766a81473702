// The families of look-alike pictures of the counting kinds: each line of the input, "family/file", is made
// a sub-folder and a file of a scratch folder, which the similar symbol counting reads as it reads the
// test pack's, and then draws its questions as an instance does.

#include <cstddef>
#include <cstdint>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "fuzz/support/fuzz_environment.h"
#include "fuzz/support/question_draws.h"
#include "tests/attention/similar_symbol_counting/test.h"

using namespace Qt::StringLiterals;

namespace {

// More than the families of a pack, and draws enough to go round them.
constexpr qsizetype MaximumEntries = 64;
constexpr int MaximumDraws = 16;

// A name that stays inside its folder.
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && name != "."_L1 && name != ".."_L1 && !name.contains(u'/') && !name.contains(u'\\')
        && !name.contains(QChar(0));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::setUpEnvironment();
    Fuzz::startApplication<QGuiApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QTemporaryDir folder;
    const QDir root(folder.path());
    const QStringList lines = QString::fromUtf8(QByteArrayView(data, qsizetype(size))).split(u'\n');
    for (const QString &line : lines.first(std::min(lines.size(), MaximumEntries))) {
        const qsizetype slash = line.indexOf(u'/');
        const QString family = line.left(slash);
        const QString file = slash < 0 ? QString() : line.mid(slash + 1);
        if (!isPlainName(family) || !root.mkpath(family) || !isPlainName(file))
            continue;
        QFile(root.filePath(family + u'/' + file)).open(QIODevice::WriteOnly);
    }
    Tests::Attention::SimilarSymbolCounting::Test kind(folder.path());
    Fuzz::drawQuestions(kind, nullptr, MaximumDraws);
    return 0;
}
