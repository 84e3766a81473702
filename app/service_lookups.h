#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QUuid>

#include "core/lookups.h"
#include "models/lookups.h"

namespace Services {
class SelectionFetcher;
class SessionHandler;
class TestBank;
class TestVariantHandler;
} // namespace Services

// The lookups of the models and of the engine, answered by the application's services: the catalogue,
// the test bank, the session and the variant list. Installed for both from construction to destruction;
// the services must outlive it.
class ServiceLookups final : public Models::Lookups, public Core::Lookups
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ServiceLookups)

public:
    ServiceLookups(const Services::SelectionFetcher *selectionFetcher, const Services::TestBank *testBank,
        const Services::SessionHandler *sessionHandler, const Services::TestVariantHandler *testVariantHandler);
    ~ServiceLookups() override;

    Models::Test *findTestById(const QString &testId) const override;
    std::optional<qint64> derivedDuration(const Models::Test &test, const Models::TestVariant &variant) const override;
    Models::User *signedInUser() const override;
    QList<Models::TestVariant *> testVariants() const override;

    QUuid findTestUuid(const QString &testId) const override;
    Core::Tests::Test *findTestKind(const QUuid &uuid) const override;

private:
    const Services::SelectionFetcher *m_selectionFetcher;
    const Services::TestBank *m_testBank;
    const Services::SessionHandler *m_sessionHandler;
    const Services::TestVariantHandler *m_testVariantHandler;
};
