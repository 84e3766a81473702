#include "models/exam_take.h"

#include <QJsonObject>

#include "models/exam.h"

namespace Models {

ExamTake::ExamTake(Exam *exam, const QJsonObject &json)
    : QObject(exam)
    , m_examId(json.value(QLatin1String("exam_id")).toString())
{ }

QString ExamTake::examId() const
{
    return m_examId;
}

} // namespace Models
