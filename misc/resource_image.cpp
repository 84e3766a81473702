#include "misc/resource_image.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <vector>

#include <QtEndian>

using namespace Qt::StringLiterals;

namespace Misc {

namespace {

// Flags of the header (version 3) and of the tree nodes, as the resource compiler writes them.
constexpr quint32 Compressed = 0x01;
constexpr quint32 Directory = 0x02;
constexpr quint32 CompressedZstd = 0x04;

// The most a compressed entry can expand to: deflate codes 258 bytes in two bits at best, and a zstd
// block (at most 128 KiB) takes at least four bytes, an RLE block. Qt allocates the size an entry
// declares when the file is opened, so a declared size beyond these is refused.
constexpr qint64 ZlibMaximumRatio = 1032;
constexpr qint64 ZstdMaximumRatio = 128 * 1024 / 4;
// Like the image itself, no file can be larger than 2 GiB.
constexpr qint64 MaximumFileSize = INT_MAX;

constexpr quint32 ZstdMagic = 0xFD2FB528;

// The content size that a zstd frame header at `frame` (of `length` bytes) declares, 0 when it
// declares none (Qt then refuses the entry on open without allocating), or -1 when the header is cut.
qint64 zstdContentSize(const uchar *frame, qint64 length)
{
    if (length < 5 || qFromLittleEndian<quint32>(frame) != ZstdMagic)
        return 0;
    const uchar descriptor = frame[4];
    const bool singleSegment = descriptor & 0x20;
    constexpr int dictionaryIdSizes[] = { 0, 1, 2, 4 };
    const qint64 contentSizeOffset = 5 + (singleSegment ? 0 : 1) + dictionaryIdSizes[descriptor & 0x03];
    constexpr int contentSizeSizes[] = { 0, 2, 4, 8 };
    const int contentSizeFlag = descriptor >> 6;
    const int contentSizeSize = contentSizeFlag == 0 && singleSegment ? 1 : contentSizeSizes[contentSizeFlag];
    if (contentSizeOffset + contentSizeSize > length)
        return -1;
    const uchar *field = frame + contentSizeOffset;
    switch (contentSizeSize) {
    case 1:
        return field[0];
    case 2:
        return qFromLittleEndian<quint16>(field) + 256;
    case 4:
        return qFromLittleEndian<quint32>(field);
    case 8: {
        const quint64 size = qFromLittleEndian<quint64>(field);
        return size > quint64(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max() : qint64(size);
    }
    default:
        return 0;
    }
}

// Whether a path can name a node called `name` (UTF-16, big-endian, `length` code units): "", "." and
// "..", and a name with a "/", cannot; a folder so named makes a directory walk go round for ever.
bool isAddressableName(const uchar *name, qint64 length)
{
    const auto unit = [name](qint64 index) { return qFromBigEndian<quint16>(name + 2 * index); };
    for (qint64 i = 0; i < length; ++i) {
        if (unit(i) == u'/')
            return false;
    }
    return length > 2 || (length == 1 && unit(0) != u'.') || (length == 2 && !(unit(0) == u'.' && unit(1) == u'.'));
}

} // namespace

QString resourceImageDefect(QByteArrayView image)
{
    const qint64 size = image.size();
    const auto *bytes = reinterpret_cast<const uchar *>(image.data());
    const auto fits
        = [size](qint64 offset, qint64 length) { return offset >= 0 && length >= 0 && length <= size - offset; };
    const auto u16 = [bytes](qint64 offset) { return qFromBigEndian<quint16>(bytes + offset); };
    const auto i32 = [bytes](qint64 offset) { return qFromBigEndian<qint32>(bytes + offset); };
    const auto u32 = [bytes](qint64 offset) { return qFromBigEndian<quint32>(bytes + offset); };
    const auto atNode = [](qint64 node, QLatin1StringView defect) { return u"node %1: %2"_s.arg(node).arg(defect); };

    // Qt addresses the image with 32-bit signed offsets.
    if (size > INT_MAX)
        return u"larger than 2 GiB"_s;
    if (!fits(0, 20))
        return u"shorter than a header"_s;
    if (!image.startsWith("qres"))
        return u"no \"qres\" magic"_s;
    const qint32 version = i32(4);
    if (version < 1 || version > 3)
        return u"unsupported version %1"_s.arg(version);
    if (version >= 3 && !fits(0, 24))
        return u"shorter than a header"_s;
    const qint64 tree = i32(8);
    const qint64 data = i32(12);
    const qint64 names = i32(16);
    if (!fits(tree, 1) || !fits(data, 1) || !fits(names, 1))
        return u"a section starts outside the image"_s;
    if (version >= 3 && (u32(20) & ~(Compressed | CompressedZstd)) != 0)
        return u"unknown feature flags"_s;

    const qint64 nodeSize = version >= 2 ? 22 : 14;
    // Nodes are checked in index order up to the last one that a folder refers to; since children come after
    // their parent, this covers every node that a lookup from the root can reach, each once.
    qint64 end = 1;
    // The nodes that a folder has as children. A node of two folders is reached by two paths, and a chain of
    // folders that share their children doubles the paths at each level: a walk of a small image never ends.
    std::vector<bool> claimed;
    for (qint64 node = 0; node < end; ++node) {
        const qint64 offset = tree + node * nodeSize;
        if (!fits(offset, nodeSize))
            return atNode(node, "outside the image"_L1);
        const quint32 flags = u16(offset + 4);
        if (node == 0 && flags != Directory)
            return atNode(node, "the root is not a folder"_L1);
        // The root's name is never read.
        if (node > 0) {
            const qint64 name = names + i32(offset);
            if (!fits(name, 6) || !fits(name + 6, 2 * qint64(u16(name))))
                return atNode(node, "name outside the image"_L1);
            if (!isAddressableName(bytes + name + 6, u16(name)))
                return atNode(node, "empty, \".\", \"..\" or \"/\" name"_L1);
        }
        if (flags == Directory) {
            const qint64 childCount = i32(offset + 6);
            const qint64 firstChild = i32(offset + 10);
            if (childCount < 0)
                return atNode(node, "negative child count"_L1);
            if (childCount == 0)
                continue;
            if (firstChild <= node)
                return atNode(node, "children do not come after their folder"_L1);
            if (!fits(tree + firstChild * nodeSize, childCount * nodeSize))
                return atNode(node, "children outside the image"_L1);
            end = std::max(end, firstChild + childCount);
            claimed.resize(std::max<std::size_t>(claimed.size(), std::size_t(end)));
            const auto children = claimed.begin() + firstChild;
            if (std::find(children, children + childCount, true) != children + childCount)
                return atNode(node, "children of another folder"_L1);
            std::fill(children, children + childCount, true);
        } else if (flags == 0 || flags == Compressed || flags == CompressedZstd) {
            const qint64 entry = data + i32(offset + 10);
            if (!fits(entry, 4) || !fits(entry + 4, u32(entry)))
                return atNode(node, "data outside the image"_L1);
            const qint64 length = u32(entry);
            qint64 declaredSize = 0;
            qint64 ratio = 1;
            if (flags == Compressed) {
                // Qt takes the 4-byte uncompressed size off zlib data unchecked.
                if (length < 4)
                    return atNode(node, "compressed data without its size"_L1);
                declaredSize = u32(entry + 4);
                ratio = ZlibMaximumRatio;
            } else if (flags == CompressedZstd) {
                declaredSize = zstdContentSize(bytes + entry + 4, length);
                if (declaredSize < 0)
                    return atNode(node, "compressed data without its size"_L1);
                ratio = ZstdMaximumRatio;
            }
            if (declaredSize > MaximumFileSize || declaredSize > ratio * length)
                return atNode(node, "uncompressed size larger than its data can hold"_L1);
        } else {
            return atNode(node, "unknown flags"_L1);
        }
    }
    return {};
}

} // namespace Misc
