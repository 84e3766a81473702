/*
 * Writes an answer on a socket as HTTP/1.1: at once, in timed pieces, or as generated filler.
 * send() takes the first form that applies, in the order dropped, generated, trickled, spread
 * body, plain. The slow forms return immediately and go on from a timer that is a child of the
 * socket; its callback holds copies, so the WireAnswer need not outlive the call, and deleting the
 * socket ends the writing.
 */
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

constexpr qint64 pieceSize = 64 * 1024;
constexpr qint64 bufferedAtMost = 1024 * 1024;

} // namespace

void WireAnswer::send(QTcpSocket *socket) const
{
    if (dropped) {
        socket->abort();
        return;
    }
    QByteArray headers = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    headers += "Content-Type: application/json; charset=utf-8\r\n";
    if (generatedBytes != 0) {
        sendGenerated(socket, headers);
        return;
    }
    headers += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
    const QByteArray whole = head ? headers : headers + body;
    // As many pieces as bytes makes each piece one byte. Trickling wins over bodyOver when both
    // are set.
    if (trickle > 0ms) {
        sendInPieces(socket, whole, whole.size(), trickle);
        return;
    }
    if (head || bodyOver <= 0ms || body.isEmpty()) {
        socket->write(whole);
        return;
    }
    socket->write(headers);
    // The upper bound keeps pieces from being empty; it is at least 1 because an empty body has
    // returned above. The interval is a whole number of milliseconds: 100 ms in 3 pieces gives 33.
    const qsizetype pieces = std::clamp<qsizetype>(bodyPieces, 1, body.size());
    sendInPieces(socket, body, pieces, bodyOver / pieces);
}

void WireAnswer::sendInPieces(
    QTcpSocket *socket, const QByteArray &bytes, qsizetype pieces, std::chrono::milliseconds interval)
{
    auto *timer = new QTimer(socket);
    timer->setInterval(interval);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, bytes, pieces, piece = qsizetype(0)]() mutable {
        // Bounds taken from the total spread the remainder without losing a byte: 10 bytes in 3
        // pieces go as 0-3, 3-6 and 6-10.
        const qsizetype begin = bytes.size() * piece / pieces;
        const qsizetype end = bytes.size() * ++piece / pieces;
        socket->write(bytes.mid(begin, end - begin));
        if (piece == pieces) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

void WireAnswer::sendGenerated(QTcpSocket *socket, const QByteArray &statusLine) const
{
    socket->write(statusLine
        + (announced ? "Content-Length: " + QByteArray::number(generatedBytes) : QByteArray("Connection: close"))
        + "\r\n\r\n");
    // A piece a millisecond while the client keeps up: the socket's buffer stays small.
    auto *timer = new QTimer(socket);
    timer->setInterval(1ms);
    QObject::connect(timer, &QTimer::timeout, socket,
        [socket, timer, left = generatedBytes, closes = !announced, piece = QByteArray(pieceSize, 'x')]() mutable {
            // Too much is still unsent, so this tick writes nothing and a later one tries again.
            if (socket->bytesToWrite() > bufferedAtMost)
                return;
            const qint64 size = left < 0 ? pieceSize : std::min(left, pieceSize);
            socket->write(piece.constData(), size);
            // An endless body leaves here each time, so its timer runs until the socket is gone.
            if (left < 0 || (left -= size) > 0)
                return;
            timer->stop();
            timer->deleteLater();
            // Unlike abort(), this lets the bytes still buffered go out first.
            if (closes)
                socket->disconnectFromHost();
        });
    timer->start();
}

} // namespace DevServer
