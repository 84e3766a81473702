#pragma once

#include <QObject>
#include <QString>

class QJsonObject;

namespace Models {

// The public identity of a user: of the signed-in account, of a variant's or an exam's author.
class User final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(User)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString publicName READ publicName CONSTANT)

public:
    // Keys "id" and "public_name"; a missing key or another JSON type reads as empty text.
    User(QObject *parent, const QJsonObject &json);

    QString id() const;
    QString publicName() const;

private:
    QString m_id;
    QString m_publicName;
};

} // namespace Models
