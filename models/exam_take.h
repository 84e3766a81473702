#pragma once

#include <QObject>
#include <QString>

#include "misc/loggable.h"
#include "misc/registered_in_qml.h"

class QJsonObject;
class QJsonValue;

namespace Models {

class Exam;

// The user's take of an exam; the scenes only test the exam's take for null.
class ExamTake final : public QObject, public Misc::Loggable<ExamTake>, public Misc::RegisteredInQml<ExamTake>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExamTake)

public:
    // "exam_id"; empty text when missing or of another JSON type.
    ExamTake(Exam *exam, const QJsonObject &json);

    // Why the server's "exam_take" of a registration or of a next test is none: not an object, no exam id,
    // or a test or variant id that is not text; empty when it is one.
    static QString jsonDefect(const QJsonValue &json);

    QString examId() const;

private:
    QString m_examId;
};

} // namespace Models
