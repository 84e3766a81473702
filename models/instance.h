#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include "misc/loggable.h"
#include "misc/registered_in_qml.h"

class QJsonObject;
class QJsonValue;

namespace Models {

// The server's record of one run of a test variant and of its result. The result fields are filled by the
// instance service before it sends the record; the server's ranking comes only from its replies.
class Instance final : public QObject, public Misc::Loggable<Instance>, public Misc::RegisteredInQml<Instance>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Instance)
    Q_PROPERTY(QString examId READ examId CONSTANT)
    Q_PROPERTY(QString testVariantId READ testVariantId CONSTANT)
    Q_PROPERTY(QString trainingTestVariantId READ trainingTestVariantId CONSTANT)
    Q_PROPERTY(bool finished READ finished CONSTANT)
    Q_PROPERTY(int score READ score CONSTANT)
    Q_PROPERTY(uint maxScore READ maxScore CONSTANT)
    Q_PROPERTY(QDateTime submittedAt READ submittedAt CONSTANT)
    Q_PROPERTY(double stanineClass READ stanineClass CONSTANT)
    Q_PROPERTY(bool offline READ offline CONSTANT)

public:
    // A missing key or a value of another JSON type reads as empty text, 0, false or an invalid date-time.
    explicit Instance(const QJsonObject &json, QObject *parent = nullptr);

    // Why a record of the server is no instance that could be played or have its result taken: not an
    // object, no id or seed, or an id, a flag or a date of another type; empty when it is one.
    static QString jsonDefect(const QJsonValue &json);

    // The same keys as the reader reads: a record survives the offline queue unchanged.
    QJsonObject toJson() const;

    QString id() const;
    QString examId() const;
    QString trainingTestVariantId() const;
    QString testVariantId() const;
    QString appVersion() const;
    qint64 seed() const;
    // Travels as a 32-bit integer: only the low 32 bits are written.
    qint64 remainingTimeMs() const;
    bool finished() const;
    qint32 score() const;
    quint32 maxScore() const;
    QDateTime submittedAt() const;
    double rankPercent() const;
    double stanineClass() const;
    // Made while offline: the server has not given it an id.
    bool offline() const;

    // The result, written by the instance service without notification: it re-announces the whole record.
    void setRemainingTimeMs(qint64 remainingTimeMs);
    void setFinished(bool finished);
    void setScore(qint32 score);
    void setMaxScore(quint32 maxScore);

private:
    QString m_id;
    QString m_examId;
    QString m_trainingTestVariantId;
    QString m_testVariantId;
    QString m_appVersion;
    qint64 m_seed;
    qint64 m_remainingTimeMs;
    bool m_finished;
    qint32 m_score;
    quint32 m_maxScore;
    QDateTime m_submittedAt;
    double m_rankPercent;
    double m_stanineClass;
};

} // namespace Models
