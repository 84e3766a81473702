#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>

namespace TestSupport {

// The object that a test writes as JSON text. A text that is no object is a mistake of the test, which
// ends the run.
QJsonObject jsonObject(const QByteArray &json);
// The value of a JSON fragment such as "5", "\"4;9\"" or "[1, 2]".
QJsonValue jsonValue(const QByteArray &fragment);
// The object as JSON text without blanks, as the server and the client write it.
QByteArray compactJson(const QJsonObject &object);
// The time of an ISO 8601 text with milliseconds and zone, as the server writes its times.
QDateTime utc(const char *text);

} // namespace TestSupport
