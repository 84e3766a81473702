/*
 * Copies a user's two public texts out of a JSON object and offers a separate check of the raw
 * value.
 */
#include "models/user.h"

#include <QJsonObject>

#include "models/json_functions.h"

using namespace Qt::StringLiterals;

namespace Models {

User::User(QObject *parent, const QJsonObject &json)
    : QObject(parent)
    , m_id(json.value(QLatin1String("id")).toString())
    , m_publicName(json.value(QLatin1String("public_name")).toString())
{ }

QString User::jsonDefect(const QJsonValue &json)
{
    // The extra true belongs to "id" alone: a missing public name is accepted.
    return objectDefect(json, { { "id"_L1, QJsonValue::String, true }, { "public_name"_L1, QJsonValue::String } });
}

QString User::id() const
{
    return m_id;
}

QString User::publicName() const
{
    return m_publicName;
}

} // namespace Models
