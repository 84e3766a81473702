/*
 * Checks resourceImageDefect(), which returns an empty string for a sound rcc image and otherwise
 * a text naming the defect. The good images come from fixture files and are also registered with
 * Qt, to show that it can read them. The malformed ones are copies of the same fixtures with one
 * field patched: node(), dataEntry() and nameEntry() find the field, and the with...() functions
 * overwrite it. These go to the check alone and are never registered.
 */
#include <QFile>
#include <QResource>
#include <QTest>
#include <QtEndian>

#include "misc/resource_image.h"
#include "support/fixture_file.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using TestSupport::fixtureFile;

namespace {

// The numbers in an image are big-endian. The offset is not checked, so four bytes have to follow
// it within the image.
quint32 u32(const QByteArray &image, qint64 offset)
{
    return qFromBigEndian<quint32>(image.constData() + offset);
}

// The image is taken by value, and data() detaches the copy, so the caller's fixture stays intact
// for the next row.
QByteArray withU32(QByteArray image, qint64 offset, quint32 value)
{
    qToBigEndian(value, image.data() + offset);
    return image;
}

QByteArray withU16(QByteArray image, qint64 offset, quint16 value)
{
    qToBigEndian(value, image.data() + offset);
    return image;
}

// Replaces as many bytes as it puts in, so the length of the image and the offsets after this
// place stay valid.
QByteArray withBytes(QByteArray image, qint64 offset, const QByteArray &bytes)
{
    return image.replace(offset, bytes.size(), bytes);
}

// The name of a node replaced by `name` (as long as or shorter than the one it replaces).
QByteArray withName(QByteArray image, qint64 nameOffset, QLatin1StringView name)
{
    // A name entry is a 2-byte length in characters, a 4-byte hash and the UTF-16 characters,
    // hence the 6 below. The hash keeps the value of the old name, and what is left of a longer
    // old name lies beyond the new length.
    image = withU16(image, nameOffset, quint16(name.size()));
    for (qsizetype i = 0; i < name.size(); ++i)
        image = withU16(image, nameOffset + 6 + 2 * i, quint16(name[i].unicode()));
    return image;
}

// Tree of the fixture images (make_fixture.sh), children sorted by name hash as rcc writes them:
// 0 "/" -> 1 "fixture" -> 2 "sub" (-> 5 "data.txt"), 3 "hello.txt", 4 "long.txt".
constexpr int Fixture = 1;
constexpr int Sub = 2;
constexpr int Hello = 3;
constexpr int Long = 4;

// The header holds the version at 4 and the offsets of the tree, the data and the names at 8, 12
// and 16. Nodes grew from 14 to 22 bytes with version 2, so node 2 starts 44 bytes into the tree
// there and 28 in version 1.
qint64 node(const QByteArray &image, int index)
{
    const qint64 nodeSize = u32(image, 4) >= 2 ? 22 : 14;
    return u32(image, 8) + index * nodeSize;
}

// For files only: in a folder's node the field at 10 is the index of its first child, not a data
// offset.
qint64 dataEntry(const QByteArray &image, int index)
{
    return u32(image, 12) + u32(image, node(image, index) + 10);
}

qint64 nameEntry(const QByteArray &image, int index)
{
    return u32(image, 16) + u32(image, node(image, index));
}

} // namespace

class ResourceImageTest final : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void acceptsWhatRccWrites_data();
    void acceptsWhatRccWrites();
    void refusesMalformedImages_data();
    void refusesMalformedImages();
};

void ResourceImageTest::init()
{
    TestSupport::failOnUnexpectedWarnings();
}

void ResourceImageTest::acceptsWhatRccWrites_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("hasFiles");

    QTest::newRow("version 3") << fixtureFile("packs", "image.rcc") << true;
    QTest::newRow("version 2") << fixtureFile("packs", "image-v2.rcc") << true;
    QTest::newRow("version 1") << fixtureFile("packs", "image-v1.rcc") << true;
    QTest::newRow("zlib") << fixtureFile("packs", "image-zlib.rcc") << true;
    QTest::newRow("zstd") << fixtureFile("packs", "image-zstd.rcc") << true;
    // Dots are names like any other but for "." and "..".
    QTest::newRow("folder named ...") << withName(
        fixtureFile("packs", "image.rcc"), nameEntry(fixtureFile("packs", "image.rcc"), Sub), "..."_L1)
                                      << true;
    // What rcc writes for a .qrc without files: an empty root folder.
    QTest::newRow("no files") << fixtureFile("packs", "empty.rcc") << false;
}

// Qt reads each accepted fixture as expected, so the fixtures are what the check claims they are.
void ResourceImageTest::acceptsWhatRccWrites()
{
    QFETCH(QByteArray, image);
    QFETCH(bool, hasFiles);

    QCOMPARE(Misc::resourceImageDefect(image), QString());
    const auto *bytes = reinterpret_cast<const uchar *>(image.constData());
    // Qt reads the image in place and does not copy it, so `image` has to stay alive and unchanged
    // until it is unregistered below.
    QVERIFY(QResource::registerResource(bytes));
    {
        // An open file, even closed again, keeps the image from being unregistered until it is destroyed.
        QFile file(u":/fixture/long.txt"_s);
        // For the image without files the open has to fail, though the image itself registers.
        QCOMPARE(file.open(QIODevice::ReadOnly), hasFiles);
        if (hasFiles)
            QVERIFY(file.readAll().startsWith("line 1 of a repetitive text\nline 2"));
    }
    QVERIFY(QResource::unregisterResource(bytes));
}

void ResourceImageTest::refusesMalformedImages_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QString>("defect");

    const QByteArray image = fixtureFile("packs", "image.rcc");
    const QByteArray v1 = fixtureFile("packs", "image-v1.rcc");
    const QByteArray zlib = fixtureFile("packs", "image-zlib.rcc");
    const QByteArray zstd = fixtureFile("packs", "image-zstd.rcc");
    // The zstd frame of long.txt: magic, then the frame header descriptor.
    const qint64 zstdFrame = dataEntry(zstd, Long) + 4;

    QTest::newRow("empty") << QByteArray() << u"shorter than a header"_s;
    // One byte less than the 20 of the header up to version 2.
    QTest::newRow("cut in the header") << image.left(19) << u"shorter than a header"_s;
    // 22 bytes would do for the older header, but version 3 adds 4 bytes of feature flags at 20
    // and needs 24.
    QTest::newRow("version 3 header cut") << image.left(22) << u"shorter than a header"_s;
    QTest::newRow("no magic") << QByteArray(image).replace(0, 4, "qrez") << u"magic"_s;
    QTest::newRow("version 0") << withU32(image, 4, 0) << u"unsupported version 0"_s;
    QTest::newRow("version 4") << withU32(image, 4, 4) << u"unsupported version 4"_s;
    QTest::newRow("tree after the end") << withU32(image, 8, quint32(image.size())) << u"section"_s;
    // As a signed 32-bit number this offset is negative.
    QTest::newRow("negative names offset") << withU32(image, 16, 0x80000000) << u"section"_s;
    QTest::newRow("data offset after the end") << withU32(image, 12, 0x7fffffff) << u"section"_s;
    QTest::newRow("unknown feature flag") << withU32(image, 20, 0x11) << u"feature flags"_s;

    // Clearing the flags takes away the folder flag, 0x02.
    QTest::newRow("root is a file") << withU16(image, node(image, 0) + 4, 0) << u"node 0: the root is not a folder"_s;
    // The folder of the last node finds it first.
    QTest::newRow("last node cut") << image.chopped(1) << u"node 2: children outside the image"_s;
    QTest::newRow("root with too many children")
        << withU32(image, node(image, 0) + 6, 0x7fffffff) << u"node 0: children outside the image"_s;
    QTest::newRow("negative child count")
        << withU32(image, node(image, Fixture) + 6, 0xffffffff) << u"node 1: negative child count"_s;
    // Children have to stand after their folder in the tree. That makes a walk down the tree end;
    // with this row or the next it would come back to the same folder for ever.
    QTest::newRow("folder that is its own child")
        << withU32(image, node(image, Sub) + 10, Sub) << u"node 2: children do not come after their folder"_s;
    QTest::newRow("folder whose child is the root")
        << withU32(image, node(image, Sub) + 10, 0) << u"node 2: children do not come after their folder"_s;
    // Sub's one child would be hello.txt, which the fixture folder holds too.
    const QByteArray sharedChild = withU32(image, node(image, Sub) + 10, Hello);
    // Node 3 comes after node 2, so the rule on order alone would let this pass; the check also
    // has to notice that the fixture folder already holds nodes 2 to 4.
    QTest::newRow("child of two folders") << sharedChild << u"node 2: children of another folder"_s;
    // At 22 bytes a node this index lies further into the tree than 32 bits can count.
    QTest::newRow("first child far away")
        << withU32(image, node(image, Fixture) + 10, 0x10000000) << u"node 1: children outside the image"_s;
    QTest::newRow("name offset after the end")
        << withU32(image, node(image, Hello), 0x7fffff00) << u"node 3: name outside the image"_s;
    QTest::newRow("name longer than the image")
        << withU16(image, nameEntry(image, Hello), 0xffff) << u"node 3: name outside the image"_s;
    // This is 15 below the largest signed 32-bit number, so adding the start of the data section
    // goes past it.
    QTest::newRow("data offset after the end")
        << withU32(image, node(image, Hello) + 10, 0x7ffffff0) << u"node 3: data outside the image"_s;
    QTest::newRow("data longer than the image")
        << withU32(image, dataEntry(image, Long), 0xffffffff) << u"node 4: data outside the image"_s;
    QTest::newRow("unknown node flag") << withU16(image, node(image, Hello) + 4, 0x08) << u"node 3: unknown flags"_s;
    // 0x03 joins the folder flag 0x02 with the compression flag 0x01; each is known, but a folder
    // has no data to compress.
    QTest::newRow("folder flag with compression")
        << withU16(image, node(image, Sub) + 4, 0x03) << u"node 2: unknown flags"_s;
    // The data of a file starts with its 4-byte length. In zlib data the uncompressed size takes
    // the next 4 bytes, which a length of 2 cannot hold.
    QTest::newRow("zlib data without its size")
        << withU32(zlib, dataEntry(zlib, Long), 2) << u"node 4: compressed data without its size"_s;
    QTest::newRow("zlib size of 4 GiB") << withU32(zlib, dataEntry(zlib, Long) + 4, 0xf70000e0)
                                        << u"node 4: uncompressed size larger"_s;
    // Deflate shrinks data by a factor of 1032 at most, so a larger size cannot be true. With a
    // stored length of 100 this row would claim 103201, one more than 100 x 1032.
    QTest::newRow("zlib size beyond the ratio")
        << withU32(zlib, dataEntry(zlib, Long) + 4, u32(zlib, dataEntry(zlib, Long)) * 1032 + 1)
        << u"node 4: uncompressed size larger"_s;
    // Single segment with a 4-byte and an 8-byte content size.
    QTest::newRow("zstd size of 2 GiB") << withBytes(zstd, zstdFrame + 4, QByteArray::fromHex("a000000080"))
                                        << u"node 4: uncompressed size larger"_s;
    // Zstd writes the size with its lowest byte first: 00000080 in the row above is 0x80000000,
    // and the eight bytes here make 2^64 - 256, which turns negative in a signed 64-bit number.
    QTest::newRow("zstd size of 16 EiB") << withBytes(zstd, zstdFrame + 4, QByteArray::fromHex("e000ffffffffffffff"))
                                         << u"node 4: uncompressed size larger"_s;
    // Five bytes hold the magic and the descriptor, but not the size that the descriptor
    // announces.
    QTest::newRow("zstd header cut before its size")
        << withU32(zstd, dataEntry(zstd, Long), 5) << u"node 4: compressed data without its size"_s;
    // One defect text serves for empty names, for dots and for slashes, so these rows differ in
    // the node number and not in the wording.
    QTest::newRow("empty folder name") << withName(image, nameEntry(image, Sub), ""_L1) << u"node 2: empty"_s;
    QTest::newRow("folder named .") << withName(image, nameEntry(image, Sub), "."_L1) << u"node 2: empty"_s;
    QTest::newRow("folder named ..") << withName(image, nameEntry(image, Sub), ".."_L1) << u"node 2: empty"_s;
    QTest::newRow("file named ..") << withName(image, nameEntry(image, Hello), ".."_L1) << u"node 3: empty"_s;
    // Found by fuzzing: a folder named "./" made the walk of the tree go round for ever.
    QTest::newRow("folder named ./") << withName(image, nameEntry(image, Sub), "./"_L1) << u"node 2: empty"_s;
    // One character shorter than long.txt, so it fits in the place of the old name.
    QTest::newRow("file with a slash") << withName(image, nameEntry(image, Long), "a/b.txt"_L1) << u"node 4: empty"_s;
    // Uses the 14-byte nodes of version 1, so that the bounds are checked with that node size too.
    QTest::newRow("version 1 with a child outside")
        << withU32(v1, node(v1, Sub) + 6, 1000) << u"node 2: children outside the image"_s;
}

void ResourceImageTest::refusesMalformedImages()
{
    QFETCH(QByteArray, image);
    QFETCH(QString, defect);

    const QString found = Misc::resourceImageDefect(image);
    // The rows give just a part of the text. An image that is wrongly accepted yields an empty
    // string, which contains none of them, and so fails as well.
    QVERIFY2(found.contains(defect), qPrintable(found));
}

QTEST_GUILESS_MAIN(ResourceImageTest)
#include "resource_image_test.moc"
