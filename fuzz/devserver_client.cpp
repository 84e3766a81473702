/*
 * Turns a fuzzer's text into requests that keep HTTP's framing intact, and exchanges them with a
 * server on the loopback address. fromText() filters and escapes the parts, send() writes them and
 * collects the reply, and sendPushFrames() does the same over a WebSocket. Waiting runs the event
 * loop instead of blocking, so that a server living on the same thread can work on its answer
 * meanwhile.
 */
#include "fuzz/devserver_client.h"

#include <functional>

#include <QCoreApplication>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

using namespace Qt::StringLiterals;

namespace Fuzz {

namespace {

// Far longer than any answer takes.
constexpr int AnswerTimeoutMs = 5000;

bool isTokenCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
        || QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isValueCharacter(char c)
{
    // Carriage returns and line feeds are dropped, so a value cannot begin another header. Where
    // char is signed, bytes above 0x7F are negative and go too.
    return c == '\t' || (c >= ' ' && c != '\x7f');
}

QByteArray filtered(QByteArrayView bytes, bool (*keep)(char))
{
    QByteArray result;
    for (const char c : bytes) {
        if (keep(c))
            result += c;
    }
    return result;
}

// Handles events until done holds.
void waitFor(const std::function<bool()> &done)
{
    // Owned here rather than a single shot, which would outlive the input.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(
        &watchdog, &QTimer::timeout, [] { qFatal("The stand-in did not answer within %d ms", AnswerTimeoutMs); });
    // The timer also wakes the loop below, which would otherwise sleep for good when no event
    // comes.
    watchdog.start(AnswerTimeoutMs);
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The answer once it is whole.
std::optional<StandInAnswer> parsed(const QByteArray &received, bool headOnly)
{
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    const QByteArray head = received.left(headEnd).toLower();
    // The leading line break ties the match to the start of a header, so "x-content-length:" is
    // not taken for it. Without the header the length counts as 0 and the answer is whole once its
    // head is.
    const QByteArray field = "\r\ncontent-length:";
    const qsizetype fieldStart = head.indexOf(field);
    const qsizetype valueStart = fieldStart + field.size();
    const qsizetype length
        = fieldStart < 0 ? 0 : head.mid(valueStart, head.indexOf('\r', valueStart) - valueStart).trimmed().toLongLong();
    const QByteArray body = received.mid(headEnd + 4);
    if (!headOnly && body.size() < length)
        return std::nullopt;
    // "HTTP/1.1 " takes nine characters, and the three digits of the status follow.
    return StandInAnswer { received.mid(9, 3).toInt(), body };
}

} // namespace

StandInRequest StandInRequest::fromText(const QByteArray &text)
{
    StandInRequest request;
    const qsizetype headEnd = text.indexOf("\n\n");
    request.body = headEnd < 0 ? QByteArray() : text.mid(headEnd + 2);
    QList<QByteArray> lines = text.left(headEnd < 0 ? text.size() : headEnd).split('\n');
    // split() yields at least one element even for empty text, so there is a line to take. A line
    // without a space is all method, and its target becomes "/".
    const QByteArray requestLine = lines.takeFirst();
    const qsizetype space = requestLine.indexOf(' ');
    request.method = filtered(requestLine.left(space < 0 ? requestLine.size() : space), &isTokenCharacter);
    if (request.method.isEmpty())
        request.method = "GET";
    QByteArray target = space < 0 ? QByteArray() : requestLine.mid(space + 1).trimmed();
    if (!target.startsWith('/'))
        target.prepend('/');
    // The percent sign is among the characters kept, so escapes already in the text are not
    // escaped twice; "/a b" becomes "/a%20b".
    request.target = target.toPercentEncoding("/?=&%:@!$'()*+,;~");
    for (const QByteArray &line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = filtered(line.left(colon), &isTokenCharacter);
        // The framing is the client's; an upgrade would hand the connection to the push channel.
        if (colon < 0 || name.isEmpty()
            || QList<QByteArray> { "host", "content-length", "transfer-encoding", "upgrade", "connection" }.contains(
                name.toLower()))
            continue;
        request.headers.append(name + ':' + filtered(line.mid(colon + 1), &isValueCharacter));
    }
    return request;
}

StandInConnection::StandInConnection(quint16 port)
    : m_host("127.0.0.1:" + QByteArray::number(port))
{
    // Only starts connecting; the socket buffers what send() writes before the connection stands.
    m_socket.connectToHost(u"127.0.0.1"_s, port);
}

std::optional<StandInAnswer> StandInConnection::send(const StandInRequest &request)
{
    QByteArray bytes = request.method + ' ' + request.target + " HTTP/1.1\r\nHost: " + m_host + "\r\n";
    for (const QByteArray &header : request.headers)
        bytes += header + "\r\n";
    m_socket.write(bytes + "Content-Length: " + QByteArray::number(request.body.size()) + "\r\n\r\n" + request.body);
    // A HEAD answer announces its body without sending it.
    const bool headOnly = request.method == "HEAD";
    QByteArray received;
    std::optional<StandInAnswer> answer;
    waitFor([&] {
        // Reading and parsing come before the state is looked at, so an answer that arrives
        // together with the close still counts.
        received += m_socket.readAll();
        answer = parsed(received, headOnly);
        return answer || m_socket.state() == QAbstractSocket::UnconnectedState;
    });
    return answer;
}

void sendPushFrames(quint16 port, const StandInRequest &request)
{
    QWebSocket socket;
    int answered = 0;
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [&answered] { ++answered; });
    socket.open(QUrl(u"ws://127.0.0.1:%1"_s.arg(port) + QString::fromLatin1(request.target)));
    const auto connected = [&socket] { return socket.state() == QAbstractSocket::ConnectedState; };
    const auto closed = [&socket] { return socket.state() == QAbstractSocket::UnconnectedState; };
    waitFor([&] { return connected() || closed(); });
    // An empty body still gives one frame, an empty one.
    for (const QByteArray &frame : request.body.split('\n')) {
        if (!connected())
            break;
        // Compared with the count before sending, so that replies to earlier frames do not end the
        // wait for this one.
        const int before = answered;
        socket.sendTextMessage(QString::fromUtf8(frame));
        waitFor([&] { return answered > before || closed(); });
    }
    socket.abort();
}

} // namespace Fuzz
