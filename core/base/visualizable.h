#pragma once

#include <functional>

#include <QObject>
#include <QUrl>

class QQmlContext;
class QQuickItem;

namespace Core::Base {

// Root of every object a test shows: it names the Qt Quick component that shows it and creates that
// component's item when a scene asks for it.
class Visualizable : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Visualizable)
    Q_PROPERTY(int fadeInAnimationDuration READ fadeInAnimationDuration CONSTANT)
    Q_PROPERTY(int fadeOutAnimationStartDelay READ fadeOutAnimationStartDelay CONSTANT)
    Q_PROPERTY(int fadeOutAnimationDuration READ fadeOutAnimationDuration CONSTANT)

public:
    // Called with the context of an item that is about to be created, to add context properties. An
    // empty function sets up nothing.
    using SetupContextFunction = std::function<void(QQmlContext *)>;

    ~Visualizable() override = default;

    virtual QUrl qmlUrl() const;

    int fadeInAnimationDuration() const;
    int fadeOutAnimationStartDelay() const;
    int fadeOutAnimationDuration() const;

    // "Core::Statements::TextualStatement" -> qrc:/core/statements/TextualStatement.qml.
    static QUrl qmlUrlOf(const QMetaObject *metaObject);
    // Instantiates the component at url in a new context under visualParent, after setupContextFn has
    // set that context up. Logs and returns null when the component cannot give an item.
    static QQuickItem *createItemFromComponent(
        QQuickItem *visualParent, const QUrl &url, const SetupContextFunction &setupContextFn);

signals:
    void visualItemDestroying(QQuickItem *visualItemBeingDestroyed);

public slots:
    // Overrides do not repeat the slot declaration: the meta-object calls this virtual.
    virtual QQuickItem *createVisualItem(
        QQuickItem *visualParent, Core::Base::Visualizable::SetupContextFunction setupContextFn = {}) const = 0;

    // How the scene fades the item in and out: set by the subclass or by the generator that builds the
    // object, before its item is created; the properties do not notify.
    void setFadeAnimation(int fadeInDuration, int fadeOutStartDelay, int fadeOutDuration);

protected:
    Visualizable();

private:
    int m_fadeInAnimationDuration = 0;
    int m_fadeOutAnimationStartDelay = 0;
    int m_fadeOutAnimationDuration = 0;
};

} // namespace Core::Base

Q_DECLARE_METATYPE(Core::Base::Visualizable::SetupContextFunction)
