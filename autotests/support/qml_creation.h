#pragma once

#include <memory>

#include <QByteArray>
#include <QString>
#include <QVariant>

class QObject;
class QQmlEngine;

namespace TestSupport {

// The object that the QML text describes, made in the engine. Null when it cannot be made, with a warning
// that gives the engine's errors to the check that then fails.
std::unique_ptr<QObject> createFromQml(QQmlEngine &engine, const QByteArray &qml);

// The value of the QML expression in the context of the object, as a binding of the object sees it.
QVariant evaluateQml(QObject *object, const QString &expression);

// Whether the engine refuses to make what the QML text describes, for the reason given; a warning says what
// the engine did instead.
bool refusesToCreate(QQmlEngine &engine, const QByteArray &qml, const QString &reason);

} // namespace TestSupport
