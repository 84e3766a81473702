/*
 * Builds the JSON bodies of the replies, with both error forms going through jsonBody().
 */
#include "devserver/reply_bodies.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace DevServer {

QByteArray jsonBody(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray errorBody(const QString &code, const QString &message)
{
    const QJsonObject error { { "code"_L1, code }, { "message"_L1, message } };
    // For example {"errors":[{"code":"not_found","message":"Not found"}]}.
    return jsonBody({ { "errors"_L1, QJsonArray { error } } });
}

QByteArray fieldErrorBody(const QString &field, const QString &message)
{
    // Here "errors" is an object from field to messages, as in {"errors":{"subject":["is
    // empty"]}}.
    return jsonBody({ { "errors"_L1, QJsonObject { { field, QJsonArray { message } } } } });
}

} // namespace DevServer
