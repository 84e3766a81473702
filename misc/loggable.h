#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QMetaObject>

namespace Misc {

// Gives T its own logging category, named after the last component of T's meta-object class name
// ("Services::InstanceHandler" logs as "InstanceHandler"). A class without a meta-object of its own
// takes the name of its nearest Qt base.
template <typename T> class Loggable
{
public:
    static const QLoggingCategory &lc()
    {
        // The category keeps a pointer to its name; statics are destroyed in reverse order.
        static const QByteArray name = [] {
            const QByteArray className = T::staticMetaObject.className();
            return className.mid(className.lastIndexOf(':') + 1);
        }();
        static const QLoggingCategory category(name.constData());
        return category;
    }

protected:
    Loggable() { lc(); }
    ~Loggable() = default;
};

} // namespace Misc
