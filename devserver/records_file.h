#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>

namespace DevServer {

class Instances;
class Polls;
class Tickets;

// What the stand-in applied, in a JSON file that a harness outside the process reads to check that each
// result arrived exactly once: the instances (id, user_id, test_variant_id, seed, result_count,
// made_offline), the tickets (id, user_id, subject, message), the poll answers (poll_id, user_id, answer)
// and the faults injected, by kind. The file is replaced whole, so that a reader never sees half of it.
class RecordsFile final
{
public:
    explicit RecordsFile(QString path);

    static QJsonObject records(
        const Instances &instances, const Tickets &tickets, const Polls &polls, const QMap<QString, int> &faults);
    // Writes the records when they differ from those written last; false when the file cannot be written.
    bool update(const QJsonObject &records);

private:
    QString m_path;
    QJsonObject m_written;
};

} // namespace DevServer
