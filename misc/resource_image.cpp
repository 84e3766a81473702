#include "misc/resource_image.h"

#include <algorithm>
#include <climits>

#include <QtEndian>

using namespace Qt::StringLiterals;

namespace Misc {

namespace {

// Flags of the header (version 3) and of the tree nodes, as the resource compiler writes them.
constexpr quint32 Compressed = 0x01;
constexpr quint32 Directory = 0x02;
constexpr quint32 CompressedZstd = 0x04;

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
        } else if (flags == 0 || flags == Compressed || flags == CompressedZstd) {
            const qint64 entry = data + i32(offset + 10);
            if (!fits(entry, 4) || !fits(entry + 4, u32(entry)))
                return atNode(node, "data outside the image"_L1);
            // Qt takes the 4-byte uncompressed size off zlib data unchecked.
            if (flags == Compressed && u32(entry) < 4)
                return atNode(node, "compressed data without its size"_L1);
        } else {
            return atNode(node, "unknown flags"_L1);
        }
    }
    return {};
}

} // namespace Misc
