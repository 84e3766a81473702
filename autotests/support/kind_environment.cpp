/*
 * Loads the resource packs, collects the factories that the start-up hooks register and makes a
 * kind from each. The constructor's order matters: this object must be the installed registrar
 * before the hooks run, and the packs must be loaded before the factories are called. Later
 * queries by UUID all go through made().
 */
#include "support/kind_environment.h"

#include <algorithm>

#include "core/tests/test.h"
#include "misc/resource_pack.h"
#include "misc/startup_hooks.h"

using namespace Qt::StringLiterals;

namespace TestSupport {

KindEnvironment::KindEnvironment()
    : KindEnvironment(u"" TRIVOLA_BINARY_DIR "/external_resources"_s)
{ }

KindEnvironment::KindEnvironment(const QString &packFolder)
{
    for (const char *name : { "main.pak", "tests.pak" }) {
        m_packs.push_back(std::make_unique<Misc::ResourcePack>(packFolder + u'/' + QLatin1String(name)));
        m_packs.back()->load();
    }
    // Every load is requested before the first wait, so the packs need not load one after the
    // other.
    for (const auto &pack : m_packs)
        pack->loadFuture().waitForFinished();
    install(this);
    Misc::runQmlRegistrations();
    // As the bank does, once the packs are there: kinds read their data when they are made.
    for (const Factory factory : m_factories) {
        // A factory that returns null leaves no entry, so find() and factory() give null for its
        // kind.
        if (std::unique_ptr<Core::Tests::Test> kind = factory())
            m_kinds.push_back({ factory, std::move(kind) });
    }
}

KindEnvironment::~KindEnvironment()
{
    // Leaves a registrar installed since then in place.
    if (installed() == this)
        install(nullptr);
}

bool KindEnvironment::packsRegistered() const
{
    return std::all_of(m_packs.cbegin(), m_packs.cend(), [](const auto &pack) { return pack->isRegistered(); });
}

Core::Tests::Test *KindEnvironment::find(const QUuid &uuid) const
{
    const Made *kind = made(uuid);
    return kind ? kind->kind.get() : nullptr;
}

KindEnvironment::Factory KindEnvironment::factory(const QUuid &uuid) const
{
    const Made *kind = made(uuid);
    return kind ? kind->factory : nullptr;
}

const KindEnvironment::Made *KindEnvironment::made(const QUuid &uuid) const
{
    const auto it = std::find_if(
        m_kinds.cbegin(), m_kinds.cend(), [&uuid](const Made &kind) { return kind.kind->uuid() == uuid; });
    // The pointer stays valid because m_kinds no longer changes after the constructor.
    return it == m_kinds.cend() ? nullptr : &*it;
}

void KindEnvironment::addFactory(Factory factory)
{
    m_factories.push_back(factory);
}

} // namespace TestSupport
