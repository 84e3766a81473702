#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "misc/loggable.h"
#include "misc/registered_in_qml.h"

class QJsonObject;
class QJsonValue;

namespace Models {

// A survey question that the server asks the user; the poll service owns it and sends the answer.
class Poll final : public QObject, public Misc::Loggable<Poll>, public Misc::RegisteredInQml<Poll>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Poll)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString question READ question CONSTANT)
    Q_PROPERTY(QStringList choices READ choices CONSTANT)
    Q_PROPERTY(bool allowFreeAnswer READ allowFreeAnswer CONSTANT)

public:
    // A missing key or a value of another JSON type reads as empty text, false or no choice; a choice
    // that is not a string reads as empty text.
    explicit Poll(const QJsonObject &json);

    // Why an element of the server's "polls" is no poll that the constructor reads as sent: not an object,
    // no id or question, a choice that is not text or a flag that is not a boolean; empty when it is one.
    static QString jsonDefect(const QJsonValue &json);

    QString id() const;
    QString question() const;
    QStringList choices() const;
    bool allowFreeAnswer() const;

private:
    QString m_id;
    QString m_question;
    QStringList m_choices;
    bool m_allowFreeAnswer;
};

} // namespace Models
