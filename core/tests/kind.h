#pragma once

#include <memory>
#include <utility>

#include <QDebug>
#include <QString>
#include <QUrl>
#include <QUuid>

#include "core/tests/kind_registrar.h"
#include "core/tests/test.h"
#include "core/tests/test_directory.h"
#include "misc/startup_hooks.h"

namespace Core::Tests {

// A test kind as it is written: Derived names its UUID, which keys the bank, is the server's test id
// and names its folder in the test pack,
//
//     class Test final : public Core::Tests::Kind<Test>
//     {
//     public:
//         static constexpr char Uuid[] = "dc415e32-d8e9-4857-99dd-39c1aace9b0e";
//         ...
//
// and is registered by deriving: its default constructor is handed to the installed registrar at
// start-up. The registration is instantiated with the kind's virtual functions, so a kind defines one
// of them (generate, as every kind does) outside its class. Base is Test or one of its subclasses, such
// as QuestionFileTest.
template <typename Derived, typename Base = Test> class Kind : public Base
{
public:
    static QUuid staticUuid()
    {
        static const QUuid uuid { QLatin1StringView(Derived::Uuid) };
        return uuid;
    }

    QUuid uuid() const final
    {
        // Naming the registration here and in the constructor instantiates it with every kind whose
        // generate or constructor is defined: no kind can forget it.
        static_cast<void>(s_registered);
        return staticUuid();
    }

    // A file of the kind's folder in the test pack, ":/tests/<uuid>/<name>".
    static QString packFile(const QString &name) { return testDirectory(staticUuid()) + name; }
    // A scene of that folder, "qrc:/tests/<uuid>/<name>".
    static QUrl sceneUrl(const QString &name) { return QUrl(QLatin1StringView("qrc") + packFile(name)); }

protected:
    template <typename... Arguments>
    explicit Kind(Arguments &&...arguments)
        : Base(std::forward<Arguments>(arguments)...)
    {
        static_cast<void>(s_registered);
    }

private:
    static std::unique_ptr<Test> make() { return std::make_unique<Derived>(); }

    // Once per process, however many times the start-up hooks run.
    static void handToRegistrar()
    {
        static bool handed = false;
        if (handed)
            return;
        KindRegistrar *registrar = KindRegistrar::installed();
        if (!registrar) {
            qWarning() << "No test bank to register the test kind" << staticUuid() << "in";
            return;
        }
        registrar->addFactory(&make);
        handed = true;
    }

    // After the hook: a static member's initialiser sees only what the class declared before it.
    static inline const bool s_registered = Misc::QueuedStartupHook<&Kind::handToRegistrar>::queued;
};

} // namespace Core::Tests
