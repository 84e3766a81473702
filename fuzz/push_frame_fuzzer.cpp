// The reader of the push channel's frames. The input is one text message as the server sends it. What the
// reader takes is a frame of this user's channel or of the heartbeats, with a text event, and reads back the
// same once written out again; what it refuses, it refuses with a reason short enough for a log line.

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "fuzz/support/fuzz_environment.h"
#include "services/push_frame.h"

using namespace Qt::StringLiterals;
using Services::PushFrame;

namespace {

const QString UserTopic = u"user:7a4e2c10-5d3b-4f8a-b1c9-0e6d2f8a3b01"_s;
constexpr qsizetype LongestReason = 200;

QByteArray written(const PushFrame &frame)
{
    const QJsonObject object { { "topic"_L1, frame.topic }, { "event"_L1, frame.event },
        { "payload"_L1, frame.payload }, { "ref"_L1, frame.ref } };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::setUpEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    PushFrame frame;
    const QString reason = PushFrame::read(input, UserTopic, frame);
    if (!reason.isEmpty()) {
        if (reason.size() > LongestReason)
            qFatal("A reason of %lld characters", qlonglong(reason.size()));
        return 0;
    }
    if ((frame.topic != UserTopic && frame.topic != PushFrame::heartbeatTopic()) || frame.event.isEmpty())
        qFatal("A frame of another channel or without an event was taken");
    PushFrame again;
    if (!PushFrame::read(written(frame), UserTopic, again).isEmpty() || written(again) != written(frame))
        qFatal("A frame taken does not read back as itself");
    return 0;
}
