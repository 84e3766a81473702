// The stand-in server's request handling, reached in process over 127.0.0.1 as the client reaches it: a
// fresh server with the demo data per input, on a free port; the demo account signed in (a device, then a
// session); then the input's requests, in order, on the same connection. The input is the requests as text,
// separated by the byte 0x1E (ASCII's record separator), each:
//
//     METHOD /path?query
//     Header: value
//     ...
//     (empty line)
//     body
//
// in which {device}, {session} and {user} stand for the ids that the sign-in got, and {last:name} for the value of
// the first member called name in the previous answer, so that a request can name what the one before made
// ("PUT /api/instances/{last:id}", with "seed":{last:seed} in its body). The method WEBSOCKET opens the push
// channel at the target instead and sends each line of the body as a frame. Every request and every frame
// is answered, or the channel closed: a server that does not answer is a fault.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QRegularExpression>
#include <QScopeGuard>

#include "devserver/server.h"
#include "fuzz/devserver_client.h"
#include "fuzz/support/fuzz_environment.h"

using namespace Qt::StringLiterals;
using Fuzz::StandInAnswer;
using Fuzz::StandInConnection;
using Fuzz::StandInRequest;

namespace {

// Enough for every chain of the routes (save, then change, then delete, say).
constexpr int MaximumRequests = 8;

const QList<QByteArray> ClientHeaders { "Accept: application/json; charset=utf-8", "Accept-Language: en,*",
    "Content-Type: application/json; charset=utf-8", "X-App-Version: 26.9.814" };

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The device as the client describes it, with its id once it has one.
QJsonObject descriptor(const QString &deviceId = {})
{
    QJsonObject device { { "user_name"_L1, u"u"_s }, { "host_name"_L1, u"h"_s }, { "kind"_L1, u"desktop"_s },
        { "platform"_L1, u"linux"_s }, { "os_name"_L1, QString() }, { "os_version"_L1, u"1.2.3"_s },
        { "product_name"_L1, u"p"_s }, { "qt_prefix"_L1, u"/usr"_s }, { "qt_version"_L1, u"6.4.2"_s } };
    if (!deviceId.isEmpty())
        device.insert("id"_L1, deviceId);
    return device;
}

std::optional<StandInAnswer> post(StandInConnection &connection, const QByteArray &path, const QJsonObject &body)
{
    return connection.send({ "POST", path, ClientHeaders, compact(body) });
}

// What the sign-in of the demo account got, which the input's placeholders stand for.
struct SignedIn
{
    QByteArray device;
    QByteArray session;
    QByteArray user;
};

std::optional<SignedIn> signIn(StandInConnection &connection)
{
    const std::optional<StandInAnswer> device = post(connection, "/api/devices", { { "device"_L1, descriptor() } });
    if (!device || device->status != 201)
        return std::nullopt;
    const QString deviceId = QJsonDocument::fromJson(device->body)["device"_L1]["id"_L1].toString();
    const QJsonObject credentials { { "mail"_L1, DevServer::Server::demoMail() },
        { "password"_L1, DevServer::Server::demoPassword() } };
    const std::optional<StandInAnswer> session = post(connection, "/api/sessions",
        { { "credentials"_L1, credentials }, { "device"_L1, descriptor(deviceId) },
            { "execution_id"_L1, u"1c7e4a3b-9f0d-4e2a-8b6c-5d4f3e2a1b0c"_s } });
    if (!session || session->status != 201)
        return std::nullopt;
    const QJsonValue reply = QJsonDocument::fromJson(session->body)["session"_L1];
    return SignedIn { deviceId.toLatin1(), reply["id"_L1].toString().toLatin1(),
        reply["user"_L1]["id"_L1].toString().toLatin1() };
}

// The request with each {last:name} replaced by the first member of that name in the answer, as JSON text
// without the quotes of a string; by nothing when there is none. Bytes, not text: a body may be binary.
QByteArray withMembersOf(const QByteArray &answer, QByteArray request)
{
    const QByteArray opening = "{last:";
    for (qsizetype at = request.indexOf(opening); at >= 0; at = request.indexOf(opening, at)) {
        const qsizetype close = request.indexOf('}', at);
        if (close < 0)
            break;
        const QString name = QString::fromUtf8(request.mid(at + opening.size(), close - at - opening.size()));
        const QRegularExpression member(
            u"\"%1\":\\s*(?:\"([^\"]*)\"|([^,}\\]\\s]+))"_s.arg(QRegularExpression::escape(name)));
        const QRegularExpressionMatch value = member.match(QString::fromUtf8(answer));
        const QByteArray replacement = (value.captured(1) + value.captured(2)).toUtf8();
        request.replace(at, close + 1 - at, replacement);
        at += replacement.size();
    }
    return request;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::setUpEnvironment();
    Fuzz::startApplication<QCoreApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The server's connections are deleted later: within this input, so that the next one starts clean and
    // libFuzzer sees no memory outlive an input.
    const auto flush = qScopeGuard([] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); });
    DevServer::Server server;
    server.addDemoData();
    const quint16 port = server.listen(0);
    if (port == 0)
        qFatal("The stand-in cannot listen on 127.0.0.1");
    StandInConnection connection(port);
    const std::optional<SignedIn> ids = signIn(connection);
    if (!ids)
        qFatal("The demo account cannot sign in");
    QByteArray previous;
    const QList<QByteArray> texts = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\x1e');
    for (QByteArray text : texts.first(std::min<qsizetype>(texts.size(), MaximumRequests))) {
        text.replace("{device}", ids->device).replace("{session}", ids->session).replace("{user}", ids->user);
        const StandInRequest request = StandInRequest::fromText(withMembersOf(previous, text));
        if (request.method == "WEBSOCKET") {
            Fuzz::sendPushFrames(port, request);
            continue;
        }
        const std::optional<StandInAnswer> answer = connection.send(request);
        if (!answer)
            break;
        previous = answer->body;
    }
    return 0;
}
