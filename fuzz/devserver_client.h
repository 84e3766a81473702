#pragma once

#include <optional>

#include <QByteArray>
#include <QList>
#include <QTcpSocket>

namespace Fuzz {

// A request to the stand-in in the devserver target's text form: the request line (method and target),
// header lines, an empty line, the body. Bytes that HTTP forbids in a method, a target or a header are left
// out, and the framing (Host, Content-Length) is the client's, so that every request is one that the server
// parses.
struct StandInRequest
{
    static StandInRequest fromText(const QByteArray &text);

    QByteArray method;
    // Path and query, percent-encoded.
    QByteArray target;
    QList<QByteArray> headers;
    QByteArray body;
};

struct StandInAnswer
{
    int status = 0;
    QByteArray body;
};

// One keep-alive HTTP/1.1 connection to the stand-in on 127.0.0.1. Waiting for an answer that does not come
// is fatal: the stand-in has no scripted delays.
class StandInConnection final
{
public:
    explicit StandInConnection(quint16 port);
    Q_DISABLE_COPY_MOVE(StandInConnection)

    // Sends the request and waits for its answer; none once the server has closed the connection.
    std::optional<StandInAnswer> send(const StandInRequest &request);

private:
    QByteArray m_host;
    QTcpSocket m_socket;
};

// Opens the push channel at the target, then sends each line of the body as a text frame and waits for what
// answers it, a reply or the channel's close.
void sendPushFrames(quint16 port, const StandInRequest &request);

} // namespace Fuzz
