#pragma once

#include <QJsonObject>
#include <QString>

class QByteArray;

namespace Services {

// One frame that the server sends on the push channel: a JSON object with a text topic and event, an
// object payload and a text ref (the last two may be missing, a pushed event's ref may be null).
struct PushFrame
{
    // Frames above this size are none of the server's: its events are small.
    static constexpr qsizetype maxSize = 64 * 1024;

    // Reads the frame that a text message holds when it is one of `userTopic` or of the heartbeat topic;
    // returns a short reason to log when it is not, and the frame is then left as it is.
    static QString read(const QByteArray &utf8, const QString &userTopic, PushFrame &frame);
    // The topic of the heartbeats and of their replies.
    static QString heartbeatTopic();

    QString topic;
    QString event;
    QJsonObject payload;
    QString ref;
};

} // namespace Services
