#pragma once

#include <QMap>
#include <QString>
#include <QUuid>

#include "core/lookups.h"

namespace TestSupport {

// The catalogue and the bank as the engine sees them: test ids with the UUIDs of their kinds, and kinds
// by UUID, none of them owned. Installed from construction to destruction in place of those installed
// before; only these are taken back, as the application takes back its own.
class FakeEngineLookups final : public Core::Lookups
{
    Q_DISABLE_COPY_MOVE(FakeEngineLookups)

public:
    FakeEngineLookups();
    ~FakeEngineLookups() override;

    void addTest(const QString &testId, const QUuid &uuid);
    // With a test id, the catalogue's test of that id is of the kind too.
    void addKind(Core::Tests::Test *kind, const QString &testId = {});
    // Forgets every test and kind.
    void clear();

    QUuid findTestUuid(const QString &testId) const override;
    Core::Tests::Test *findTestKind(const QUuid &uuid) const override;

private:
    QMap<QString, QUuid> m_tests;
    QMap<QUuid, Core::Tests::Test *> m_kinds;
};

} // namespace TestSupport
