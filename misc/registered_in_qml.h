#pragma once

#include <type_traits>

#include <QByteArray>
#include <QQmlEngine>
#include <QString>

#include "misc/singleton.h"
#include "misc/startup_hooks.h"

namespace Misc {

struct AsUncreatable
{
};
struct AsCreatable
{
};

// "Core::Statements::Shapes::Circle" -> element "Circle", module "Core.Statements.Shapes"; a class
// without namespace gives its own name for both.
QByteArray qmlElementName(const QByteArray &className);
QByteArray qmlModuleUri(const QByteArray &className);

// Logs "<class> (<policy>) could not be registered in QML" when typeId is -1 and tells whether it
// is a valid registration.
bool checkQmlRegistration(int typeId, const char *className, const char *policy);

// Registers T with the QML engine, version 1.0, under the URI of its namespace, from a start-up hook
// queued by every unit that constructs a T. A Misc::Singleton is registered as a singleton whose one
// instance stays owned by C++.
template <typename T, typename Policy = AsUncreatable> class RegisteredInQml
{
public:
    static bool isRegisteredInQml() { return s_registered; }

    static void registerInQml()
    {
        if (s_registered)
            return;
        const char *className = T::staticMetaObject.className();
        const QByteArray uri = qmlModuleUri(className);
        const QByteArray element = qmlElementName(className);
        int typeId = -1;
        const char *policy = nullptr;
        if constexpr (std::is_base_of_v<Singleton<T>, T>) {
            policy = "singleton";
            typeId = qmlRegisterSingletonType<T>(
                uri.constData(), 1, 0, element.constData(), [](QQmlEngine *, QJSEngine *) -> QObject * {
                    T *object = Singleton<T>::instance();
                    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
                    return object;
                });
        } else if constexpr (std::is_same_v<Policy, AsCreatable>) {
            policy = "creatable";
            typeId = qmlRegisterType<T>(uri.constData(), 1, 0, element.constData());
        } else {
            policy = "uncreatable";
            typeId = qmlRegisterUncreatableType<T>(uri.constData(), 1, 0, element.constData(),
                QString::fromLatin1(className) + QLatin1StringView(" cannot be created in QML"));
        }
        s_registered = checkQmlRegistration(typeId, className, policy);
    }

protected:
    RegisteredInQml() { static_cast<void>(QueuedStartupHook<&RegisteredInQml::registerInQml>::queued); }
    ~RegisteredInQml() = default;

private:
    static inline bool s_registered = false;
};

} // namespace Misc
