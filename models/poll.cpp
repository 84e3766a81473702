/*
 * Turns one element of the server's JSON into a poll and hands its fields out unchanged. Reading
 * never fails, so a damaged element still gives an object; whoever must tell the two apart runs
 * jsonDefect on the raw value before constructing.
 */
#include "models/poll.h"

#include <QJsonArray>
#include <QJsonObject>

#include "models/json_functions.h"

using namespace Qt::StringLiterals;

namespace Models {

namespace {

QStringList textsOf(const QJsonArray &array)
{
    QStringList texts;
    texts.reserve(array.size());
    // An element that is not a string is kept as empty text, so the choices stay at the positions
    // they had in the array.
    for (const QJsonValue &value : array)
        texts.append(value.toString());
    return texts;
}

} // namespace

Poll::Poll(const QJsonObject &json)
    : m_id(json.value(QLatin1String("id")).toString())
    , m_question(json.value(QLatin1String("question")).toString())
    , m_choices(textsOf(json.value(QLatin1String("choices")).toArray()))
    , m_allowFreeAnswer(json.value(QLatin1String("allow_free_answer")).toBool())
{ }

QString Poll::jsonDefect(const QJsonValue &json)
{
    if (QString defect = objectDefect(json,
            { { "id"_L1, QJsonValue::String, true }, { "question"_L1, QJsonValue::String, true },
                { "allow_free_answer"_L1, QJsonValue::Bool }, { "choices"_L1, QJsonValue::Array } });
        !defect.isEmpty())
        return defect;
    // Reached only for a JSON object, so toObject() loses nothing here.
    return elementsDefect(json.toObject(), "choices"_L1,
        [](const QJsonValue &choice) { return choice.isString() ? QString() : u"not text"_s; });
}

QString Poll::id() const
{
    return m_id;
}

QString Poll::question() const
{
    return m_question;
}

QStringList Poll::choices() const
{
    return m_choices;
}

bool Poll::allowFreeAnswer() const
{
    return m_allowFreeAnswer;
}

} // namespace Models
