#pragma once

#include <QJsonDocument>
#include <QString>

class QByteArray;

namespace Services {

// A reply's body as a log line holds it: at most its first 2 KiB, and when cut, "… (N bytes)" with the
// size of the whole. A server that answers megabytes must not turn into a log line of megabytes, which
// the telemetry would upload.
QString loggedBody(const QByteArray &body);
// The document in JSON of that format, cut the same way.
QString loggedBody(const QJsonDocument &reply, QJsonDocument::JsonFormat format = QJsonDocument::Compact);

} // namespace Services
