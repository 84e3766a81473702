#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QMetaObject>

#include <utility>

namespace Misc {

// Gives T its own logging category, named after the last component of T's meta-object class name
// ("Services::InstanceHandler" logs as "InstanceHandler"). A class without a meta-object of its own
// takes the name of its nearest Qt base.
template <typename T> class Loggable
{
public:
    static const QLoggingCategory &lc()
    {
        // Never destroyed: a thread still logging while the program's statics are destroyed (a service
        // left to the end of the process) must not find its category, or the name it points to, gone.
        static const Category *const category = new Category([] {
            const QByteArray className = T::staticMetaObject.className();
            return className.mid(className.lastIndexOf(':') + 1);
        }());
        return category->category;
    }

protected:
    Loggable() { lc(); }
    ~Loggable() = default;

private:
    // The category keeps a pointer to its name.
    struct Category
    {
        explicit Category(QByteArray categoryName)
            : name(std::move(categoryName))
            , category(name.constData())
        { }

        const QByteArray name;
        const QLoggingCategory category;
    };
};

} // namespace Misc
