#include "services/push_frame.h"

#include <QByteArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace Services {

namespace {

// What a log line shows of a topic that the server sent, whatever its length.
constexpr qsizetype shownTopicLength = 80;

} // namespace

QString PushFrame::read(const QByteArray &utf8, const QString &userTopic, PushFrame &frame)
{
    if (utf8.size() > maxSize)
        return u"Ignored a frame of %1 bytes, more than %2"_s.arg(utf8.size()).arg(maxSize);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(utf8, &error);
    if (error.error != QJsonParseError::NoError)
        return u"JSON parse error"_s;
    const QJsonObject object = document.object();
    const QString topic = object.value("topic"_L1).toString();
    // Only the frames of this user's channel and the heartbeat replies are meant for this client.
    if (topic != heartbeatTopic() && (topic.isEmpty() || topic != userTopic))
        return u"Ignored a frame of another channel \"%1\""_s.arg(topic.left(shownTopicLength));
    const QJsonValue event = object.value("event"_L1);
    const QJsonValue payload = object.value("payload"_L1);
    const QJsonValue ref = object.value("ref"_L1);
    if (!event.isString() || event.toString().isEmpty())
        return u"Ignored a frame without a text event"_s;
    if (!payload.isUndefined() && !payload.isObject())
        return u"Ignored a frame whose payload is not an object"_s;
    if (!ref.isUndefined() && !ref.isNull() && !ref.isString())
        return u"Ignored a frame whose ref is not a text"_s;
    frame = { topic, event.toString(), payload.toObject(), ref.toString() };
    return {};
}

QString PushFrame::heartbeatTopic()
{
    return u"phoenix"_s;
}

} // namespace Services
