#include "services/test_variant_handler.h"

#include <memory>

#include <QCoreApplication>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "devserver/server.h"
#include "misc/settings.h"
#include "models/test_variant.h"
#include "models/test_variant_parameter.h"
#include "models/user.h"
#include "services/network_manager.h"
#include "services/selection_fetcher.h"
#include "support/catalogue_client.h"
#include "support/deferred_deletions.h"
#include "support/server_fixture.h"
#include "support/server_test.h"

using namespace Qt::StringLiterals;
using Client = TestSupport::CatalogueClient;
using TestSupport::ServerFixture::countRequests;
namespace ServerFixture = TestSupport::ServerFixture;

namespace {

QString englishName(const Models::TestVariant *variant)
{
    return variant->names().value(u"en"_s).toString();
}

QStringList englishNames(const QList<Models::TestVariant *> &variants)
{
    QStringList names;
    for (const Models::TestVariant *variant : variants)
        names.append(englishName(variant));
    return names;
}

Models::TestVariant *findByName(const QList<Models::TestVariant *> &variants, const QString &name)
{
    for (Models::TestVariant *variant : variants) {
        if (englishName(variant) == name)
            return variant;
    }
    return nullptr;
}

const QStringList demoNames { u"Default variant"_s, u"Quick practice"_s, u"My exam rehearsal"_s };

} // namespace

class TestVariantHandlerTest : public TestSupport::ServerTest
{
    Q_OBJECT

private slots:
    void listsOnlyTheVariantsOfTheCatalogue()
    {
        Client client;
        QVERIFY(client.signInAndFetch());
        const QList<Models::TestVariant *> &variants = client.variants.testVariants();
        // The server's fourth variant is of a test that the catalogue does not offer.
        QCOMPARE(m_server->catalogue().testVariantsOf(client.session.user()->id()).size(), 4);
        QCOMPARE(englishNames(variants), demoNames);
        const QString droppedId = m_server->catalogue()
                                      .testVariantsOf(client.session.user()->id())
                                      .last()
                                      .toObject()
                                      .value("id"_L1)
                                      .toString();
        QCOMPARE(client.variants.findTestVariantById(droppedId), nullptr);
        for (Models::TestVariant *variant : variants) {
            QCOMPARE(variant->parent(), &client.variants);
            QCOMPARE(client.variants.findTestVariantById(variant->id()), variant);
        }
        QCOMPARE(client.variants.findTestVariantById(variants.constFirst()->id().toUpper()), nullptr);
        // Only the demo account's own variant is editable.
        QVERIFY(!variants.at(0)->editable());
        QVERIFY(variants.at(2)->editable());
    }

    void dropsEveryVariantBeforeTheCatalogueIsKnown()
    {
        Client client;
        QVERIFY(ServerFixture::signIn(client.session));
        QSignalSpy fetched(&client.variants, &Services::TestVariantHandler::testVariantsFetched);
        client.variants.fetchTestVariants();
        QVERIFY(fetched.wait());
        QVERIFY(client.variants.testVariants().isEmpty());
        QCOMPARE(client.variants.offlineCopy(), QJsonDocument(QJsonArray()));
    }

    // A copy saved gets the server's id; saved again it is updated in place, not listed twice.
    void savesACopyThenUpdatesItInPlace()
    {
        Client client;
        QVERIFY(client.signInAndFetch());
        Models::TestVariant *original = client.variants.testVariants().constFirst();
        QVERIFY(!original->editable());
        Models::TestVariant *copy = original->makeCopy();
        QVERIFY(copy->editable());
        QVERIFY(copy->isCopy());
        QVERIFY(copy->dirty());
        QVERIFY(!client.variants.testVariants().contains(copy));

        QSignalSpy idChanged(copy, &Models::TestVariant::idChanged);
        QSignalSpy dirtyChanged(copy, &Models::TestVariant::dirtyChanged);
        QSignalSpy fetched(&client.variants, &Services::TestVariantHandler::testVariantsFetched);
        client.variants.saveUserTestVariant(copy);
        QVERIFY(fetched.wait());
        QCOMPARE(countRequests(*m_server, "POST", u"/api/test_variants"_s), 1);
        QCOMPARE(idChanged.size(), 1);
        QVERIFY(!copy->id().isEmpty());
        QCOMPARE(idChanged.constFirst().constFirst().toString(), copy->id());
        QCOMPARE(m_server->catalogue().testVariant(copy->id()).value("names"_L1).toObject().value("en"_L1),
            u"Copy of Default variant"_s);
        QCOMPARE(dirtyChanged.size(), 1);
        QVERIFY(!copy->dirty());
        QCOMPARE(client.variants.testVariants().count(copy), 1);
        QCOMPARE(client.variants.offlineCopy().array().size(), 4);

        Models::TestVariantParameter *parameter = copy->parameters().constFirst();
        parameter->setValue(u"7"_s);
        QVERIFY(copy->dirty());
        client.variants.saveUserTestVariant(copy);
        QVERIFY(fetched.wait());
        QCOMPARE(countRequests(*m_server, "PUT", u"/api/test_variants/"_s + copy->id()), 1);
        QCOMPARE(idChanged.size(), 1);
        QVERIFY(!copy->dirty());
        QCOMPARE(client.variants.testVariants().count(copy), 1);
        QCOMPARE(client.variants.testVariants().size(), 4);
        const QJsonArray storedCopy = client.variants.offlineCopy().array();
        QCOMPARE(storedCopy.size(), 4);
        QCOMPARE(storedCopy.last()
                     .toObject()
                     .value("test_variant_parameters"_L1)
                     .toArray()
                     .first()
                     .toObject()
                     .value("value"_L1),
            u"7"_s);

        // The server holds the change: a refetch lists the copy once, with the new value.
        client.variants.fetchTestVariants();
        QVERIFY(fetched.wait());
        Models::TestVariant *fetchedCopy = client.variants.findTestVariantById(copy->id());
        QVERIFY(fetchedCopy);
        QCOMPARE(fetchedCopy->parameters().constFirst()->value(), QVariant(u"7"_s));
        QCOMPARE(englishNames(client.variants.testVariants()).count(u"Copy of Default variant"_s), 1);
    }

    // Deleted: the list signal first, then the deletion; the offline copy no longer brings it back.
    void deletesAVariantForGood()
    {
        Client client;
        QVERIFY(client.signInAndFetch());
        Models::TestVariant *own = findByName(client.variants.testVariants(), u"My exam rehearsal"_s);
        QVERIFY(own);
        const QString ownId = own->id();
        QStringList events;
        connect(&client.variants, &Services::TestVariantHandler::testVariantsFetched, this, [&] {
            events.append(u"fetched"_s);
            QVERIFY(!client.variants.testVariants().contains(own));
        });
        connect(&client.variants, &Services::TestVariantHandler::userTestVariantDeleted, this,
            [&](Models::TestVariant *deleted) { events.append(deleted == own ? u"deleted"_s : u"other"_s); });
        client.variants.deleteUserTestVariant(own);
        QTRY_COMPARE(events, (QStringList { u"fetched"_s, u"deleted"_s }));
        QVERIFY(m_server->catalogue().testVariant(ownId).isEmpty());
        QCOMPARE(client.variants.findTestVariantById(ownId), nullptr);
        // The scenes delete it.
        own->deleteLater();
        TestSupport::runDeferredDeletions();

        Client next;
        next.network.setOffline(true);
        QVERIFY(ServerFixture::signIn(next.session, true));
        next.catalogue.fetchSelections();
        QCOMPARE(
            englishNames(next.variants.testVariants()), (QStringList { u"Default variant"_s, u"Quick practice"_s }));
    }

    void reportsSaveAndDeleteFailures_data()
    {
        QTest::addColumn<bool>("deleting");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("failure");
        QTest::newRow("save, server error") << false << 500 << false << u"Server error"_s;
        QTest::newRow("save, refused") << false << 422 << false << u"Name already taken"_s;
        QTest::newRow("save offline") << false << 0 << true
                                      << u"Sorry, it is not possible to save your test variant offline."_s;
        QTest::newRow("delete, server error") << true << 500 << false << u"Server error"_s;
        QTest::newRow("delete, refused") << true << 422 << false << u"Name already taken"_s;
        QTest::newRow("delete offline") << true << 0 << true
                                        << u"Sorry, it is not possible to delete your test variant offline."_s;
    }

    void reportsSaveAndDeleteFailures()
    {
        QFETCH(bool, deleting);
        QFETCH(int, status);
        QFETCH(bool, offline);
        QFETCH(QString, failure);
        Client client;
        QVERIFY(client.signInAndFetch());
        Models::TestVariant *own = findByName(client.variants.testVariants(), u"My exam rehearsal"_s);
        const QString path = u"/api/test_variants/"_s + own->id();
        m_server->script(deleting ? "DELETE" : "PUT", path,
            DevServer::RouteScript::reply(status, R"({"errors":[{"code":"refused","message":"Name already taken"}]})"));
        client.network.setOffline(offline);
        QSignalSpy saveErrors(&client.variants, &Services::TestVariantHandler::userTestVariantSaveError);
        QSignalSpy deleteErrors(&client.variants, &Services::TestVariantHandler::userTestVariantDeleteError);
        QSignalSpy fetched(&client.variants, &Services::TestVariantHandler::testVariantsFetched);
        own->setQuestionsMaximum(3);
        if (deleting)
            client.variants.deleteUserTestVariant(own);
        else
            client.variants.saveUserTestVariant(own);
        QSignalSpy &errors = deleting ? deleteErrors : saveErrors;
        QTRY_COMPARE(errors.size(), 1);
        QCOMPARE(errors.constFirst().constFirst().toString(), failure);
        QCOMPARE(fetched.size(), 0);
        QCOMPARE(englishNames(client.variants.testVariants()), demoNames);
        QVERIFY(own->dirty());
    }

    void keepsTheListWhenTheFetchFails()
    {
        Client client;
        QVERIFY(client.signInAndFetch());
        const QByteArray body = R"({"errors":[{"code":"oops","message":"Internal"}]})";
        m_server->script("GET", u"/api/test_variants"_s, DevServer::RouteScript::reply(500, body));
        QSignalSpy fetched(&client.variants, &Services::TestVariantHandler::testVariantsFetched);
        QTest::ignoreMessage(QtWarningMsg, "testVariantsFetchFailure 500");
        QTest::ignoreMessage(QtWarningMsg, QJsonDocument::fromJson(body).toJson(QJsonDocument::Indented).constData());
        client.variants.fetchTestVariants();
        QTRY_COMPARE(countRequests(*m_server, "GET", u"/api/test_variants"_s), 2);
        QTest::qWait(200);
        QCOMPARE(fetched.size(), 0);
        QCOMPARE(englishNames(client.variants.testVariants()), demoNames);
    }

    void keepsTheOfflineCopyEncrypted()
    {
        {
            Client client;
            QVERIFY(client.signInAndFetch());
        }
        const QByteArray record = Misc::Settings().value(u"r"_s).toByteArray();
        QVERIFY(record.size() > 23);
        const QByteArray stored = ServerFixture::settingsFileBytes();
        for (const QString &name : demoNames)
            QVERIFY2(!stored.contains(name.toUtf8()), qPrintable(name));

        // The next run, offline from the start: the variants follow the catalogue's offline load.
        Client client;
        client.network.setOffline(true);
        QVERIFY(ServerFixture::signIn(client.session, true));
        QSignalSpy fetched(&client.variants, &Services::TestVariantHandler::testVariantsFetched);
        client.catalogue.fetchSelections();
        QCOMPARE(fetched.size(), 1);
        QCOMPARE(englishNames(client.variants.testVariants()), demoNames);
        // The owner comes back with the variant.
        QCOMPARE(client.variants.testVariants().constLast()->user()->publicName(), u"Demo Pilot"_s);
    }

    void fetchOfflineWithoutACopyDoesNothing()
    {
        Client client;
        QVERIFY(ServerFixture::signIn(client.session));
        client.network.setOffline(true);
        QSignalSpy fetched(&client.variants, &Services::TestVariantHandler::testVariantsFetched);
        client.variants.fetchTestVariants();
        QCOMPARE(fetched.size(), 0);
        QVERIFY(client.variants.testVariants().isEmpty());
    }

    // What an instance runs on stays alive through refetches until it lets go.
    void keepsAHeldVariantAliveUntilReleased()
    {
        Client client;
        QVERIFY(client.signInAndFetch());
        const QList<Models::TestVariant *> before = client.variants.testVariants();
        const QPointer<Models::TestVariant> held = before.at(0);
        const QPointer<Models::TestVariant> listed = before.at(1);
        const QPointer<Models::TestVariant> unheld = before.at(2);
        const QPointer<Models::TestVariant> copy = before.at(1)->makeCopy();
        auto hold = client.variants.holdTestVariant(held);
        auto secondHold = hold;
        auto copyHold = client.variants.holdTestVariant(copy);
        QVERIFY(client.variants.isHeld(held));
        QCOMPARE(hold.get(), held.data());
        QCOMPARE(client.variants.holdTestVariant(nullptr), nullptr);

        QSignalSpy fetched(&client.variants, &Services::TestVariantHandler::testVariantsFetched);
        client.variants.fetchTestVariants();
        QVERIFY(fetched.wait());
        TestSupport::runDeferredDeletions();
        QVERIFY(held);
        QVERIFY(!unheld);
        QVERIFY(!listed);
        QVERIFY(!client.variants.testVariants().contains(held));
        // A held variant keeps working for its instance.
        QCOMPARE(englishName(held), u"Default variant"_s);

        // A hold on a listed variant or on an unsaved copy leaves it alone.
        auto listedHold = client.variants.holdTestVariant(client.variants.testVariants().at(1));
        listedHold.reset();
        copyHold.reset();
        hold.reset();
        TestSupport::runDeferredDeletions();
        QVERIFY(copy);
        QVERIFY(held);
        QCOMPARE(client.variants.testVariants().size(), 3);

        secondHold.reset();
        QVERIFY(!client.variants.isHeld(held));
        TestSupport::runDeferredDeletions();
        QVERIFY(!held);
        QVERIFY(copy);
        delete copy.data();
    }

    void keepsTheIdWhenTheSaveReplyHasNone()
    {
        Client client;
        QVERIFY(client.signInAndFetch());
        Models::TestVariant *own = findByName(client.variants.testVariants(), u"My exam rehearsal"_s);
        const QString id = own->id();
        m_server->script("PUT", u"/api/test_variants/"_s + id, DevServer::RouteScript::reply(200, "{}"));
        own->setQuestionsMaximum(3);
        QSignalSpy idChanged(own, &Models::TestVariant::idChanged);
        QSignalSpy fetched(&client.variants, &Services::TestVariantHandler::testVariantsFetched);
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(u"^The server saved the test variant .* without giving its id$"_s));
        client.variants.saveUserTestVariant(own);
        QVERIFY(fetched.wait());
        QCOMPARE(own->id(), id);
        QCOMPARE(idChanged.size(), 0);
        QVERIFY(!own->dirty());
        QCOMPARE(client.variants.testVariants().count(own), 1);
    }

    // The reply to a save can come after a refetch has deleted the variant.
    void ignoresTheSaveReplyOfADeletedVariant()
    {
        Client client;
        QVERIFY(client.signInAndFetch());
        Models::TestVariant *own = findByName(client.variants.testVariants(), u"My exam rehearsal"_s);
        m_server->script("PUT", u"/api/test_variants/"_s + own->id(),
            DevServer::RouteScript::reply(200, R"({"test_variant":{"id":"other"}})")
                .delayedBy(std::chrono::milliseconds(300)));
        client.variants.saveUserTestVariant(own);
        QTRY_COMPARE(countRequests(*m_server, "PUT", u"/api/test_variants/"_s + own->id()), 1);
        client.variants.setTestVariantsFromJson({});
        TestSupport::runDeferredDeletions();
        QSignalSpy fetched(&client.variants, &Services::TestVariantHandler::testVariantsFetched);
        QSignalSpy finished(&client.network, &Services::NetworkManager::requestFinishedLoading);
        QVERIFY(finished.wait());
        QCOMPARE(fetched.size(), 0);
        QVERIFY(client.variants.testVariants().isEmpty());
    }

private:
};

QTEST_GUILESS_MAIN(TestVariantHandlerTest)
#include "test_variant_handler_test.moc"
