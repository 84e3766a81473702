/*
 * Checks how a symbol file becomes a picture with a known symmetry, and how that picture is drawn
 * and encoded. makeSymbolImage takes a path and returns a Symbol whose image is null when the file
 * cannot be used; drawSymbol paints it in a colour and a quarter turn, and toPngDataUrl packs an
 * image into text. The tests write small SVG files into a temporary folder, or use built-in names
 * that need no file. The last test goes through the families that the installed packs really
 * offer.
 */
#include "tests/space/cube_unfolding/symbols.h"

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "support/kind_environment.h"
#include "support/unexpected_warnings.h"
#include "tests/space/cube_unfolding/test.h"

using namespace Qt::StringLiterals;
using namespace Tests::Space::CubeUnfolding;

namespace {

// An SVG file of the given body in a 192 x 192 view box.
QString writeSvg(const QTemporaryDir &dir, const QString &relativePath, const QString &body)
{
    const QString path = dir.filePath(relativePath);
    // The relative paths contain folders such as concrete/food, which have to exist before the
    // file can be opened.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write((u"<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 192 192'>"_s + body + u"</svg>"_s).toUtf8());
    // The file closes as the function returns, which writes out what is still buffered, so the
    // caller can read it at once.
    return path;
}

} // namespace

class SymbolsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void readsTheSymmetryOfBuiltinGlyphs_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("symmetryStep");
        // The step is the smallest number of quarter turns after which the symbol looks the same:
        // 1 for a square, 2 for an H, 4 for an S marked as having no symmetry.
        QTest::newRow("square outline") << u"futhark/ingwaz_variant2.svg"_s << 1;
        QTest::newRow("Z made half-turn symmetric") << u"liberation_serif/Z.svg"_s << 2;
        QTest::newRow("H") << u"liberation_serif/H_H_V.svg"_s << 2;
        QTest::newRow("S, no symmetry forced") << u"liberation_serif/S_H.svg"_s << 4;
        QTest::newRow("sowilo") << u"futhark/sowilo_H.svg"_s << 4;
    }

    // Built-in keys need no file: the glyph replaces whatever the folder holds under that name.
    void readsTheSymmetryOfBuiltinGlyphs()
    {
        QFETCH(QString, key);
        QFETCH(int, symmetryStep);
        // No such folder exists, so a picture can only come from the built-in glyph named by the
        // last folder and the file name.
        const Symbol symbol = makeSymbolImage(u"/nowhere/"_s + key);
        QVERIFY(!symbol.image.isNull());
        QCOMPARE(symbol.image.size(), QSize(192, 192));
        QCOMPARE(symbol.image.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(symbol.symmetryStep, symmetryStep);
        QCOMPARE(symbol.quarterTurns, 0);
    }

    void keepsOnlyUsableFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("usable");
        // The L looks different in each of its four turns, so its orientation can be told.
        QTest::newRow("an L") << u"letters/L.svg"_s << u"<path d='M40 20H80V140H150V172H40Z'/>"_s << true;
        QTest::newRow("nothing drawn") << u"letters/empty.svg"_s << u"<path d='M0 0'/>"_s << false;
        QTest::newRow("not SVG") << u"letters/broken.svg"_s << u"<path d='M0 0"_s << false;
        // With radii of 70 and 64 a quarter turn changes the disc slightly: neither clearly the
        // same nor clearly different, so it is refused.
        QTest::newRow("a disc, nearly its quarter turn")
            << u"letters/disc.svg"_s << u"<ellipse cx='96' cy='96' rx='70' ry='64'/>"_s << false;
        // Holds the same drawing as the L above, so only the path can be the reason for the
        // refusal.
        QTest::newRow("excluded whatever it draws")
            << u"concrete/food/530.svg"_s << u"<path d='M40 20H80V140H150V172H40Z'/>"_s << false;
        // The file draws nothing and would be refused on its own; it passes because the glyph is
        // used instead.
        QTest::newRow("a built-in name draws the glyph")
            << u"futhark/ingwaz_variant2.svg"_s << u"<path d='M0 0'/>"_s << true;
    }

    void keepsOnlyUsableFiles()
    {
        QFETCH(QString, path);
        QFETCH(QString, body);
        QFETCH(bool, usable);
        const QTemporaryDir dir;
        // Only the broken file logs a warning. Announcing it for the other rows would fail them,
        // as the message would never arrive.
        if (QLatin1StringView(QTest::currentDataTag()) == "not SVG"_L1)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Cannot read file"_s));
        QCOMPARE(!makeSymbolImage(writeSvg(dir, path, body)).image.isNull(), usable);
    }

    void drawsTheTopEdgeOnTheRightAfterAQuarterTurn()
    {
        Symbol symbol;
        symbol.image = QImage(192, 192, QImage::Format_ARGB32_Premultiplied);
        symbol.image.fill(Qt::transparent);
        // The painter is a temporary and is gone at the end of the statement, so the image is no
        // longer being painted when it is used below.
        QPainter(&symbol.image).fillRect(0, 0, 192, 20, Qt::black);
        symbol.quarterTurns = 1;
        QImage target(192, 192, QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::transparent);
        QPainter painter(&target);
        drawSymbol(painter, symbol, Qt::red, target.rect());
        painter.end();
        // The bar covered the rows 0 to 19. Turned clockwise it covers the columns 172 to 191, so
        // x = 185 is inside it, and the place at the top is empty. Red instead of black shows that
        // the colour comes from the argument and not from the image.
        QCOMPARE(target.pixelColor(185, 96), QColor(Qt::red));
        QCOMPARE(target.pixelColor(96, 5).alpha(), 0);
    }

    void writesPngDataUrls()
    {
        QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::blue);
        const QString url = toPngDataUrl(image);
        QVERIFY(url.startsWith("data:image/png;base64,"_L1));
        // The prefix is 22 characters long. The reader may choose another pixel format, hence the
        // conversion before comparing.
        const QImage read = QImage::fromData(QByteArray::fromBase64(url.mid(22).toLatin1()), "PNG");
        QCOMPARE(read.convertToFormat(image.format()), image);
    }

    // The packs' families: six symbols or more each, every one usable.
    void findsTheFamiliesOfThePacks()
    {
        const TestSupport::KindEnvironment environment;
        QVERIFY(environment.packsRegistered());
        const auto *kind = dynamic_cast<Test *>(environment.find(Test::staticUuid()));
        QVERIFY(kind);
        for (const QString &family : { u"liberation_serif"_s, u"futhark"_s }) {
            const QStringList paths = kind->symbolSets().value(family);
            // A cube has six faces, so a family with fewer symbols could not fill one.
            QVERIFY2(paths.size() >= 6, qPrintable(family));
            for (const QString &path : paths)
                QVERIFY(!makeSymbolImage(path).image.isNull());
        }
    }
};

QTEST_MAIN(SymbolsTest)
#include "symbols_test.moc"
