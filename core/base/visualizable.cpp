/*
 * Finds and creates the Qt Quick item that shows an object. The class name from the meta-object is
 * mapped to a qrc URL, the component there is loaded with the engine of the visual parent, and its
 * root object is created in a context of its own that the caller may fill first. A failure on the
 * way is logged and ends in null. The fade values are merely stored for the scene to read.
 */
#include "core/base/visualizable.h"

#include <memory>

#include <QDebug>
#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

using namespace Qt::StringLiterals;

namespace Core::Base {

namespace {

// createVisualItem is invoked through the meta-object by name, so both argument types must be known
// under the names its signature spells.
void registerMetaTypes()
{
    // A static initialiser runs once, however many objects are constructed.
    static const bool registered = [] {
        qRegisterMetaType<Visualizable::SetupContextFunction>("Core::Base::Visualizable::SetupContextFunction");
        qRegisterMetaType<QQuickItem *>();
        return true;
    }();
    Q_UNUSED(registered)
}

void logErrors(const QList<QQmlError> &errors)
{
    for (const QQmlError &error : errors)
        qCritical() << error;
}

} // namespace

Visualizable::Visualizable()
{
    registerMetaTypes();
}

QUrl Visualizable::qmlUrl() const
{
    // metaObject() is virtual, so a subclass without Q_OBJECT gets the URL of its nearest base
    // that has one.
    return qmlUrlOf(metaObject());
}

int Visualizable::fadeInAnimationDuration() const
{
    return m_fadeInAnimationDuration;
}

int Visualizable::fadeOutAnimationStartDelay() const
{
    return m_fadeOutAnimationStartDelay;
}

int Visualizable::fadeOutAnimationDuration() const
{
    return m_fadeOutAnimationDuration;
}

QUrl Visualizable::qmlUrlOf(const QMetaObject *metaObject)
{
    const QStringList parts = QString::fromLatin1(metaObject->className()).split(u"::"_s);
    QString path = u"/"_s;
    // The last part is left out: it names the file and keeps its case, while the namespaces before
    // it become folders.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const QString &part = parts.at(i);
        QString folder;
        folder.reserve(part.size() * 2);
        for (qsizetype j = 0; j < part.size(); ++j) {
            // The capitals mark the word breaks, so the underscores must go in before toLower()
            // erases them: "FillIn" becomes "fill_in", and "ABC" would become "a_b_c".
            if (j > 0 && part.at(j).isUpper())
                folder += u'_';
            folder += part.at(j);
        }
        path += folder.toLower() + u'/';
    }
    path += parts.constLast() + u".qml"_s;

    QUrl url;
    url.setScheme(u"qrc"_s);
    url.setPath(path, QUrl::DecodedMode);
    return url;
}

QQuickItem *Visualizable::createItemFromComponent(
    QQuickItem *visualParent, const QUrl &url, const SetupContextFunction &setupContextFn)
{
    QQmlEngine *engine = visualParent ? qmlEngine(visualParent) : nullptr;
    if (!engine) {
        qCritical() << "The visual parent of the component of" << url << "has no QML engine";
        return nullptr;
    }

    QQmlComponent component(engine, url);
    // A component that is still loading is refused too, because the object is created right below
    // without waiting.
    if (component.status() != QQmlComponent::Ready) {
        qCritical() << "The component of" << url << "is not ready";
        qCritical() << "Component status is"
                    << QMetaEnum::fromType<QQmlComponent::Status>().valueToKey(component.status());
        logErrors(component.errors());
        return nullptr;
    }

    // The context dies with the parent item, whatever becomes of the object.
    auto *context = new QQmlContext(qmlContext(visualParent), visualParent);
    // This has to come before create(): bindings are evaluated during creation and look up the
    // context properties then.
    if (setupContextFn)
        setupContextFn(context);

    // Until it is released, the smart pointer deletes an object whose root turns out not to be an
    // item.
    std::unique_ptr<QObject> object(component.create(context));
    if (!object) {
        qCritical() << "Error when creating an object for the component of" << url;
        logErrors(component.errors());
        return nullptr;
    }
    auto *item = qobject_cast<QQuickItem *>(object.get());
    if (!item) {
        qCritical() << "The root object of the component of" << url << "is not an item";
        return nullptr;
    }

    // Ownership is given up only after the last check that can fail; the next call hands it to the
    // QML engine, so callers must not delete the item as their own.
    object.release();
    QQmlEngine::setObjectOwnership(item, QQmlEngine::JavaScriptOwnership);
    item->setParentItem(visualParent);
    return item;
}

void Visualizable::setFadeAnimation(int fadeInDuration, int fadeOutStartDelay, int fadeOutDuration)
{
    m_fadeInAnimationDuration = fadeInDuration;
    m_fadeOutAnimationStartDelay = fadeOutStartDelay;
    m_fadeOutAnimationDuration = fadeOutDuration;
}

} // namespace Core::Base
