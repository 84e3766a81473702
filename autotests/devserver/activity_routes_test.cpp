// The stand-in's routes of the polls, the trainings, the exam takes and the tickets refuse what the real
// client never sends, so that the client's tests catch it.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "devserver/catalogue.h"
#include "devserver/exam_takes.h"
#include "devserver/instances.h"
#include "devserver/polls.h"
#include "devserver/records_file.h"
#include "devserver/tickets.h"
#include "devserver/trainings.h"
#include "support/json_text.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using TestSupport::compactJson;

// Lets a whole request be a column of the test data, which QTest stores by meta type. It stands at
// global scope because it specialises a template of Qt.
Q_DECLARE_METATYPE(DevServer::RecordedRequest)

namespace {

const QString userId = u"user-1"_s;
const QString selectionId = u"5b0c7a8e-3f41-4a8e-9c1d-2e6f0a4b7d11"_s;
// Written in lower case and without braces. The plans accepted in keepsOnePlanAndAnswersOnce are
// built on this id, so it has to name a test that a training may contain.
const QString textBankTestId = u"dc415e32-d8e9-4857-99dd-39c1aace9b0e"_s;

// One part of a form. The extra headers are put directly behind the closing quote of the name, so
// they start with "; filename=" and bring their own line break before a Content-Type.
struct Part
{
    QByteArray name;
    QByteArray body;
    QByteArray extraHeaders = {};
};

// Each request carries both headers, GET requests included. Only ticket() replaces the content
// type, since its body is a form.
DevServer::RecordedRequest request(const QByteArray &method, const QString &path, const QByteArray &body = {},
    const QByteArray &contentType = "application/json; charset=utf-8")
{
    DevServer::RecordedRequest recorded;
    recorded.method = method;
    recorded.path = path;
    recorded.body = body;
    recorded.headers.insert("content-type", contentType);
    recorded.headers.insert("x-app-version", "26.9.814");
    return recorded;
}

// The body of a plan that is accepted as it stands when the test ids are. The time is a QJsonValue
// rather than a number so that a row can pass a text in its place; the default is 30 minutes.
QJsonObject training(const QJsonArray &availableTestIds, const QJsonValue &allottedTimeMs = 1800000)
{
    return { { "selection_id"_L1, selectionId }, { "allotted_time_ms"_L1, allottedTimeMs },
        { "available_test_ids"_L1, availableTestIds }, { "required_test_variant_ids"_L1, QJsonArray() },
        { "excluded_test_variant_ids"_L1, QJsonArray() } };
}

// Joins the parts with the boundary b, which ticket() has to name in its content type. The
// subject, for example, becomes the line --b, its Content-Disposition line, an empty line and the
// text. A body may contain line breaks, as the PNG signature does, but no line that starts with
// --b.
QByteArray multipart(const QList<Part> &parts)
{
    QByteArray body;
    for (const Part &part : parts)
        body += "--b\r\nContent-Disposition: form-data; name=\"" + part.name + '"' + part.extraHeaders + "\r\n\r\n"
            + part.body + "\r\n";
    return body + "--b--\r\n";
}

// The fields in the order that is accepted; a row that swaps the first two expects a refusal.
// Callers append further parts behind them, as an attachment has to be the last part.
QList<Part> ticketFields(const QByteArray &subject = "Subject")
{
    return { { "ticket[notify_user_on_new_message]", "true" }, { "ticket[send_message_copy_to_user]", "false" },
        { "ticket[subject]", subject }, { "ticket[ticket_messages][0][message]", "Message" } };
}

DevServer::RecordedRequest ticket(const QList<Part> &parts)
{
    return request("POST", u"/api/tickets"_s, multipart(parts), "multipart/form-data; boundary=\"b\"");
}

} // namespace

class ActivityRoutesTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every row, so each one meets the same demo data, with no poll answered and no
    // ticket kept.
    void init()
    {
        TestSupport::failOnUnexpectedWarnings();
        m_catalogue.addDemoData(userId, u"Demo Pilot"_s);
        m_polls.addDemoData();
    }

    // QTest uses one object of this class for all its test functions, so whatever a test stored
    // has to be emptied here. The instances and the exam takes are not reset;
    // recordsWhatWasApplied expects no instances, so a test that creates one must also remove it.
    void cleanup()
    {
        m_catalogue = {};
        m_polls = {};
        m_trainings.clear();
        m_tickets = {};
    }

    // The rows are built from constants and helpers alone, because QTest calls this function
    // before init() has filled the members. Each row has to earn a violation text, not just an
    // error status.
    void refusesWhatTheClientNeverSends_data()
    {
        QTest::addColumn<DevServer::RecordedRequest>("refused");
        const QByteArray pollPath = "/api/polls/poll-heard-of/answer";
        QTest::newRow("polls posted") << request("POST", u"/api/polls"_s);
        QTest::newRow("polls with a body") << request("GET", u"/api/polls"_s, "{}");
        // The poll's id already stands in the path, so naming it in the body as well is one member
        // too many.
        QTest::newRow("answer with more") << request("POST", QString::fromLatin1(pollPath),
            compactJson({ { "answer"_L1, u"A friend"_s }, { "poll_id"_L1, u"poll-heard-of"_s } }));
        QTest::newRow("answer not a text")
            << request("POST", QString::fromLatin1(pollPath), compactJson({ { "answer"_L1, 2 } }));
        const QString otherTestId = u"0a000000-0000-4000-8000-000000000002"_s;
        // The other id starts with 0 and the text bank's with d, so this order is descending.
        QTest::newRow("test ids unsorted") << request(
            "POST", u"/api/trainings"_s, compactJson({ { "training"_L1, training({ textBankTestId, otherTestId }) } }));
        // Equal neighbours are in order but not strictly ascending, so a check for order alone
        // would let them pass.
        QTest::newRow("test ids twice") << request("POST", u"/api/trainings"_s,
            compactJson({ { "training"_L1, training({ textBankTestId, textBankTestId }) } }));
        // Braces are what QUuid::toString() adds unless told otherwise, an easy slip for a client.
        QTest::newRow("test id in braces") << request("POST", u"/api/trainings"_s,
            compactJson({ { "training"_L1, training({ u"{%1}"_s.arg(textBankTestId) }) } }));
        QTest::newRow("allotted time as text") << request("POST", u"/api/trainings"_s,
            compactJson({ { "training"_L1, training({ textBankTestId }, u"1800000"_s) } }));
        // An empty list is accepted for this member, as the other trainings here show, but leaving
        // the member out is not.
        QJsonObject withoutExcluded = training({ textBankTestId });
        withoutExcluded.remove("excluded_test_variant_ids"_L1);
        QTest::newRow("training without a member")
            << request("POST", u"/api/trainings"_s, compactJson({ { "training"_L1, withoutExcluded } }));
        // No plan t1 is created for this row, yet a violation is expected, so the form of the
        // request has to be judged whether or not the plan exists.
        QTest::newRow("abandon with a body") << request("POST", u"/api/trainings/t1/abandon"_s, "{}");
        QTest::newRow("training put") << request("PUT", u"/api/trainings/t1"_s);
        QTest::newRow("exam take with more") << request("POST", u"/api/exam_takes"_s,
            compactJson({ { "exam_take"_L1, QJsonObject { { "exam_id"_L1, u"e"_s }, { "user_id"_L1, userId } } } }));
        QTest::newRow("next test with a body") << request("GET", u"/api/exam_takes/e"_s, "{}");
        QTest::newRow("ticket not multipart")
            << request("POST", u"/api/tickets"_s, compactJson({ { "ticket"_L1, QJsonObject() } }));
        QList<Part> swapped = ticketFields();
        swapped.swapItemsAt(0, 1);
        QTest::newRow("ticket fields out of order") << ticket(swapped);
        QList<Part> yes = ticketFields();
        yes[0].body = "yes";
        QTest::newRow("ticket flag neither true nor false") << ticket(yes);
        QList<Part> metadata = ticketFields();
        // Sends the instance's id as the only metadata.
        metadata.append(Part { "ticket[ticket_messages][0][metadata][instance][id]", "i1" });
        QTest::newRow("ticket metadata incomplete") << ticket(metadata);
        QList<Part> jpeg = ticketFields();
        // The headers promise a PNG, but the bytes lack the signature with which the accepted
        // attachment begins, so the content itself has to be looked at.
        jpeg.append(Part { "ticket[ticket_messages][0][attachment]", "\xff\xd8\xff",
            "; filename=\"Screenshot.png\"\r\nContent-Type: image/png" });
        QTest::newRow("attachment not a PNG") << ticket(jpeg);
        QList<Part> after = ticketFields();
        // The attachment consists of the PNG signature alone and would pass as such; the part
        // behind it causes the refusal.
        after.append(Part { "ticket[ticket_messages][0][attachment]", "\x89PNG\r\n\x1a\n",
            "; filename=\"Screenshot.png\"\r\nContent-Type: image/png" });
        after.append(Part { "ticket[extra]", "x" });
        QTest::newRow("part after the attachment") << ticket(after);
    }

    void refusesWhatTheClientNeverSends()
    {
        QFETCH(DevServer::RecordedRequest, refused);
        // Keeps two failures apart: an empty text means that the request was taken without a
        // violation, "no answer" that the route did not handle it. It is generic so that it serves
        // the replies of all the routes.
        const auto violation = [](const auto &reply) { return reply ? reply->violation : u"no answer"_s; };
        QString text;
        // Picks the route by the start of the path. Any other path goes to the tickets, so rows
        // for a new route need a branch of their own.
        if (refused.path.startsWith("/api/polls"_L1))
            text = violation(m_polls.answer(refused, userId));
        else if (refused.path.startsWith("/api/trainings"_L1))
            text = violation(m_trainings.answer(refused, userId));
        else if (refused.path.startsWith("/api/exam_takes"_L1))
            text = violation(m_examTakes.answer(refused, userId));
        else
            text = violation(m_tickets.answer(refused, userId));
        QVERIFY2(!text.isEmpty(), "accepted");
        QVERIFY(text != "no answer"_L1);
        // A refused ticket must leave nothing behind. For the rows of the other routes this holds
        // anyway.
        QVERIFY(m_tickets.tickets().isEmpty());
    }

    // Well formed, a ticket with a PNG is kept; without a subject it is refused as the server refuses a field.
    void keepsAWellFormedTicket()
    {
        QList<Part> parts = ticketFields();
        parts.append(Part { "ticket[ticket_messages][0][attachment]", "\x89PNG\r\n\x1a\nrest",
            "; filename=\"Screenshot.png\"\r\nContent-Type: image/png" });
        QCOMPARE(m_tickets.answer(ticket(parts), userId)->status, 201);
        QCOMPARE(m_tickets.tickets().size(), 1);
        // The attachment was appended last and the order of the parts is kept, so constLast()
        // finds it.
        QCOMPARE(m_tickets.tickets().constFirst().parts.constLast().fileName, u"Screenshot.png"_s);
        // The body comes back byte for byte, with the line break inside the signature intact.
        QCOMPARE(m_tickets.tickets().constFirst().parts.constLast().body, "\x89PNG\r\n\x1a\nrest");

        const auto blank = m_tickets.answer(ticket(ticketFields(" ")), userId);
        QCOMPARE(blank->status, 422);
        // A blank subject is something a user can enter, so it earns a normal 422 with an error
        // for the field and no violation text.
        QVERIFY(blank->violation.isEmpty());
        QCOMPARE(QJsonDocument::fromJson(blank->body)["errors"_L1]["subject"_L1][0].toString(), u"can't be blank"_s);
        QCOMPARE(m_tickets.tickets().size(), 1);
    }

    // One plan at a time: a new one ends the plan in progress; an answered poll is not offered again.
    void keepsOnePlanAndAnswersOnce()
    {
        const DevServer::RecordedRequest create
            = request("POST", u"/api/trainings"_s, compactJson({ { "training"_L1, training({ textBankTestId }) } }));
        QCOMPARE(m_trainings.answer(create, userId)->status, 201);
        QCOMPARE(m_trainings.answer(create, userId)->status, 201);
        const QStringList ids = m_trainings.trainingIds(userId);
        QCOMPARE(ids.size(), 2);
        // The ids come in the order of creation, so the first plan is the one that was ended. The
        // second must hold an explicit null: for a missing member value() returns undefined, and
        // isNull() would be false.
        QVERIFY(m_trainings.training(ids.at(0)).value("abandoned_at"_L1).isString());
        QVERIFY(m_trainings.training(ids.at(1)).value("abandoned_at"_L1).isNull());
        const QJsonObject active = QJsonDocument::fromJson(
            m_trainings.answer(request("GET", u"/api/trainings/active"_s), userId)->body)["training"_L1]
                                       .toObject();
        QCOMPARE(active.value("id"_L1).toString(), ids.at(1));
        // The active plan belongs to one user, so anyone else finds none.
        QCOMPARE(m_trainings.answer(request("GET", u"/api/trainings/active"_s), u"someone else"_s)->status, 404);

        const DevServer::RecordedRequest answer
            = request("POST", u"/api/polls/poll-heard-of/answer"_s, compactJson({ { "answer"_L1, u"A friend"_s } }));
        QCOMPARE(m_polls.answer(answer, userId)->status, 201);
        QCOMPARE(m_polls.answer(answer, userId)->status, 422);
        const QJsonArray offered
            = QJsonDocument::fromJson(m_polls.answer(request("GET", u"/api/polls"_s), userId)->body)["polls"_L1]
                  .toArray();
        QCOMPARE(offered.size(), 1);
        QCOMPARE(offered.first()["id"_L1].toString(), u"poll-selection-date"_s);
    }

    // Each accepted ticket and poll answer is a record with what identifies it: a ticket sent twice stands
    // twice, a poll answered twice once, since the server refuses the second answer.
    void recordsWhatWasApplied()
    {
        QCOMPARE(m_tickets.answer(ticket(ticketFields("Frozen")), userId)->status, 201);
        QCOMPARE(m_tickets.answer(ticket(ticketFields("Frozen")), userId)->status, 201);
        const DevServer::RecordedRequest answer
            = request("POST", u"/api/polls/poll-heard-of/answer"_s, compactJson({ { "answer"_L1, u"A friend"_s } }));
        QCOMPARE(m_polls.answer(answer, userId)->status, 201);
        QCOMPARE(m_polls.answer(answer, userId)->status, 422);

        // The counts of the faults are handed in by the caller and come back under "faults", while
        // the rest is read from the three objects.
        const QJsonObject records
            = DevServer::RecordsFile::records(m_instances, m_tickets, m_polls, { { u"slow_body"_s, 2 } });
        const QJsonArray tickets = records.value("tickets"_L1).toArray();
        QCOMPARE(tickets.size(), 2);
        for (const QJsonValue &kept : tickets) {
            QCOMPARE(kept["subject"_L1].toString(), u"Frozen"_s);
            QCOMPARE(kept["message"_L1].toString(), u"Message"_s);
            QCOMPARE(kept["user_id"_L1].toString(), userId);
        }
        QVERIFY(!tickets.at(0)["id"_L1].toString().isEmpty());
        // The two tickets have the same content, so only the id tells them apart.
        QVERIFY(tickets.at(0)["id"_L1] != tickets.at(1)["id"_L1]);
        // Compares the whole array, so a second record or an additional member would fail. The
        // order in which the members are written here does not matter, as QJsonObject compares by
        // key.
        QCOMPARE(records.value("poll_answers"_L1).toArray(),
            QJsonArray({ QJsonObject {
                { "poll_id"_L1, u"poll-heard-of"_s }, { "user_id"_L1, userId }, { "answer"_L1, u"A friend"_s } } }));
        QCOMPARE(records.value("instances"_L1).toArray(), QJsonArray());
        QCOMPARE(records.value("faults"_L1).toObject(), QJsonObject({ { "slow_body"_L1, 2 } }));
    }

private:
    DevServer::Catalogue m_catalogue;
    // Members are initialised in the order of their declaration, so the catalogue must stay above
    // the instances, and both above the trainings and the exam takes that are built from them.
    DevServer::Instances m_instances { m_catalogue };
    DevServer::Polls m_polls;
    DevServer::Trainings m_trainings { m_catalogue, m_instances };
    DevServer::ExamTakes m_examTakes { m_catalogue, m_instances };
    DevServer::Tickets m_tickets;
};

QTEST_GUILESS_MAIN(ActivityRoutesTest)
#include "activity_routes_test.moc"
