#pragma once

#include <chrono>

#include <QByteArray>

class QTcpSocket;

namespace DevServer {

// One HTTP answer of the stand-in as it goes on the wire, always with a JSON content type.
struct WireAnswer
{
    // Writes it on the socket; a slow body goes from a timer of the socket, so that the server's thread
    // goes on serving the other connections meanwhile.
    void send(QTcpSocket *socket) const;

    int status = 200;
    QByteArray body;
    // A HEAD answer announces its body without sending it.
    bool head = false;
    // The connection is closed instead, without a byte.
    bool dropped = false;
    // The headers go at once, the body in `bodyPieces` pieces, one every `bodyOver / bodyPieces`; zero sends
    // the body with the headers.
    std::chrono::milliseconds bodyOver { 0 };
    int bodyPieces = 1;
    // Every byte of the answer, headers included, goes alone, one every `trickle`; zero for none.
    std::chrono::milliseconds trickle { 0 };
    // Filler in place of `body`, written from a timer as the client takes it, so that a body of any size
    // never sits whole in memory: zero for none, -1 without end. Without `announced`, no Content-Length
    // goes and the connection closes at the end of the body.
    qint64 generatedBytes = 0;
    bool announced = true;

private:
    void sendGenerated(QTcpSocket *socket, const QByteArray &statusLine) const;
    // Writes bytes in `pieces` pieces, one every `interval`, from a timer of the socket.
    static void sendInPieces(
        QTcpSocket *socket, const QByteArray &bytes, qsizetype pieces, std::chrono::milliseconds interval);
};

} // namespace DevServer
