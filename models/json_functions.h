#pragma once

#include <initializer_list>

#include <QJsonArray>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QtGlobal>

class QDateTime;
class QJsonDocument;
class QLoggingCategory;

namespace Models {

// A JSON number or a decimal text, converted through a variant to a signed 64-bit integer: a JSON integer
// keeps all its 64 bits. 0 for any other JSON type and when not convertible, also for a number outside the
// 64-bit range, which the variant would turn into the smallest integer.
qint64 int64FromJson(const QJsonValue &value);

// ISO 8601 text converted through a variant; invalid when absent, null, of another JSON type or not parseable.
QDateTime dateTimeFromJson(const QJsonValue &value);

// ISO 8601 text with milliseconds, or null for an invalid date-time.
QJsonValue dateTimeToJson(const QDateTime &dateTime);

// A key that a reader reads and the JSON type it expects there. An optional key may be absent or null (read
// as its default); a required one must be there, and when it is text, not empty.
struct JsonKey
{
    QLatin1StringView name;
    QJsonValue::Type type;
    bool required = false;
};

// What would make a reader misread the value: why it is not an object, or the first key that does not hold
// what the reader expects, as a short reason; empty when the object reads as sent.
QString objectDefect(const QJsonValue &value, std::initializer_list<JsonKey> keys);

// The same for each element of the array under `key`, which may be absent or null: the first defect,
// prefixed with the key and the element's position.
QString elementsDefect(const QJsonObject &json, QLatin1StringView key, QString (*defect)(const QJsonValue &));

// Why a reply's body is no JSON object: a body that did not parse (truncated, not JSON, nested too deep) is
// a null document. Empty when it is one.
QString replyDefect(const QJsonDocument &reply);
// The same, or why the object holds no array under `key`.
QString replyArrayDefect(const QJsonDocument &reply, QLatin1StringView key);

// The elements without a defect, in order; each one left out is warned about in the category, with its
// position and defect, so that one bad element costs only itself.
QJsonArray readableElements(
    const QJsonArray &elements, QString (*defect)(const QJsonValue &), const QLoggingCategory &category);

// The readable elements of the list under `key` of a reply, or why the reply is refused: it holds no list
// there, or one none of whose elements reads as sent (a server that offers nothing sends an empty list).
struct ReplyList
{
    QJsonArray elements;
    QString defect;
};
ReplyList readableReplyList(const QJsonDocument &reply, QLatin1StringView key, QString (*defect)(const QJsonValue &),
    const QLoggingCategory &category);

} // namespace Models
