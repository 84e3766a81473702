#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace DevServer {

// The compact JSON text of the object, as the server sends every body.
QByteArray jsonBody(const QJsonObject &object);

// The server's error body: an "errors" array holding one error with its code and message.
QByteArray errorBody(const QString &code, const QString &message);

// The per-field form of the error body, which carries no code.
QByteArray fieldErrorBody(const QString &field, const QString &message);

} // namespace DevServer
