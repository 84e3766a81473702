// The symbol files of the cube unfolding: the input is written as an SVG file of a scratch family folder,
// under a name of its first byte's choosing (one that the program draws itself, one that it excludes, or
// one of its own), read as the catalogue reads the packs' files, and drawn turned as the puzzle draws it.

#include <cstddef>
#include <cstdint>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include "fuzz/support/fuzz_environment.h"
#include "tests/space/cube_unfolding/symbols.h"

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::setUpEnvironment();
    Fuzz::startApplication<QGuiApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const QStringList names { u"futhark/naudiz.svg"_s, u"concrete/food/530.svg"_s, u"letters/symbol.svg"_s };
    const QTemporaryDir folder;
    const QString path = folder.filePath(names.at(data[0] % names.size()));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    file.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
    file.close();
    Tests::Space::CubeUnfolding::Symbol symbol = Tests::Space::CubeUnfolding::makeSymbolImage(path);
    if (symbol.image.isNull())
        return 0;
    symbol.quarterTurns = data[0] >> 4;
    QImage target(96, 96, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    Tests::Space::CubeUnfolding::drawSymbol(painter, symbol, Qt::black, target.rect());
    painter.end();
    static_cast<void>(Tests::Space::CubeUnfolding::toPngDataUrl(target));
    return 0;
}
