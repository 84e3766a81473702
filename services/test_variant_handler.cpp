/*
 * Keeps the signed-in user's test variants in step with the server and with an offline copy in a
 * secure store. A fetch replaces the whole list from the reply, or from the copy when the program
 * is offline; a save or a deletion changes one entry once its reply has passed a check. After such
 * a change the list is announced and, unless it came from the copy, written back to it. Successful
 * replies that arrive after sign-out are dropped. Variants that leave by replacement or sign-out
 * are deleted later, and those still held wait for their last hold.
 */
#include "services/test_variant_handler.h"

#include <algorithm>

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QPointer>
#include <QUrl>

#include "misc/secure_store.h"
#include "models/json_functions.h"
#include "models/read_only_list.h"
#include "models/test_variant.h"
#include "services/app_version_decorator.h"
#include "services/device_handler.h"
#include "services/logged_body.h"
#include "services/network_manager.h"
#include "services/network_manager_json_request.h"
#include "services/selection_fetcher.h"
#include "services/session_handler.h"
#include "services/session_id_decorator.h"

using namespace Qt::StringLiterals;

namespace Services {

namespace {

// A 500 gets a fixed text whatever its body holds; another status, such as 422, gets the message
// read from the reply.
QString errorText(int status, const QJsonDocument &reply)
{
    return status == 500 ? TestVariantHandler::tr("Server error") : NetworkManager::errorMessage(reply);
}

QString unreadableReply()
{
    return TestVariantHandler::tr("The server's answer could not be read. Please try again.");
}

// A reply to a save is an object whose "test_variant" is an object with the variant's id as text; a new
// variant needs both, an update may come back without them.
QString savedReplyDefect(const QJsonDocument &reply, bool created)
{
    if (QString defect = Models::replyDefect(reply); !defect.isEmpty())
        return defect;
    const QJsonValue saved = reply.object().value("test_variant"_L1);
    // An update answered with an empty object ends here without a defect. For a new variant the
    // same reply goes on to the object check, where `created` makes the id required.
    if (!created && (saved.isUndefined() || saved.isNull()))
        return {};
    return Models::objectDefect(saved, { { "id"_L1, QJsonValue::String, created } });
}

// A reply to a deletion is an object that names no other variant than the deleted one.
QString deletedReplyDefect(const QJsonDocument &reply, const QString &id)
{
    if (QString defect = Models::replyDefect(reply); !defect.isEmpty())
        return defect;
    const QJsonValue deleted = reply.object().value("test_variant"_L1);
    if (deleted.isUndefined() || deleted.isNull())
        return {};
    if (QString defect = Models::objectDefect(deleted, { { "id"_L1, QJsonValue::String } }); !defect.isEmpty())
        return defect;
    const QJsonValue deletedId = deleted.toObject().value("id"_L1);
    // Deleting "a1" with a reply that names "a2" gives a defect, so the caller leaves "a1" listed.
    // An id that is not text is not compared.
    return deletedId.isString() && deletedId.toString() != id ? u"another variant's id"_s : QString();
}

} // namespace

TestVariantHandler::TestVariantHandler(NetworkManager *networkManager, SelectionFetcher *selectionFetcher,
    SessionHandler *sessionHandler, DeviceHandler *deviceHandler)
    : m_networkManager(networkManager)
    , m_selectionFetcher(selectionFetcher)
    , m_sessionHandler(sessionHandler)
    , m_offlineCopy(std::make_unique<Misc::SecureStore>(
          Misc::SecureStore::Identifier::of(deviceHandler, &DeviceHandler::deviceId, &DeviceHandler::deviceIdChanged),
          Misc::SecureStore::Identifier::of(
              sessionHandler, &SessionHandler::authTokenId, &SessionHandler::authTokenIdChanged),
          u'r'))
{
    // Each testVariantsFetched also raises testVariantsChanged, so code that replaces or edits the
    // list emits only the first; forgetTestVariants, which fetches nothing, emits the second
    // directly.
    connect(this, &TestVariantHandler::testVariantsFetched, this, &TestVariantHandler::testVariantsChanged);
    connect(m_sessionHandler, &SessionHandler::logoutSuccess, this, &TestVariantHandler::forgetTestVariants);
    connect(m_sessionHandler, &SessionHandler::sessionExpired, this, &TestVariantHandler::forgetTestVariants);
}

TestVariantHandler::~TestVariantHandler() = default;

const QList<Models::TestVariant *> &TestVariantHandler::testVariants() const
{
    return m_testVariants;
}

// Gives null when no id matches. The next fetch may retire the variant found, so a caller that
// keeps the pointer across events needs a hold from holdTestVariant.
Models::TestVariant *TestVariantHandler::findTestVariantById(const QString &testVariantId) const
{
    const auto found = std::ranges::find_if(m_testVariants,
        [&testVariantId](const Models::TestVariant *variant) { return variant->id() == testVariantId; });
    return found == m_testVariants.cend() ? nullptr : *found;
}

// The returned pointer does not delete the variant itself: its deleter calls release, which lowers
// the count in m_holds. Each call makes an independent shared pointer and adds one, so after two
// calls both pointers must go before the hold ends. Null gives an empty pointer and counts
// nothing.
std::shared_ptr<Models::TestVariant> TestVariantHandler::holdTestVariant(Models::TestVariant *testVariant)
{
    if (!testVariant)
        return {};
    ++m_holds[testVariant];
    return { testVariant, [handler = QPointer(this)](Models::TestVariant *variant) {
                // A hold may outlive the handler; there is then no count left to lower.
                if (handler)
                    handler->release(variant);
            } };
}

bool TestVariantHandler::isHeld(const Models::TestVariant *testVariant) const
{
    return m_holds.contains(testVariant);
}

// Replaces the list without a signal; the callers emit testVariantsFetched once it is complete.
void TestVariantHandler::setTestVariantsFromJson(const QJsonArray &testVariants)
{
    for (Models::TestVariant *variant : std::exchange(m_testVariants, {}))
        retire(variant);
    for (const QJsonValue &element : Models::readableElements(testVariants, &Models::TestVariant::jsonDefect, lc())) {
        const QJsonObject json = element.toObject();
        // A variant is listed only if the selection fetcher knows its test, so the tests have to
        // be there before the variants are read.
        if (m_selectionFetcher->findTestById(json.value("test_id"_L1).toString()))
            m_testVariants.append(new Models::TestVariant(this, json));
    }
}

QJsonDocument TestVariantHandler::offlineCopy() const
{
    return m_offlineCopy->document();
}

void TestVariantHandler::fetchTestVariants()
{
    using Request = NetworkManager::Request;
    auto request = Request::makeJson(
        Request::Verb::Get, QUrl(u"/api/test_variants"_s), QJsonDocument(),
        [this](int, const QJsonDocument &reply) {
            // The user may sign out between request and reply: the list that forgetTestVariants
            // emptied would be filled again and saved as the offline copy.
            if (!signedOut())
                onTestVariantsReply(reply);
        },
        [this](int status, const QJsonDocument &reply) { onTestVariantsError(status, reply); },
        [this] {
            if (!signedOut())
                loadOfflineCopy();
        });
    // No answer, not even by the deadline: as for a refused one, the variants stay the last good ones.
    request->setOnTransportFailure([this](const QString &) {
        if (!signedOut())
            keepLastGoodVariants();
    });
    request->addDecorator(SessionIdDecorator::make(m_sessionHandler));
    request->addDecorator(AppVersionDecorator::make());
    m_networkManager->send(request);
}

// An empty id marks a variant that the server has not saved yet: it is created with a POST to the
// collection, while one with an id is updated with a PUT to its own route. The list changes only
// in onSaved, after the server's answer. A null variant is ignored without a signal.
void TestVariantHandler::saveUserTestVariant(Models::TestVariant *testVariant)
{
    if (!testVariant)
        return;
    using Request = NetworkManager::Request;
    const bool update = !testVariant->id().isEmpty();
    const QUrl path(
        update ? NetworkManager::routeUrl(u"/api/test_variants/", testVariant->id()) : QUrl(u"/api/test_variants"_s));
    // The reply may come after a fetch has replaced and deleted the variant.
    const QPointer<Models::TestVariant> guarded(testVariant);
    auto request = Request::makeJson(
        update ? Request::Verb::Put : Request::Verb::Post, path,
        QJsonDocument(QJsonObject { { "test_variant"_L1, testVariant->toJson() } }),
        [this, guarded](int, const QJsonDocument &reply) {
            if (guarded && !signedOut())
                onSaved(guarded, reply);
        },
        [this](int status, const QJsonDocument &reply) { emit userTestVariantSaveError(errorText(status, reply)); },
        [this] { emit userTestVariantSaveError(tr("Sorry, it is not possible to save your test variant offline.")); },
        tr("Saving your test variant"));
    request->addDecorator(SessionIdDecorator::make(m_sessionHandler));
    request->addDecorator(AppVersionDecorator::make());
    m_networkManager->send(request);
}

// The variant stays listed until the server confirms, so a refusal or offline mode needs no undo,
// only the error signal.
void TestVariantHandler::deleteUserTestVariant(Models::TestVariant *testVariant)
{
    if (!testVariant)
        return;
    using Request = NetworkManager::Request;
    const QPointer<Models::TestVariant> guarded(testVariant);
    auto request = Request::makeJson(
        Request::Verb::Delete, NetworkManager::routeUrl(u"/api/test_variants/", testVariant->id()), QJsonDocument(),
        [this, guarded](int, const QJsonDocument &reply) {
            if (guarded && !signedOut())
                onDeleted(guarded, reply);
        },
        [this](int status, const QJsonDocument &reply) { emit userTestVariantDeleteError(errorText(status, reply)); },
        [this] {
            emit userTestVariantDeleteError(tr("Sorry, it is not possible to delete your test variant offline."));
        },
        tr("Deleting your test variant"));
    request->addDecorator(SessionIdDecorator::make(m_sessionHandler));
    request->addDecorator(AppVersionDecorator::make());
    m_networkManager->send(request);
}

// Empties the list but leaves the offline copy stored. An already empty list gives no signal.
void TestVariantHandler::forgetTestVariants()
{
    if (m_testVariants.isEmpty())
        return;
    for (Models::TestVariant *variant : std::exchange(m_testVariants, {}))
        retire(variant);
    emit testVariantsChanged();
}

// An offline login leaves the null UUID as session id, which is not empty, so the offline copy can
// still be loaded then.
bool TestVariantHandler::signedOut() const
{
    return m_sessionHandler->sessionId().isEmpty();
}

void TestVariantHandler::onTestVariantsReply(const QJsonDocument &reply)
{
    const Models::ReplyList list
        = Models::readableReplyList(reply, "test_variants"_L1, &Models::TestVariant::jsonDefect, lc());
    if (!list.defect.isEmpty()) {
        refuseReply(list.defect);
        return;
    }
    // Replaced before it is saved, since saveOfflineCopy writes what m_testVariants holds at that
    // moment.
    setTestVariantsFromJson(list.elements);
    emit testVariantsFetched();
    saveOfflineCopy();
}

void TestVariantHandler::refuseReply(const QString &defect)
{
    // Taken as an empty list, it would also be saved over the offline copy.
    qCWarning(lc()).noquote() << "The test variants' reply is refused:" << defect;
    keepLastGoodVariants();
}

void TestVariantHandler::keepLastGoodVariants()
{
    // Without variants yet, the last good ones are the offline copy.
    if (m_testVariants.isEmpty())
        loadOfflineCopy();
}

void TestVariantHandler::onTestVariantsError(int status, const QJsonDocument &reply)
{
    qCWarning(lc()) << "testVariantsFetchFailure" << status;
    qCWarning(lc()).noquote() << loggedBody(reply, QJsonDocument::Indented);
}

void TestVariantHandler::loadOfflineCopy()
{
    const QJsonDocument document = m_offlineCopy->document();
    // Anything but an array leaves the list as it is, with no signal. A saved empty list is still
    // an array, so loading it empties the list and signals.
    if (!document.isArray())
        return;
    setTestVariantsFromJson(document.array());
    emit testVariantsFetched();
}

// The reply is checked before anything changes, so a refused one leaves the variant's id, its
// dirty flag and the list untouched. An accepted one sets the id before the copy is written, so
// the copy holds the variant under that id.
void TestVariantHandler::onSaved(Models::TestVariant *testVariant, const QJsonDocument &reply)
{
    // A copy is saved only with the id that the server gave it; an update may come back without one.
    if (const QString defect = savedReplyDefect(reply, testVariant->id().isEmpty()); !defect.isEmpty()) {
        qCWarning(lc()).noquote() << "The reply to the save of a test variant is refused:" << defect;
        emit userTestVariantSaveError(unreadableReply());
        return;
    }
    // Both setters signal only a change. A reply without an id must not turn a saved variant back into an
    // unsaved copy, which the next save would create a second time.
    const QString id = reply.object().value("test_variant"_L1).toObject().value("id"_L1).toString();
    if (id.isEmpty())
        qCWarning(lc()) << "The server saved the test variant" << testVariant << "without giving its id";
    else
        testVariant->setId(id);
    testVariant->setDirty(false);
    // An update is listed already: listing it again would show it twice.
    if (!m_testVariants.contains(testVariant))
        m_testVariants.append(testVariant);
    emit testVariantsFetched();
    saveOfflineCopy();
}

void TestVariantHandler::onDeleted(Models::TestVariant *testVariant, const QJsonDocument &reply)
{
    // Left listed, the variant is shown as the server holds it at the next fetch.
    if (const QString defect = deletedReplyDefect(reply, testVariant->id()); !defect.isEmpty()) {
        qCWarning(lc()).noquote() << "The reply to the deletion of a test variant is refused:" << defect;
        emit userTestVariantDeleteError(unreadableReply());
        return;
    }
    // Taken out before the signals, so that receivers reading the list no longer find the variant.
    m_testVariants.removeAll(testVariant);
    emit testVariantsFetched();
    emit userTestVariantDeleted(testVariant);
    // Without this the copy would bring the deleted variant back at the next offline start.
    saveOfflineCopy();
}

void TestVariantHandler::saveOfflineCopy()
{
    QJsonArray variants;
    for (const Models::TestVariant *variant : std::as_const(m_testVariants))
        variants.append(variant->toJson());
    m_offlineCopy->setDocument(QJsonDocument(variants));
}

// Takes a variant that has left the list. A held one is parked in m_retiredHeld until release;
// another is deleted through the event loop, so code now running can still finish with it.
void TestVariantHandler::retire(Models::TestVariant *testVariant)
{
    if (isHeld(testVariant))
        m_retiredHeld.append(testVariant);
    else
        testVariant->deleteLater();
}

// Ends one hold. From a count of 2, the first call lowers it to 1 and returns; the second reaches
// 0 and erases the entry. Only a variant retired meanwhile is then deleted, while one still listed
// stays. A variant without an entry is ignored.
void TestVariantHandler::release(Models::TestVariant *testVariant)
{
    const auto hold = m_holds.find(testVariant);
    if (hold == m_holds.end() || --hold->second > 0)
        return;
    m_holds.erase(hold);
    if (m_retiredHeld.removeAll(testVariant) > 0)
        testVariant->deleteLater();
}

QQmlListProperty<Models::TestVariant> TestVariantHandler::testVariantList()
{
    return Models::readOnlyList(this, m_testVariants);
}

} // namespace Services
