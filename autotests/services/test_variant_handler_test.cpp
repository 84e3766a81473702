/*
 * Runs the handler of test variants against a development server and checks three things together:
 * the variants the client lists, the offline copy in the settings, and what the server received or
 * stored. A test signs a client in, usually fetches the catalogue and the variants, then saves,
 * deletes, holds or refetches, often with a scripted reply or with the network off. Replies arrive
 * asynchronously, so spies and expected warnings are set up before the call, and signals, request
 * counts or captured messages tell when to compare. A second client plays the next run of the
 * application and sees only what the first left in the settings or on the server.
 */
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
#include "support/hostile_bodies.h"
#include "support/message_capture.h"
#include "support/server_fixture.h"
#include "support/server_test.h"

using namespace Qt::StringLiterals;
using Client = TestSupport::CatalogueClient;
using TestSupport::ServerFixture::countRequests;
namespace ServerFixture = TestSupport::ServerFixture;

namespace {

// A variant without an English name gives an empty string rather than an error, so a lost name
// shows up as a mismatch in the compared lists.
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

// Gives the first match, or null when no variant has the name.
Models::TestVariant *findByName(const QList<Models::TestVariant *> &variants, const QString &name)
{
    for (Models::TestVariant *variant : variants) {
        if (englishName(variant) == name)
            return variant;
    }
    return nullptr;
}

// In the server's order, which the tests rely on: index 0 is a variant that cannot be edited and
// index 2 is the account's own, which can be saved and deleted.
const QStringList demoNames { u"Default variant"_s, u"Quick practice"_s, u"My exam rehearsal"_s };

// The record as it lies in the settings, not decoded. Tests take it before and after a refused
// reply to show that nothing was rewritten.
QByteArray offlineRecord()
{
    return Misc::Settings().value(u"r"_s).toByteArray();
}

// Reads the names through the handler's decoded offline copy, so it can be compared directly with
// englishNames() of the listed variants.
QStringList storedNames(const Services::TestVariantHandler &variants)
{
    QStringList names;
    for (const QJsonValue &stored : variants.offlineCopy().array())
        names.append(stored.toObject().value("names"_L1).toObject().value("en"_L1).toString());
    return names;
}

QByteArray variantsReply(const QJsonArray &variants)
{
    return QJsonDocument(QJsonObject { { "test_variants"_L1, variants } }).toJson(QJsonDocument::Compact);
}

// A variant of the demo's text bank test, which the catalogue offers.
QJsonObject variantNamed(const QString &name)
{
    // The name doubles as the id, so variants with different names also have different ids. The
    // test id has to be one the catalogue offers, or the handler would drop the variant.
    return { { "id"_L1, name }, { "test_id"_L1, Client::textBankTestId() },
        { "names"_L1, QJsonObject { { "en"_L1, name } } } };
}

// Used both as a plain prefix and, unescaped, inside a regular expression, so it must stay free of
// characters that are special there.
const QString listRefusal = u"The test variants' reply is refused: "_s;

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
        // The fourth variant is the last in the server's list. Its id is taken from the server
        // because the client has no object for it.
        const QString droppedId = m_server->catalogue()
                                      .testVariantsOf(client.session.user()->id())
                                      .last()
                                      .toObject()
                                      .value("id"_L1)
                                      .toString();
        QCOMPARE(client.variants.findTestVariantById(droppedId), nullptr);
        for (Models::TestVariant *variant : variants) {
            // The handler is the parent of the variants it lists, so they are destroyed with it at
            // the latest.
            QCOMPARE(variant->parent(), &client.variants);
            QCOMPARE(client.variants.findTestVariantById(variant->id()), variant);
        }
        // The lookup by id is case-sensitive: the same id in capitals finds nothing.
        QCOMPARE(client.variants.findTestVariantById(variants.constFirst()->id().toUpper()), nullptr);
        // Only the demo account's own variant is editable.
        QVERIFY(!variants.at(0)->editable());
        QVERIFY(variants.at(2)->editable());
    }

    void dropsEveryVariantBeforeTheCatalogueIsKnown()
    {
        Client client;
        // Signs in without fetching the catalogue, so no test is known and the variants in the
        // reply have nothing to belong to.
        QVERIFY(ServerFixture::signIn(client.session));
        QSignalSpy fetched(&client.variants, &Services::TestVariantHandler::testVariantsFetched);
        client.variants.fetchTestVariants();
        QVERIFY(fetched.wait());
        QVERIFY(client.variants.testVariants().isEmpty());
        // The fetch still counts as successful: it signals and stores an empty array, which
        // differs from having no offline copy.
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
        // A copy is not listed until the server has accepted it. Until then only the caller knows
        // it.
        QVERIFY(!client.variants.testVariants().contains(copy));

        QSignalSpy idChanged(copy, &Models::TestVariant::idChanged);
        QSignalSpy dirtyChanged(copy, &Models::TestVariant::dirtyChanged);
        QSignalSpy fetched(&client.variants, &Services::TestVariantHandler::testVariantsFetched);
        client.variants.saveUserTestVariant(copy);
        // A successful save announces itself with the same signal as a fetch, since the list has
        // changed.
        QVERIFY(fetched.wait());
        // A copy that the server does not know yet is created with POST. Once it has an id, the
        // second save goes to its own path with PUT.
        QCOMPARE(countRequests(*m_server, "POST", u"/api/test_variants"_s), 1);
        QCOMPARE(idChanged.size(), 1);
        QVERIFY(!copy->id().isEmpty());
        QCOMPARE(idChanged.constFirst().constFirst().toString(), copy->id());
        QCOMPARE(m_server->catalogue().testVariant(copy->id()).value("names"_L1).toObject().value("en"_L1),
            u"Copy of Default variant"_s);
        QCOMPARE(dirtyChanged.size(), 1);
        QVERIFY(!copy->dirty());
        // The list takes in the very object that was saved rather than a new one built from the
        // reply, so pointers to it stay useful.
        QCOMPARE(client.variants.testVariants().count(copy), 1);
        // The three demo variants plus the new copy. Saving writes the offline copy too, without
        // waiting for a refetch.
        QCOMPARE(client.variants.offlineCopy().array().size(), 4);

        Models::TestVariantParameter *parameter = copy->parameters().constFirst();
        parameter->setValue(u"7"_s);
        // Changing a parameter marks the variant that contains it as unsaved.
        QVERIFY(copy->dirty());
        client.variants.saveUserTestVariant(copy);
        QVERIFY(fetched.wait());
        QCOMPARE(countRequests(*m_server, "PUT", u"/api/test_variants/"_s + copy->id()), 1);
        // Still the one signal from the first save: an update keeps the id and does not announce
        // it again.
        QCOMPARE(idChanged.size(), 1);
        QVERIFY(!copy->dirty());
        QCOMPARE(client.variants.testVariants().count(copy), 1);
        QCOMPARE(client.variants.testVariants().size(), 4);
        const QJsonArray storedCopy = client.variants.offlineCopy().array();
        QCOMPARE(storedCopy.size(), 4);
        // The copy was appended as the fourth entry and is updated there, so the new value must be
        // in the last stored variant while the total stays at 4.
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
        // A refetch builds new objects, so the value is checked on the variant found by id, not on
        // the one that was edited.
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
            // Checked inside the slot, because the list must already be without the variant when
            // the signal arrives, not just some time later.
            QVERIFY(!client.variants.testVariants().contains(own));
        });
        // The signal carries the variant itself, so the object must still exist at this point. The
        // handler leaves its destruction to the receiver.
        connect(&client.variants, &Services::TestVariantHandler::userTestVariantDeleted, this,
            [&](Models::TestVariant *deleted) { events.append(deleted == own ? u"deleted"_s : u"other"_s); });
        client.variants.deleteUserTestVariant(own);
        QTRY_COMPARE(events, (QStringList { u"fetched"_s, u"deleted"_s }));
        QVERIFY(m_server->catalogue().testVariant(ownId).isEmpty());
        QCOMPARE(client.variants.findTestVariantById(ownId), nullptr);
        // The scenes delete it.
        own->deleteLater();
        TestSupport::runDeferredDeletions();

        // A new client that is offline from the start has nothing but the settings to read, so a
        // variant left in the offline copy would reappear here.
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
        // A 500 gives a general text even though the scripted body has a message, while a 422
        // passes on the message from the body. In the offline rows the status is only a filler, as
        // the text comes from the client.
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
        // Switched off only after the first fetch, so the variant to save or delete is already
        // listed.
        client.network.setOffline(offline);
        QSignalSpy saveErrors(&client.variants, &Services::TestVariantHandler::userTestVariantSaveError);
        QSignalSpy deleteErrors(&client.variants, &Services::TestVariantHandler::userTestVariantDeleteError);
        QSignalSpy fetched(&client.variants, &Services::TestVariantHandler::testVariantsFetched);
        // Makes the variant dirty in the deletion rows as well. The last check then shows that a
        // failure neither loses the change nor marks it as saved.
        own->setQuestionsMaximum(3);
        if (deleting)
            client.variants.deleteUserTestVariant(own);
        else
            client.variants.saveUserTestVariant(own);
        QSignalSpy &errors = deleting ? deleteErrors : saveErrors;
        QTRY_COMPARE(errors.size(), 1);
        QCOMPARE(errors.constFirst().constFirst().toString(), failure);
        // The signal for a changed list must stay silent, since a failed save or deletion changes
        // nothing in it.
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
        // The failure is logged as two warnings, first the status and then the body. The body is
        // indented here in the same way, so that the expected text matches exactly.
        QTest::ignoreMessage(QtWarningMsg, "testVariantsFetchFailure 500");
        QTest::ignoreMessage(QtWarningMsg, QJsonDocument::fromJson(body).toJson(QJsonDocument::Indented).constData());
        client.variants.fetchTestVariants();
        // The first request came from signInAndFetch() and the second is the failing one. The
        // count proves only that the server got it, so the wait that follows gives a wrong signal
        // time to show up.
        QTRY_COMPARE(countRequests(*m_server, "GET", u"/api/test_variants"_s), 2);
        QTest::qWait(200);
        QCOMPARE(fetched.size(), 0);
        QCOMPARE(englishNames(client.variants.testVariants()), demoNames);
    }

    void keepsTheOfflineCopyEncrypted()
    {
        {
            // The inner scope ends the first client, so what is read afterwards is what a finished
            // run leaves behind.
            Client client;
            QVERIFY(client.signInAndFetch());
        }
        const QByteArray record = Misc::Settings().value(u"r"_s).toByteArray();
        // An empty record would also pass the search for names, so the test first makes sure that
        // something was stored.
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
        // There is no waiting here: the offline load of the catalogue and of the variants happens
        // within the call, and signals once.
        QCOMPARE(fetched.size(), 1);
        QCOMPARE(englishNames(client.variants.testVariants()), demoNames);
        // The owner comes back with the variant.
        QCOMPARE(client.variants.testVariants().constLast()->user()->publicName(), u"Demo Pilot"_s);
    }

    void fetchOfflineWithoutACopyDoesNothing()
    {
        Client client;
        // Signed in but never fetched, so there is no offline copy to fall back on. The handler
        // then does not even signal an empty list.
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
        // A copy of the list, because the refetch replaces the handler's own. The guarded pointers
        // taken from it turn null when their variant is destroyed, which is how the test observes
        // lifetimes.
        const QList<Models::TestVariant *> before = client.variants.testVariants();
        const QPointer<Models::TestVariant> held = before.at(0);
        const QPointer<Models::TestVariant> listed = before.at(1);
        const QPointer<Models::TestVariant> unheld = before.at(2);
        const QPointer<Models::TestVariant> copy = before.at(1)->makeCopy();
        auto hold = client.variants.holdTestVariant(held);
        // Copying a hold shares it: the variant counts as held until both are released.
        auto secondHold = hold;
        auto copyHold = client.variants.holdTestVariant(copy);
        QVERIFY(client.variants.isHeld(held));
        QCOMPARE(hold.get(), held.data());
        // Holding nothing gives an empty hold, so a caller need not check for null first.
        QCOMPARE(client.variants.holdTestVariant(nullptr), nullptr);

        QSignalSpy fetched(&client.variants, &Services::TestVariantHandler::testVariantsFetched);
        client.variants.fetchTestVariants();
        QVERIFY(fetched.wait());
        // Replaced variants are deleted through the event loop, so the pending deletions are run
        // before the pointers are checked. Only the held variant survives, although it is no
        // longer listed.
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

        // The last hold on a variant that is no longer listed. Releasing it ends the held state at
        // once, but the object goes only when the deferred deletions run.
        secondHold.reset();
        QVERIFY(!client.variants.isHeld(held));
        TestSupport::runDeferredDeletions();
        QVERIFY(!held);
        QVERIFY(copy);
        // The handler never listed this copy and does not delete it, so the test has to.
        delete copy.data();
    }

    void keepsTheIdWhenTheSaveReplyHasNone()
    {
        Client client;
        QVERIFY(client.signInAndFetch());
        Models::TestVariant *own = findByName(client.variants.testVariants(), u"My exam rehearsal"_s);
        const QString id = own->id();
        // An update may be answered by an empty object, since the variant already has its id. A
        // new variant cannot do without one, and the same reply to a POST is refused.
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
        // The delay leaves time to remove the variant between the request and its reply. The reply
        // carries another id, which the handler would apply if it still reached for the variant.
        m_server->script("PUT", u"/api/test_variants/"_s + own->id(),
            DevServer::RouteScript::reply(200, R"({"test_variant":{"id":"other"}})")
                .delayedBy(std::chrono::milliseconds(300)));
        client.variants.saveUserTestVariant(own);
        // Waits until the request has reached the server, so the variant is removed while the save
        // is truly under way.
        QTRY_COMPARE(countRequests(*m_server, "PUT", u"/api/test_variants/"_s + own->id()), 1);
        // An empty list replaces the current one, and running the deferred deletions destroys the
        // variant for real before the reply arrives.
        client.variants.setTestVariantsFromJson({});
        TestSupport::runDeferredDeletions();
        // Created after the list was emptied, so that only the late reply could add to its count.
        QSignalSpy fetched(&client.variants, &Services::TestVariantHandler::testVariantsFetched);
        QSignalSpy finished(&client.network, &Services::NetworkManager::requestFinishedLoading);
        QVERIFY(finished.wait());
        QCOMPARE(fetched.size(), 0);
        QVERIFY(client.variants.testVariants().isEmpty());
    }

    void refusesAHostileList_data()
    {
        TestSupport::addHostileListRows("test_variants");
        // Three elements that fail in different ways: null, no test id, and a test id of the wrong
        // type. When no element can be read, the whole reply is refused instead of being taken for
        // an empty list.
        QTest::newRow("nothing readable")
            << QByteArray(R"({"test_variants":[null,{"id":"v"},{"test_id":4}]})") << false;
    }

    // The variants listed and their offline copy stay what the last good reply gave; at the next start,
    // with none listed yet, the offline copy is.
    void refusesAHostileList()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, nextRun);
        auto client = std::make_unique<Client>();
        QVERIFY(client->signInAndFetch());
        // The first client has left a good offline copy. The second starts with nothing listed, so
        // the names found at the end can only come from that copy.
        if (nextRun) {
            client = std::make_unique<Client>();
            QVERIFY(client->signInWithNewToken());
        }
        const QByteArray record = offlineRecord();
        m_server->script("GET", u"/api/test_variants"_s, DevServer::RouteScript::reply(200, body));
        // Only this row gets as far as warnings about single elements, and they come before the
        // refusal of the whole list.
        if (QByteArray(QTest::currentDataTag()) == "nothing readable") {
            QTest::ignoreMessage(QtWarningMsg, "Element 0 left out: null, not an object");
            QTest::ignoreMessage(QtWarningMsg, "Element 1 left out: test_id is missing, not text");
            QTest::ignoreMessage(QtWarningMsg, "Element 2 left out: test_id is a number, not text");
        }
        const TestSupport::MessageCapture refusal;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u'^' + listRefusal));
        // On a new run the fetch starts with the catalogue, and the variants follow from it.
        // Otherwise the variants are fetched directly.
        if (nextRun)
            client->catalogue.fetchSelections();
        else
            client->variants.fetchTestVariants();
        // A refused list gives no signal to wait for, so the captured warning tells that the reply
        // has been handled.
        QTRY_VERIFY(refusal.hasMessageStartingWith(listRefusal));
        QCOMPARE(englishNames(client->variants.testVariants()), demoNames);
        QCOMPARE(offlineRecord(), record);
    }

    // One bad variant costs only itself: the others are listed and stored.
    void leavesOutTheVariantsThatDoNotRead()
    {
        Client client;
        QVERIFY(client.signInAndFetch());
        QJsonArray variants = m_server->catalogue().testVariantsOf(client.session.user()->id());
        // The server's four variants become seven elements, with bad ones at 1, 2 and 6. The
        // warnings count positions in the reply, so the one appended last is element 6 although
        // fewer have been kept by then.
        variants.insert(1, QJsonValue::Null);
        variants.insert(2, QJsonObject { { "test_id"_L1, Client::textBankTestId() }, { "names"_L1, u"x"_s } });
        variants.append(QJsonObject {
            { "test_id"_L1, Client::textBankTestId() }, { "test_variant_parameters"_L1, QJsonArray { 1 } } });
        m_server->script("GET", u"/api/test_variants"_s, DevServer::RouteScript::reply(200, variantsReply(variants)));
        QTest::ignoreMessage(QtWarningMsg, "Element 1 left out: null, not an object");
        QTest::ignoreMessage(QtWarningMsg, "Element 2 left out: names is text, not an object");
        QTest::ignoreMessage(QtWarningMsg, "Element 6 left out: test_variant_parameters[0]: a number, not an object");
        QSignalSpy fetched(&client.variants, &Services::TestVariantHandler::testVariantsFetched);
        client.variants.fetchTestVariants();
        QVERIFY(fetched.wait());
        // Of the four that can be read, the last is of a test outside the catalogue and is dropped
        // without a warning, which leaves the three demo variants in both the list and the offline
        // copy.
        QCOMPARE(englishNames(client.variants.testVariants()), demoNames);
        QCOMPARE(storedNames(client.variants), demoNames);
    }

    void refusesHostileSaveAndDeleteReplies_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("body");
        for (const TestSupport::HostileBody &hostile : TestSupport::hostileBodies("test_variant")) {
            // An object without the variant, or with an empty one, says nothing wrong about an update or a
            // deletion; the rows of a new variant below have them.
            const QByteArray name = hostile.name;
            if (name == "no list" || name == "null list" || name == "object list")
                continue;
            for (const QByteArray &method : { QByteArray("POST"), QByteArray("PUT"), QByteArray("DELETE") })
                QTest::addRow("%s, %s", method.constData(), hostile.name) << method << hostile.body;
        }
        // A new variant depends on the reply for its id, so a missing variant, a missing id and an
        // empty id are refused. For an update or a deletion the reply is refused when what it
        // holds has the wrong type, or, for a deletion, names another variant.
        QTest::newRow("POST, no variant") << QByteArray("POST") << QByteArray("{}");
        QTest::newRow("POST, no id") << QByteArray("POST") << QByteArray(R"({"test_variant":{}})");
        QTest::newRow("POST, empty id") << QByteArray("POST") << QByteArray(R"({"test_variant":{"id":""}})");
        QTest::newRow("PUT, a number variant") << QByteArray("PUT") << QByteArray(R"({"test_variant":5})");
        QTest::newRow("PUT, a number id") << QByteArray("PUT") << QByteArray(R"({"test_variant":{"id":7}})");
        QTest::newRow("DELETE, a list") << QByteArray("DELETE") << QByteArray(R"({"test_variant":[]})");
        QTest::newRow("DELETE, another variant")
            << QByteArray("DELETE") << QByteArray(R"({"test_variant":{"id":"another"}})");
    }

    // The variant stays as it was, unsaved or listed; the offline copy is not rewritten; the scene is told.
    void refusesHostileSaveAndDeleteReplies()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, body);
        Client client;
        QVERIFY(client.signInAndFetch());
        Models::TestVariant *own = findByName(client.variants.testVariants(), u"My exam rehearsal"_s);
        const bool deleting = method == "DELETE";
        // A POST needs a variant that the server does not know, so those rows save a fresh copy.
        // The others work on the listed variant and its own path.
        const QPointer<Models::TestVariant> variant = method == "POST" ? own->makeCopy() : own;
        const QString path = method == "POST" ? u"/api/test_variants"_s : u"/api/test_variants/"_s + own->id();
        m_server->script(method, path, DevServer::RouteScript::reply(200, body));
        const QByteArray record = offlineRecord();
        // Only the error signal that belongs to the operation is watched, so a failure reported
        // through the other one would make the test time out.
        QSignalSpy errors(&client.variants,
            deleting ? &Services::TestVariantHandler::userTestVariantDeleteError
                     : &Services::TestVariantHandler::userTestVariantSaveError);
        QSignalSpy fetched(&client.variants, &Services::TestVariantHandler::testVariantsFetched);
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(deleting ? u"^The reply to the deletion of a test variant is refused: "_s
                                        : u"^The reply to the save of a test variant is refused: "_s));
        if (deleting) {
            client.variants.deleteUserTestVariant(variant);
        } else {
            variant->setQuestionsMaximum(3);
            client.variants.saveUserTestVariant(variant);
        }
        QTRY_COMPARE(errors.size(), 1);
        // The user gets one general text whatever was wrong with the reply. The reason goes to the
        // warning only.
        QCOMPARE(
            errors.constFirst().constFirst().toString(), u"The server's answer could not be read. Please try again."_s);
        QCOMPARE(fetched.size(), 0);
        QCOMPARE(englishNames(client.variants.testVariants()), demoNames);
        // Saving rows changed the variant first, and the refusal must leave that change unsaved.
        // Deletion rows never touched it.
        QCOMPARE(variant->dirty(), !deleting);
        QCOMPARE(variant->isCopy(), method == "POST");
        QCOMPARE(offlineRecord(), record);
        // A refused copy does not join the list, so nothing else deletes it.
        if (method == "POST")
            delete variant.data();
    }

    // Good and hostile lists in turn: the variants listed and their copy are always the last good ones, and
    // a hostile list leaves the record as it was.
    void keepsTheLastGoodVariantsThroughHostileReplies()
    {
        Client client;
        QVERIFY(client.signInAndFetch());
        const QList<TestSupport::HostileBody> hostile = TestSupport::hostileBodies("test_variants");
        QSignalSpy fetched(&client.variants, &Services::TestVariantHandler::testVariantsFetched);
        // Round 0 is a hostile one, so the demo variants are the first list that has to survive.
        QStringList lastGood = demoNames;
        // Even rounds send a hostile body and odd rounds a good list. With three bodies the rounds
        // would run from 0 to 5, using body 0 in round 0, body 1 in round 2 and body 2 in round 4.
        for (int round = 0; round < 2 * hostile.size(); ++round) {
            const QByteArray record = offlineRecord();
            if (round % 2 == 0) {
                m_server->script(
                    "GET", u"/api/test_variants"_s, DevServer::RouteScript::reply(200, hostile.at(round / 2).body));
                const TestSupport::MessageCapture refusal;
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u'^' + listRefusal));
                client.variants.fetchTestVariants();
                QTRY_VERIFY(refusal.hasMessageStartingWith(listRefusal));
                QCOMPARE(offlineRecord(), record);
            } else {
                // The round number makes the names new each time, for example "round 1" and "also
                // 1", so a list left over from an earlier round cannot pass for the current one.
                lastGood = QStringList { u"round %1"_s.arg(round), u"also %1"_s.arg(round) };
                m_server->script("GET", u"/api/test_variants"_s,
                    DevServer::RouteScript::reply(
                        200, variantsReply({ variantNamed(lastGood.at(0)), variantNamed(lastGood.at(1)) })));
                // The spy counts over the whole test, so the number before the call is kept and
                // exactly one more is awaited.
                const qsizetype listed = fetched.size();
                client.variants.fetchTestVariants();
                QTRY_COMPARE(fetched.size(), listed + 1);
                QVERIFY(offlineRecord() != record);
            }
            // Checked after both sorts of round: a good list has replaced the previous names, and
            // a hostile one has left them in the list and in the offline copy.
            QCOMPARE(englishNames(client.variants.testVariants()), lastGood);
            QCOMPARE(storedNames(client.variants), lastGood);
        }
    }

private:
};

QTEST_GUILESS_MAIN(TestVariantHandlerTest)
#include "test_variant_handler_test.moc"
