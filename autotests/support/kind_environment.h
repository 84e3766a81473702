#pragma once

#include <memory>
#include <vector>

#include <QString>
#include <QUuid>

#include "core/tests/kind_registrar.h"

namespace Misc {
class ResourcePack;
}

namespace TestSupport {

// The test kinds as the program gets them, without its services: the project's own packs (main.pak and
// tests.pak of the build) registered, and every kind made by the factory that its start-up hook handed
// to the registrar, which this environment installs in place of the application's bank.
class KindEnvironment final : public Core::Tests::KindRegistrar
{
    Q_DISABLE_COPY_MOVE(KindEnvironment)

public:
    // Loads the packs in packFolder, runs the start-up hooks and makes the kinds. The start-up hooks of
    // a process run once: one environment per process.
    explicit KindEnvironment(const QString &packFolder);
    // With the packs of the build, beside its executables.
    KindEnvironment();
    ~KindEnvironment() override;

    bool packsRegistered() const;
    // Null when no factory made a kind of that UUID.
    Core::Tests::Test *find(const QUuid &uuid) const;
    // The factory that made the kind of that UUID, to make it again (a benchmark times its construction);
    // null when none did.
    Factory factory(const QUuid &uuid) const;

    void addFactory(Factory factory) override;

private:
    std::vector<std::unique_ptr<Misc::ResourcePack>> m_packs;
    struct Made
    {
        Factory factory;
        std::unique_ptr<Core::Tests::Test> kind;
    };

    const Made *made(const QUuid &uuid) const;

    std::vector<Made> m_kinds;
    std::vector<Factory> m_factories;
};

} // namespace TestSupport
