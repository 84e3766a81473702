/*
 * Turns the server's state into one JSON object and keeps a file in step with it. records() builds
 * the object from scratch, and update() compares it with the one written last, so that the disk is
 * touched only after a change.
 */
#include "devserver/records_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include "devserver/instances.h"
#include "devserver/polls.h"
#include "devserver/tickets.h"

using namespace Qt::StringLiterals;

namespace DevServer {

RecordsFile::RecordsFile(QString path)
    : m_path(std::move(path))
{ }

QJsonObject RecordsFile::records(
    const Instances &instances, const Tickets &tickets, const Polls &polls, const QMap<QString, int> &faults)
{
    QJsonArray instanceRecords;
    for (const Instances::Record &record : instances.records()) {
        instanceRecords.append(QJsonObject { { "id"_L1, record.json.value("id"_L1) }, { "user_id"_L1, record.userId },
            { "test_variant_id"_L1, record.json.value("test_variant_id"_L1) },
            { "seed"_L1, record.json.value("seed"_L1) }, { "result_count"_L1, record.resultCount },
            { "made_offline"_L1, record.madeOffline } });
    }
    QJsonArray ticketRecords;
    for (const Tickets::Ticket &ticket : tickets.tickets()) {
        ticketRecords.append(QJsonObject { { "id"_L1, ticket.id }, { "user_id"_L1, ticket.userId },
            { "subject"_L1, ticket.subject() }, { "message"_L1, ticket.message() } });
    }
    QJsonArray answerRecords;
    for (const Polls::Answer &answer : polls.answers()) {
        answerRecords.append(QJsonObject {
            { "poll_id"_L1, answer.pollId }, { "user_id"_L1, answer.userId }, { "answer"_L1, answer.answer } });
    }
    QJsonObject faultCounts;
    // The faults are a JSON object from kind to count; a kind that was not drawn has no member.
    for (auto count = faults.cbegin(); count != faults.cend(); ++count)
        faultCounts.insert(count.key(), count.value());
    return { { "instances"_L1, instanceRecords }, { "tickets"_L1, ticketRecords }, { "poll_answers"_L1, answerRecords },
        { "faults"_L1, faultCounts } };
}

bool RecordsFile::update(const QJsonObject &records)
{
    // m_written starts empty while records() gives four members, so the first update writes even
    // when nothing was applied yet.
    if (records == m_written)
        return true;
    // QSaveFile writes to a temporary file that takes the real name on commit, so a failure leaves
    // the old file in place.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(records).toJson()) < 0 || !file.commit())
        return false;
    // Set only after the commit, so a failed write is tried again on the next update.
    m_written = records;
    return true;
}

} // namespace DevServer
