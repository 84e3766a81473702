#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include "misc/loggable.h"
#include "misc/registered_in_qml.h"

Q_MOC_INCLUDE("models/exam_take.h")

class QJsonObject;

namespace Models {

class ExamTake;
class Selection;
class User;

// A mock exam of a selection: every test of the selection, each run with the selection's variants.
class Exam final : public QObject, public Misc::Loggable<Exam>, public Misc::RegisteredInQml<Exam>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Exam)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QVariantMap names READ names CONSTANT)
    Q_PROPERTY(QVariantMap descriptions READ descriptions CONSTANT)
    Q_PROPERTY(QDateTime startAt READ startAt CONSTANT)
    Q_PROPERTY(QDateTime endAt READ endAt CONSTANT)
    Q_PROPERTY(QDateTime mailAt READ mailAt CONSTANT)
    Q_PROPERTY(qlonglong allottedTimeMs READ allottedTimeMs NOTIFY allottedTimeMsChanged)
    Q_PROPERTY(Models::ExamTake *take READ take CONSTANT)

public:
    // A missing key or a value of another JSON type reads as empty text, an empty map, 0 or an invalid
    // date-time. Only the first element of a non-empty "takes" array gives a take, only an object under
    // "user" a user; both are owned by the exam. The exam announces a new allotted time whenever the
    // installed lookups announce a new variant list.
    Exam(Selection *selection, const QJsonObject &json);

    // Without the take and the user: they are the signed-in account's, not the catalogue's.
    QJsonObject toJson() const;

    QString id() const;
    QVariantMap names() const;
    QVariantMap descriptions() const;
    qint64 seed() const;
    QDateTime startAt() const;
    QDateTime endAt() const;
    QDateTime mailAt() const;
    // The sum of the effective allotted times of the held variants of the selection's tests that belong
    // to the selection; 0 when none does.
    qint64 allottedTimeMs() const;
    ExamTake *take() const;
    User *user() const;

signals:
    void allottedTimeMsChanged();

private:
    QString m_id;
    QVariantMap m_names;
    QVariantMap m_descriptions;
    qint64 m_seed;
    QDateTime m_startAt;
    QDateTime m_endAt;
    QDateTime m_mailAt;
    ExamTake *m_take = nullptr;
    User *m_user = nullptr;
};

} // namespace Models
