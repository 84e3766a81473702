#pragma once

#include <QObject>
#include <QString>

class QJsonObject;
class QJsonValue;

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
    // Why the value is no user that the constructor reads as sent: not an object, no id, or a public name
    // that is not text; empty when it is one.
    static QString jsonDefect(const QJsonValue &json);

    QString id() const;
    QString publicName() const;

private:
    QString m_id;
    QString m_publicName;
};

} // namespace Models
