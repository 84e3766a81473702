#include "models/user.h"

#include <QJsonObject>

namespace Models {

User::User(QObject *parent, const QJsonObject &json)
    : QObject(parent)
    , m_id(json.value(QLatin1String("id")).toString())
    , m_publicName(json.value(QLatin1String("public_name")).toString())
{ }

QString User::id() const
{
    return m_id;
}

QString User::publicName() const
{
    return m_publicName;
}

} // namespace Models
