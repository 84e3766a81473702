/*
 * Turns a POST to /api/tickets into a stored ticket, or into a refusal that says why. The body
 * passes through stages: the boundary is read from the content type, the body is cut into parts,
 * the parts are matched against the one layout accepted here, and blank texts are rejected. A
 * ticket joins the kept list only after all of these pass, so the list holds no half-checked
 * entry. Subject and message are looked up by part name in the stored parts and not kept
 * separately.
 */
#include "devserver/tickets.h"

#include <algorithm>

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUuid>

#include "devserver/reply_bodies.h"

using namespace Qt::StringLiterals;

namespace DevServer {

namespace {

const QString messagePrefix = u"ticket[ticket_messages][0]"_s;
const QString metadataPrefix = u"ticket[ticket_messages][0][metadata][instance]["_s;
const QString attachmentName = u"ticket[ticket_messages][0][attachment]"_s;

// What a ticket about a running test tells of it, in the order of the form.
const QStringList &metadataKeys()
{
    // Sorted once, on first use, so the literal may list the keys in whatever order reads well;
    // formProblem compares against the sorted result, which starts with allotted_time_ms.
    static const QStringList keys = [] {
        QStringList sorted { u"id"_s, u"test_id"_s, u"test_name"_s, u"variant"_s, u"seed"_s, u"allotted_time_ms"_s,
            u"remaining_time_ms"_s, u"can_finish"_s, u"current_index"_s, u"maximum_question_count"_s,
            u"current_question_name"_s, u"current_question_score"_s, u"current_question_max_score"_s,
            u"can_go_previous"_s, u"can_go_next"_s, u"score"_s, u"max_score"_s };
        std::ranges::sort(sorted);
        return sorted;
    }();
    return keys;
}

// Accepts the boundary quoted or bare and stops at a quote or semicolon: `multipart/form-data;
// boundary="abc"` gives `abc`. Without a match the result is empty, which partsOf refuses.
QByteArray boundaryOf(const QByteArray &contentType)
{
    static const QRegularExpression boundary(u"boundary=\"?([^\";]+)\"?"_s);
    return boundary.match(QString::fromLatin1(contentType)).captured(1).toLatin1();
}

// The parts of a multipart body; none when it is not well formed.
std::optional<QList<Tickets::Part>> partsOf(const QByteArray &body, const QByteArray &boundary)
{
    // The name must follow the start or a semicolon, otherwise the `name=` inside `filename=`
    // would match too.
    static const QRegularExpression name(u"(?:^|;)\\s*name=\"([^\"]*)\""_s);
    static const QRegularExpression fileName(u";\\s*filename=\"([^\"]*)\""_s);
    if (boundary.isEmpty())
        return std::nullopt;
    const QByteArray delimiter = "--" + boundary;
    if (!body.startsWith(delimiter))
        return std::nullopt;
    QList<Tickets::Part> parts;
    qsizetype position = delimiter.size();
    // Here position is always just past a delimiter: `--` closes the form, a line break opens
    // another part. A truncated body yields neither and is refused. A form closed at once gives an
    // empty list, which formProblem then rejects for its missing fields.
    while (body.mid(position, 2) != "--") {
        if (body.mid(position, 2) != "\r\n")
            return std::nullopt;
        const qsizetype headersEnd = body.indexOf("\r\n\r\n", position + 2);
        const qsizetype next = body.indexOf("\r\n" + delimiter, headersEnd);
        if (headersEnd < 0 || next < 0)
            return std::nullopt;
        Tickets::Part part;
        // Splitting at the line feed leaves a carriage return on the lines, which trimmed()
        // removes below.
        const QList<QByteArray> headers = body.mid(position + 2, headersEnd - position - 2).split('\n');
        for (const QByteArray &header : headers) {
            const qsizetype colon = header.indexOf(':');
            const QByteArray field = header.left(colon).trimmed().toLower();
            const QByteArray value = header.mid(colon + 1).trimmed();
            if (field == "content-disposition") {
                if (!value.startsWith("form-data"))
                    return std::nullopt;
                part.name = name.match(QString::fromUtf8(value)).captured(1);
                part.fileName = fileName.match(QString::fromUtf8(value)).captured(1);
            } else if (field == "content-type") {
                part.contentType = value;
            }
        }
        // The blank line takes 4 bytes, and the line break before the next delimiter belongs to
        // the delimiter, not to the content.
        part.body = body.mid(headersEnd + 4, next - headersEnd - 4);
        parts.append(part);
        // With boundary `abc` the delimiter is 5 bytes, so a next of 100 moves position to 107.
        position = next + 2 + delimiter.size();
    }
    return parts;
}

// Why the parts are not a form the client sends; empty when they are.
QString formProblem(const QList<Tickets::Part> &parts)
{
    static const QStringList fields { u"ticket[notify_user_on_new_message]"_s, u"ticket[send_message_copy_to_user]"_s,
        u"ticket[subject]"_s, messagePrefix + u"[message]"_s };
    // Must come first: it keeps the index in range for the two loops below.
    if (parts.size() < fields.size())
        return u"a ticket without its four fields"_s;
    for (qsizetype index = 0; index < fields.size(); ++index) {
        if (parts.at(index).name != fields.at(index))
            return u"the field %1 where %2 belongs"_s.arg(parts.at(index).name, fields.at(index));
    }
    for (qsizetype index = 0; index < 2; ++index) {
        if (parts.at(index).body != "true" && parts.at(index).body != "false")
            return u"%1 is neither true nor false"_s.arg(parts.at(index).name);
    }
    QStringList metadata;
    qsizetype index = fields.size();
    // Metadata is optional and must directly follow the four fields; the run ends at the first
    // part with another name.
    for (; index < parts.size() && parts.at(index).name.startsWith(metadataPrefix); ++index) {
        const QString &partName = parts.at(index).name;
        if (!partName.endsWith(u']'))
            return u"a metadata part named %1"_s.arg(partName);
        // Keeps just the key: `ticket[ticket_messages][0][metadata][instance][seed]` becomes
        // `seed`.
        metadata.append(partName.mid(metadataPrefix.size()).chopped(1));
    }
    // All or nothing: comparing whole lists also catches a missing, repeated, extra or misplaced
    // key.
    if (!metadata.isEmpty() && metadata != metadataKeys())
        return u"metadata of a test instance without exactly its keys in order"_s;
    if (index < parts.size()) {
        const Tickets::Part &attachment = parts.at(index);
        if (attachment.name != attachmentName)
            return u"an unexpected part %1"_s.arg(attachment.name);
        // Type, file name and leading signature bytes must all agree; the image itself is not
        // decoded.
        if (attachment.contentType != "image/png" || !attachment.fileName.endsWith(".png"_L1)
            || !attachment.body.startsWith("\x89PNG\r\n\x1a\n"))
            return u"an attachment that is not a PNG file"_s;
        ++index;
    }
    if (index < parts.size())
        return u"a part after the attachment"_s;
    return {};
}

} // namespace

QByteArray Tickets::Ticket::value(const QString &name) const
{
    const auto part = std::ranges::find_if(parts, [&name](const Part &candidate) { return candidate.name == name; });
    return part == parts.cend() ? QByteArray() : part->body;
}

QString Tickets::Ticket::subject() const
{
    return QString::fromUtf8(value(u"ticket[subject]"_s));
}

QString Tickets::Ticket::message() const
{
    return QString::fromUtf8(value(messagePrefix + u"[message]"_s));
}

QList<Tickets::Ticket> Tickets::tickets() const
{
    return m_tickets;
}

// The path decides whether the request belongs here, so another method on this path is a violation
// and not passed on as an unknown route.
std::optional<Tickets::Reply> Tickets::answer(const RecordedRequest &request, const QString &userId)
{
    if (request.path != "/api/tickets"_L1)
        return std::nullopt;
    if (request.method != "POST")
        return violation(u"unexpected request"_s);
    return create(request, userId);
}

Tickets::Reply Tickets::create(const RecordedRequest &request, const QString &userId)
{
    const std::optional<QList<Part>> parts = partsOf(request.body, boundaryOf(request.header("content-type")));
    if (!parts)
        return violation(u"a body that is not a multipart form"_s);
    if (const QString problem = formProblem(*parts); !problem.isEmpty())
        return violation(problem);
    const Ticket ticket { QUuid::createUuid().toString(QUuid::WithoutBraces), userId, *parts };
    // A well-formed form with blank text gets a 422 field error, not a violation. Trimming makes a
    // subject of spaces count as blank, while the stored text keeps its spaces.
    if (ticket.subject().trimmed().isEmpty())
        return { 422, fieldErrorBody(u"subject"_s, u"can't be blank"_s), {} };
    if (ticket.message().trimmed().isEmpty())
        return { 422, fieldErrorBody(u"message"_s, u"can't be blank"_s), {} };
    m_tickets.append(ticket);
    const QJsonObject created { { "id"_L1, ticket.id }, { "subject"_L1, ticket.subject() } };
    return { 201, jsonBody({ { "ticket"_L1, created } }), {} };
}

} // namespace DevServer
