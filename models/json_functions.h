#pragma once

#include <QtGlobal>

class QDateTime;
class QJsonValue;

namespace Models {

// A JSON number or a decimal text, converted through a variant to a signed 64-bit integer: a JSON integer
// keeps all its 64 bits. 0 for any other JSON type and when not convertible, also for a number outside the
// 64-bit range, which the variant would turn into the smallest integer.
qint64 int64FromJson(const QJsonValue &value);

// ISO 8601 text converted through a variant; invalid when absent, null, of another JSON type or not parseable.
QDateTime dateTimeFromJson(const QJsonValue &value);

// ISO 8601 text with milliseconds, or null for an invalid date-time.
QJsonValue dateTimeToJson(const QDateTime &dateTime);

} // namespace Models
