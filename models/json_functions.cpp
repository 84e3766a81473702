/*
 * Reads JSON values leniently and, separately, explains in words why a value would not read as
 * sent. The converters return a default on bad input, so a caller who must tell a default from a
 * real value runs the defect checks first. These build on one another: a single key, an object,
 * the elements of an array, then a whole reply. An empty string means no defect throughout, and
 * each check stops at the first one found, except the list filter, which drops bad elements and
 * goes on.
 */
#include "models/json_functions.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace Models {

namespace {

QString typeName(QJsonValue::Type type)
{
    switch (type) {
    case QJsonValue::Null:
        return u"null"_s;
    case QJsonValue::Bool:
        return u"a boolean"_s;
    case QJsonValue::Double:
        return u"a number"_s;
    case QJsonValue::String:
        return u"text"_s;
    case QJsonValue::Array:
        return u"an array"_s;
    case QJsonValue::Object:
        return u"an object"_s;
    case QJsonValue::Undefined:
        // QJsonObject::value() gives an undefined value for an absent key, hence "missing" below.
        break;
    }
    return u"missing"_s;
}

QString keyDefect(const QJsonObject &json, const JsonKey &key)
{
    const QJsonValue value = json.value(key.name);
    // The type is compared first, so an optional text may be empty while a required one may not. A
    // required key holding null falls through to the message, as in "id is null, not text".
    if (value.type() == key.type) {
        if (key.required && key.type == QJsonValue::String && value.toString().isEmpty())
            return key.name + " is empty"_L1;
        return {};
    }
    if (!key.required && (value.isUndefined() || value.isNull()))
        return {};
    return key.name + " is "_L1 + typeName(value.type()) + ", not "_L1 + typeName(key.type);
}

} // namespace

qint64 int64FromJson(const QJsonValue &value)
{
    // A boolean, an array or an object is another JSON type: the default, though a variant would convert some.
    if (!value.isDouble() && !value.isString())
        return 0;
    // A number stored as an integer becomes a 64-bit integer variant and skips the range check;
    // only a double can lie outside the range.
    const QVariant variant = value.toVariant();
    if (variant.typeId() == QMetaType::Double) {
        // -2^63 <= number < 2^63; NaN and infinities never come out of a JSON parse.
        constexpr double limit = 9223372036854775808.0;
        const double number = variant.toDouble();
        // The upper bound is exclusive because 2^63 itself does not fit. The negated form also
        // rejects NaN, for which both comparisons are false.
        if (!(number >= -limit && number < limit))
            return 0;
    }
    bool ok = false;
    // Text that is not entirely a number, such as "12x", leaves ok false and gives 0.
    const qint64 result = variant.toLongLong(&ok);
    return ok ? result : 0;
}

QDateTime dateTimeFromJson(const QJsonValue &value)
{
    return value.toVariant().toDateTime();
}

QJsonValue dateTimeToJson(const QDateTime &dateTime)
{
    return dateTime.isValid() ? QJsonValue(dateTime.toString(Qt::ISODateWithMs)) : QJsonValue(QJsonValue::Null);
}

QString objectDefect(const QJsonValue &value, std::initializer_list<JsonKey> keys)
{
    if (!value.isObject())
        return typeName(value.type()) + ", not an object"_L1;
    const QJsonObject json = value.toObject();
    for (const JsonKey &key : keys) {
        if (QString defect = keyDefect(json, key); !defect.isEmpty())
            return defect;
    }
    return {};
}

QString elementsDefect(const QJsonObject &json, QLatin1StringView key, QString (*defect)(const QJsonValue &))
{
    const QJsonArray elements = json.value(key).toArray();
    for (qsizetype i = 0; i < elements.size(); ++i) {
        // Positions count from 0, as in "takes[2]: exam_id is empty". The inner reason is inserted
        // last, so a percent sign in it is not taken for a placeholder.
        if (const QString found = defect(elements.at(i)); !found.isEmpty())
            return u"%1[%2]: %3"_s.arg(key).arg(i).arg(found);
    }
    return {};
}

QString replyDefect(const QJsonDocument &reply)
{
    // Tested before isObject(), since a null document is no object either and would be reported as
    // an array.
    if (reply.isNull())
        return u"not JSON, cut short or nested too deep"_s;
    return reply.isObject() ? QString() : u"an array, not an object"_s;
}

QString replyArrayDefect(const QJsonDocument &reply, QLatin1StringView key)
{
    // Must come first: object() of a document without an object is empty, and the key would
    // wrongly be called missing.
    if (QString defect = replyDefect(reply); !defect.isEmpty())
        return defect;
    return keyDefect(reply.object(), { key, QJsonValue::Array, true });
}

QJsonArray readableElements(
    const QJsonArray &elements, QString (*defect)(const QJsonValue &), const QLoggingCategory &category)
{
    QJsonArray readable;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const QJsonValue element = elements.at(i);
        if (const QString found = defect(element); !found.isEmpty())
            qCWarning(category).noquote() << "Element" << i << "left out:" << found;
        else
            readable.append(element);
    }
    return readable;
}

ReplyList readableReplyList(const QJsonDocument &reply, QLatin1StringView key, QString (*defect)(const QJsonValue &),
    const QLoggingCategory &category)
{
    if (QString refused = replyArrayDefect(reply, key); !refused.isEmpty())
        return { {}, refused };
    const QJsonArray elements = reply.object().value(key).toArray();
    QJsonArray readable = readableElements(elements, defect, category);
    // Of three elements with one bad, two are returned without a defect; with all three bad the
    // reply is refused. An array sent empty passes as an empty list.
    if (readable.isEmpty() && !elements.isEmpty())
        return { {}, u"no element of %1 reads as sent"_s.arg(key) };
    return { readable, {} };
}

} // namespace Models
