/*
 * Answers the engine's lookups from two maps that a test fills: one leads from a test id to a
 * UUID, the other from a UUID to its kind. An unknown key gives a null UUID or a null pointer.
 */
#include "support/fake_engine_lookups.h"

#include "core/tests/test.h"

namespace TestSupport {

FakeEngineLookups::FakeEngineLookups()
{
    install(this);
}

FakeEngineLookups::~FakeEngineLookups()
{
    if (installed() == this)
        install(nullptr);
}

void FakeEngineLookups::addTest(const QString &testId, const QUuid &uuid)
{
    m_tests.insert(testId, uuid);
}

void FakeEngineLookups::addKind(Core::Tests::Test *kind, const QString &testId)
{
    // Just the pointer is kept, so the kind must outlive its entry or be forgotten through
    // clear(). A second kind with the same UUID replaces the first.
    m_kinds.insert(kind->uuid(), kind);
    if (!testId.isEmpty())
        addTest(testId, kind->uuid());
}

void FakeEngineLookups::clear()
{
    m_tests.clear();
    m_kinds.clear();
}

QUuid FakeEngineLookups::findTestUuid(const QString &testId) const
{
    return m_tests.value(testId);
}

Core::Tests::Test *FakeEngineLookups::findTestKind(const QUuid &uuid) const
{
    return m_kinds.value(uuid);
}

} // namespace TestSupport
