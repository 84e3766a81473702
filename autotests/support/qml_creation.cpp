/*
 * Compiles QML text held in memory into a component for the caller's engine, then either creates
 * its object or checks the errors that the compilation left, and evaluates expressions on objects
 * that exist.
 */
#include "support/qml_creation.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExpression>

namespace TestSupport {

std::unique_ptr<QObject> createFromQml(QQmlEngine &engine, const QByteArray &qml)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl());
    std::unique_ptr<QObject> object(component.isReady() ? component.create() : nullptr);
    if (!object)
        qWarning().noquote() << "The QML text makes no object:" << component.errorString();
    return object;
}

QVariant evaluateQml(QObject *object, const QString &expression)
{
    QQmlExpression qmlExpression(qmlContext(object), object, expression);
    return qmlExpression.evaluate();
}

bool refusesToCreate(QQmlEngine &engine, const QByteArray &qml, const QString &reason)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl());
    // Being refused is not enough: the error text must contain the reason, so a typing slip in the
    // QML text cannot pass for the expected refusal.
    if (component.isError() && component.errorString().contains(reason))
        return true;
    if (component.isError())
        qWarning().noquote() << "The QML text is refused for another reason:" << component.errorString();
    else
        qWarning() << "The QML text is accepted";
    return false;
}

} // namespace TestSupport
