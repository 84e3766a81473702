/*
 * Builds the catalogue's services and connects them so that data flows on by itself: a login and
 * the bank's load reach the selection fetcher, fetched selections are saved and start the fetch of
 * the variants, and fetched variants are announced to the lookups. The methods that load or sign
 * in run the event loop until the expected signal comes, and give false when it does not come in
 * time.
 */
#include "support/catalogue_client.h"

#include <QSignalSpy>
#include <QTest>

#include "misc/startup_hooks.h"
#include "models/test_variant.h"
#include "support/server_fixture.h"

using namespace Qt::StringLiterals;

namespace TestSupport {

namespace {

// A factory that the bank has not run yet: the bank counts as loading until its load.
std::unique_ptr<Core::Tests::Test> noKind()
{
    return nullptr;
}

} // namespace

QString CatalogueClient::textBankTestId()
{
    return u"dc415e32-d8e9-4857-99dd-39c1aace9b0e"_s;
}

CatalogueClient::CatalogueClient(bool bankLoading)
    : catalogue(&network, &session, &bank, &device)
    , variants(&network, &catalogue, &session, &device)
{
    // The three sources capture this, so the client must stay where it is while the lookups can
    // call them.
    lookups.setTestSource([this](const QString &testId) { return catalogue.findTestById(testId); });
    lookups.setUserSource([this] { return session.user(); });
    lookups.setVariantSource([this] { return variants.testVariants(); });
    QObject::connect(
        &variants, &Services::TestVariantHandler::testVariantsFetched, &lookups, &Models::Lookups::testVariantsFetched);
    if (bankLoading)
        bank.addFactory(&noKind);
    QObject::connect(
        &session, &Services::SessionHandler::loginSuccess, &catalogue, &Services::SelectionFetcher::onLoginSuccess);
    QObject::connect(&bank, &Services::TestBank::loaded, &catalogue, &Services::SelectionFetcher::onTestBankLoaded);
    // Direct, and connected ahead of the variants' fetch, so the copy is saved during the signal
    // itself and before that fetch starts.
    QObject::connect(&catalogue, &Services::SelectionFetcher::selectionsFetched, &catalogue,
        &Services::SelectionFetcher::saveOfflineCopy, Qt::DirectConnection);
    QObject::connect(&catalogue, &Services::SelectionFetcher::selectionsFetched, &variants,
        &Services::TestVariantHandler::fetchTestVariants);
}

bool CatalogueClient::loadKinds()
{
    Misc::runQmlRegistrations();
    QSignalSpy loaded(&bank, &Services::TestBank::loaded);
    bank.load();
    // Counts only a signal that arrives during the wait, so loaded must come after load() has
    // returned.
    return loaded.wait();
}

bool CatalogueClient::signInAndFetch()
{
    // Set up before the sign-in, whose login signal already reaches the catalogue. The wait below
    // looks at the whole record, so variants that arrived early count too.
    QSignalSpy fetched(&variants, &Services::TestVariantHandler::testVariantsFetched);
    if (!ServerFixture::signIn(session, true))
        return false;
    catalogue.fetchSelections();
    return QTest::qWaitFor([&] { return !fetched.isEmpty(); }, 10000);
}

bool CatalogueClient::signInWithNewToken()
{
    QSignalSpy tokens(&session, &Services::SessionHandler::authTokenIdChanged);
    return ServerFixture::signIn(session, true) && QTest::qWaitFor([&] { return !tokens.isEmpty(); }, 10000);
}

SceneServices CatalogueClient::sceneServices()
{
    SceneServices services = ServerClient::sceneServices();
    services.selectionFetcher = &catalogue;
    services.testBank = &bank;
    services.testVariantHandler = &variants;
    return services;
}

Models::TestVariant *CatalogueClient::variantNamed(const QString &name) const
{
    // The first variant with exactly this English name wins.
    for (Models::TestVariant *variant : variants.testVariants()) {
        if (variant->names().value(u"en"_s).toString() == name)
            return variant;
    }
    return nullptr;
}

} // namespace TestSupport
