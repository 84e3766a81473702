/*
 * Converts between JSON or ISO time text and the Qt values that tests work with.
 */
#include "support/json_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLatin1String>

namespace TestSupport {

QJsonObject jsonObject(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (!document.isObject())
        qFatal("bad JSON in the test: %s", qPrintable(error.errorString()));
    return document.object();
}

QJsonValue jsonValue(const QByteArray &fragment)
{
    // The brackets turn the fragment into a document: "5" is parsed as "[5]", whose item 0 is 5. A
    // malformed fragment gives an undefined value.
    return QJsonDocument::fromJson('[' + fragment + ']').array().at(0);
}

QByteArray compactJson(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QDateTime utc(const char *text)
{
    return QDateTime::fromString(QLatin1String(text), Qt::ISODateWithMs);
}

} // namespace TestSupport
