#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

namespace DevServer {

// One request as the stand-in server received it.
struct RecordedRequest
{
    // Arrival order, from 1.
    int sequence = 0;
    QByteArray method;
    // The path without the query.
    QString path;
    QString query;
    // Names in lower case.
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;

    bool hasHeader(const QByteArray &name) const { return headers.contains(name.toLower()); }
    QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
    // The body as a JSON object; empty when it is not one.
    QJsonObject json() const;
};

} // namespace DevServer
