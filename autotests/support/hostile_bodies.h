#pragma once

#include <QByteArray>
#include <QList>
#include <QTest>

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

// The rows of a service's test of those bodies under `key`: each one during a run that shows the last good
// list, and at the next start, with nothing shown yet. Columns "body" and "nextRun".
inline void addHostileListRows(const QByteArray &key)
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("nextRun");
    for (const HostileBody &hostile : hostileBodies(key)) {
        QTest::addRow("%s", hostile.name) << hostile.body << false;
        QTest::addRow("%s, at the next start", hostile.name) << hostile.body << true;
    }
}

} // namespace TestSupport
