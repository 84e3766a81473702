#include "models/json_functions.h"

#include <QDateTime>
#include <QJsonValue>
#include <QVariant>

namespace Models {

qint64 int64FromJson(const QJsonValue &value)
{
    // A boolean, an array or an object is another JSON type: the default, though a variant would convert some.
    if (!value.isDouble() && !value.isString())
        return 0;
    const QVariant variant = value.toVariant();
    if (variant.typeId() == QMetaType::Double) {
        // -2^63 <= number < 2^63; NaN and infinities never come out of a JSON parse.
        constexpr double limit = 9223372036854775808.0;
        const double number = variant.toDouble();
        if (!(number >= -limit && number < limit))
            return 0;
    }
    bool ok = false;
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

} // namespace Models
