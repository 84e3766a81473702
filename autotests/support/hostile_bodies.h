#pragma once

#include <QByteArray>
#include <QList>

namespace TestSupport {

struct HostileBody
{
    const char *name;
    QByteArray body;
};

// Bodies of a 200 reply that hold no list under `key`, as a broken server or a proxy in the way sends them:
// cut short, not JSON, of another top-level type, without the list or with something else in its place,
// nested deeper than any parser should follow.
inline QList<HostileBody> hostileBodies(const QByteArray &key)
{
    const QByteArray quoted = '"' + key + "\":";
    constexpr qsizetype depth = 200000;
    const QByteArray deep = QByteArray(depth, '[') + QByteArray(depth, ']');
    return {
        { "cut short", '{' + quoted + R"([{"id":"s1","names":{"en":"Sel)" },
        { "HTML", "<html><head><title>502 Bad Gateway</title></head><body>nginx</body></html>" },
        { "binary", QByteArray("\x1f\x8b\x08\x00\x00\xff\xfe\x00\x01{[", 11) },
        { "empty", QByteArray() },
        { "array", '[' + quoted.chopped(1) + ']' },
        { "text", "\"just text\"" },
        { "no list", R"({"errors":[]})" },
        { "null list", '{' + quoted + "null}" },
        { "object list", '{' + quoted + "{}}" },
        { "text list", '{' + quoted + "\"[]\"}" },
        { "200k-deep array", deep },
        { "200k-deep list", '{' + quoted + deep + '}' },
    };
}

} // namespace TestSupport
