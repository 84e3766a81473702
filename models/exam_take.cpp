/*
 * Keeps only the exam id of a take; the constructor refuses nothing, so bad JSON is detected by
 * the separate static check.
 */
#include "models/exam_take.h"

#include <QJsonObject>

#include "models/exam.h"
#include "models/json_functions.h"

using namespace Qt::StringLiterals;

namespace Models {

ExamTake::ExamTake(Exam *exam, const QJsonObject &json)
    : QObject(exam)
    , m_examId(json.value(QLatin1String("exam_id")).toString())
{ }

QString ExamTake::jsonDefect(const QJsonValue &json)
{
    // The optional ids are type-checked although the constructor does not read them.
    return objectDefect(json,
        { { "exam_id"_L1, QJsonValue::String, true }, { "test_id"_L1, QJsonValue::String },
            { "test_variant_id"_L1, QJsonValue::String } });
}

QString ExamTake::examId() const
{
    return m_examId;
}

} // namespace Models
