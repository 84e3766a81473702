/*
 * Answers lookups from the models and the engine by passing them to the application's services.
 * The constructor installs the object with both lookup registries and the destructor withdraws it.
 * It keeps no data of its own, so answers follow the services' current state.
 */
#include "app/service_lookups.h"

#include "core/tests/test.h"
#include "models/test.h"
#include "services/selection_fetcher.h"
#include "services/session_handler.h"
#include "services/test_bank.h"
#include "services/test_variant_handler.h"

ServiceLookups::ServiceLookups(const Services::SelectionFetcher *selectionFetcher, const Services::TestBank *testBank,
    const Services::SessionHandler *sessionHandler, const Services::TestVariantHandler *testVariantHandler)
    : m_selectionFetcher(selectionFetcher)
    , m_testBank(testBank)
    , m_sessionHandler(sessionHandler)
    , m_testVariantHandler(testVariantHandler)
{
    // Signal to signal: the handler's news is passed on as the lookups' own, so listeners need not
    // know the service.
    connect(testVariantHandler, &Services::TestVariantHandler::testVariantsFetched, this,
        &Models::Lookups::testVariantsFetched);
    Models::Lookups::install(this);
    Core::Lookups::install(this);
}

ServiceLookups::~ServiceLookups()
{
    // Only ours are taken back: a test may have installed its own meanwhile.
    if (Models::Lookups::installed() == this)
        Models::Lookups::install(nullptr);
    if (Core::Lookups::installed() == this)
        Core::Lookups::install(nullptr);
}

Models::Test *ServiceLookups::findTestById(const QString &testId) const
{
    return m_selectionFetcher->findTestById(testId);
}

std::optional<qint64> ServiceLookups::derivedDuration(
    const Models::Test &test, const Models::TestVariant &variant) const
{
    // An id that is no UUID parses to a null one, for which findTestKind gives null; the duration
    // is then empty, as it is for a test the bank lacks.
    Core::Tests::Test *kind = findTestKind(QUuid::fromString(test.id()));
    return kind ? kind->derivedDuration(&variant) : std::nullopt;
}

Models::User *ServiceLookups::signedInUser() const
{
    return m_sessionHandler->user();
}

QList<Models::TestVariant *> ServiceLookups::testVariants() const
{
    return m_testVariantHandler->testVariants();
}

QUuid ServiceLookups::findTestUuid(const QString &testId) const
{
    const Models::Test *test = m_selectionFetcher->findTestById(testId);
    // A null UUID stands both for a test not in the catalogue and for an id that does not parse.
    return test ? QUuid::fromString(test->id()) : QUuid();
}

Core::Tests::Test *ServiceLookups::findTestKind(const QUuid &uuid) const
{
    // The bank is read without its lock: a test is found only through the catalogue, fetched after the load.
    return uuid.isNull() ? nullptr : m_testBank->find(uuid);
}
