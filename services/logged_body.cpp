/*
 * Cuts a body to at most its first 2048 bytes without splitting a UTF-8 character; a JSON document
 * is serialized first.
 */
#include "services/logged_body.h"

#include <QByteArray>

using namespace Qt::StringLiterals;

namespace Services {

namespace {

constexpr qsizetype keptBytes = 2048;

bool isUtf8Continuation(char byte)
{
    return (uchar(byte) & 0xc0) == 0x80;
}

} // namespace

QString loggedBody(const QByteArray &body)
{
    if (body.size() <= keptBytes)
        return QString::fromUtf8(body);
    // Cut before a character that the prefix would split.
    qsizetype cut = keptBytes;
    // A three-byte character at offsets 2046 to 2048 moves the cut back to 2046.
    while (cut > 0 && isUtf8Continuation(body.at(cut)))
        --cut;
    return QString::fromUtf8(body.first(cut)) + u"… (%1 bytes)"_s.arg(body.size());
}

QString loggedBody(const QJsonDocument &reply, QJsonDocument::JsonFormat format)
{
    return loggedBody(reply.toJson(format));
}

} // namespace Services
