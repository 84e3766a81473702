#include "devserver/wire_answer.h"

#include <algorithm>

#include <QTcpSocket>
#include <QTimer>

using namespace std::chrono_literals;

namespace DevServer {

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 422:
        return "Unprocessable Entity";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

void WireAnswer::send(QTcpSocket *socket) const
{
    if (dropped) {
        socket->abort();
        return;
    }
    QByteArray headers = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    headers += "Content-Type: application/json; charset=utf-8\r\n";
    headers += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
    if (head || bodyOver <= 0ms || body.isEmpty()) {
        socket->write(head ? headers : headers + body);
        return;
    }
    socket->write(headers);
    const qsizetype pieces = std::clamp<qsizetype>(bodyPieces, 1, body.size());
    auto *timer = new QTimer(socket);
    timer->setInterval(bodyOver / pieces);
    QObject::connect(
        timer, &QTimer::timeout, socket, [socket, timer, body = body, pieces, piece = qsizetype(0)]() mutable {
            const qsizetype begin = body.size() * piece / pieces;
            const qsizetype end = body.size() * ++piece / pieces;
            socket->write(body.mid(begin, end - begin));
            if (piece == pieces) {
                timer->stop();
                timer->deleteLater();
            }
        });
    timer->start();
}

} // namespace DevServer
