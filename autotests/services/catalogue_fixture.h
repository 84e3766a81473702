#pragma once

#include <optional>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QObject>
#include <QSignalSpy>
#include <QString>
#include <QTest>

#include "devserver/server.h"
#include "misc/settings.h"
#include "server_fixture.h"
#include "services/selection_fetcher.h"
#include "services/session_handler.h"
#include "services/test_bank.h"
#include "services/test_variant_handler.h"
#include "support/fake_model_lookups.h"

// The catalogue and variant services of one run of the program over the stand-in server, wired as the
// application wires them, with the models' lookups answered by them.
namespace CatalogueFixture {

inline const QString textBankTestId = QStringLiteral("dc415e32-d8e9-4857-99dd-39c1aace9b0e");

// A factory that the bank has not run yet: the bank counts as loading until its load.
inline std::unique_ptr<Core::Tests::Test> noKind()
{
    return nullptr;
}

struct Client : ServerFixture::Client
{
    // A loading bank holds a registration that its load has not run.
    explicit Client(bool bankLoading = false)
        : catalogue(&network, &session, &bank, &device)
        , variants(&network, &catalogue, &session, &device)
    {
        lookups.setTestSource([this](const QString &testId) { return catalogue.findTestById(testId); });
        lookups.setUserSource([this] { return session.user(); });
        lookups.setVariantSource([this] { return variants.testVariants(); });
        QObject::connect(&variants, &Services::TestVariantHandler::testVariantsFetched, &lookups,
            &Models::Lookups::testVariantsFetched);
        if (bankLoading)
            bank.addFactory(&noKind);
        QObject::connect(
            &session, &Services::SessionHandler::loginSuccess, &catalogue, &Services::SelectionFetcher::onLoginSuccess);
        QObject::connect(&bank, &Services::TestBank::loaded, &catalogue, &Services::SelectionFetcher::onTestBankLoaded);
        QObject::connect(&catalogue, &Services::SelectionFetcher::selectionsFetched, &catalogue,
            &Services::SelectionFetcher::saveOfflineCopy, Qt::DirectConnection);
        QObject::connect(&catalogue, &Services::SelectionFetcher::selectionsFetched, &variants,
            &Services::TestVariantHandler::fetchTestVariants);
    }

    Services::TestBank bank;
    Services::SelectionFetcher catalogue;
    Services::TestVariantHandler variants;
    // The models' lookups, answered by the services.
    TestSupport::FakeModelLookups lookups;
};

// Signs in (staying signed in, so that a later run can sign in offline), fetches the catalogue and waits
// for the variants.
inline bool signInAndFetch(Client &client)
{
    QSignalSpy fetched(&client.variants, &Services::TestVariantHandler::testVariantsFetched);
    if (!ServerFixture::signIn(client, true))
        return false;
    client.catalogue.fetchSelections();
    return QTest::qWaitFor([&] { return !fetched.isEmpty(); }, 10000);
}

// The requests of one route that the server received.
inline qsizetype countRequests(const DevServer::Server &server, const QByteArray &method, const QString &path)
{
    qsizetype count = 0;
    const QList<DevServer::RecordedRequest> requests = server.requests();
    for (const DevServer::RecordedRequest &request : requests)
        count += request.method == method && request.path == path ? 1 : 0;
    return count;
}

// Everything the settings store holds on disk.
inline QByteArray settingsFileBytes()
{
    QString path;
    {
        Misc::Settings settings;
        settings.sync();
        path = settings.fileName();
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace CatalogueFixture
