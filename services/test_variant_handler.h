#pragma once

#include <map>
#include <memory>

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>

#include "misc/loggable.h"

Q_MOC_INCLUDE("models/test_variant.h")

class QJsonArray;
class QJsonDocument;

namespace Misc {
class SecureStore;
}

namespace Models {
class TestVariant;
}

namespace Services {

class DeviceHandler;
class NetworkManager;
class SelectionFetcher;
class SessionHandler;

// The test variants that the account can run, the server's and the user's own, each a child of the handler:
// fetched after every catalogue fetch (those whose test the catalogue lacks are dropped), the user's saved
// and deleted on the server, and kept in an encrypted offline copy (settings key "r") that follows the list.
//
// Lifetime: every fetch or offline load replaces the whole list and deletes the replaced variants later,
// from the event loop, so that a scene still holding one keeps a valid object until control returns there.
// Whatever runs on a variant for longer (an instance) takes a hold on it with holdTestVariant: a held
// variant that a fetch replaces is deleted only when its last hold is released. A variant that the user
// deleted leaves the list and is deleted by the scenes (its deleteLater); they do so only once no instance
// runs on it. Signing out or a session that expires empties the list (the offline copy stays), the variants
// going as after a fetch.
class TestVariantHandler final : public QObject, public Misc::Loggable<TestVariantHandler>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TestVariantHandler)
    Q_PROPERTY(QQmlListProperty<Models::TestVariant> testVariants READ testVariantList NOTIFY testVariantsChanged)

public:
    // The offline copy is keyed by the device handler's device id and the session handler's auth token id.
    TestVariantHandler(NetworkManager *networkManager, SelectionFetcher *selectionFetcher,
        SessionHandler *sessionHandler, DeviceHandler *deviceHandler);
    ~TestVariantHandler() override;

    // In server order, then the variants saved since the last fetch.
    const QList<Models::TestVariant *> &testVariants() const;

    // The first listed variant whose id equals the text exactly, or null.
    Q_INVOKABLE Models::TestVariant *findTestVariantById(const QString &testVariantId) const;

    // The variant, kept alive for as long as the returned pointer or a copy of it exists, even when a
    // fetch replaces the list meanwhile; null for null. Releasing the last hold deletes (later) a variant
    // that is no longer listed, and leaves a listed one or an unsaved copy alone. A hold that outlives
    // the handler points to nothing valid: the variants are the handler's children.
    std::shared_ptr<Models::TestVariant> holdTestVariant(Models::TestVariant *testVariant);
    // Whether a hold is taken on the variant.
    bool isHeld(const Models::TestVariant *testVariant) const;

    // Replaces the list with the variants of the array whose "test_id" the catalogue knows; one that does
    // not read as sent is left out with a warning.
    void setTestVariantsFromJson(const QJsonArray &testVariants);
    // The stored copy as it is now (a null document when there is none).
    QJsonDocument offlineCopy() const;

public slots:
    void fetchTestVariants();
    // Creates (POST) or updates (PUT) the variant on the server; nothing for null.
    void saveUserTestVariant(Models::TestVariant *testVariant);
    // Deletes the variant on the server and takes it off the list; nothing for null.
    void deleteUserTestVariant(Models::TestVariant *testVariant);

signals:
    // The list changed: fetch, offline load, save or delete.
    void testVariantsFetched();
    // The list changed as above, or was emptied at the end of a session.
    void testVariantsChanged();
    void userTestVariantSaveError(const QString &errorString);
    void userTestVariantDeleted(Models::TestVariant *testVariant);
    void userTestVariantDeleteError(const QString &errorString);

private:
    void forgetTestVariants();
    // The session ended while a reply was on its way: it belongs to an account that is gone.
    bool signedOut() const;
    void onTestVariantsReply(const QJsonDocument &reply);
    void onTestVariantsError(int status, const QJsonDocument &reply);
    // The list and its offline copy stay the last good ones.
    void refuseReply(const QString &defect);
    // The fetch failed: the variants shown, or else the offline copy, stay.
    void keepLastGoodVariants();
    void loadOfflineCopy();
    void onSaved(Models::TestVariant *testVariant, const QJsonDocument &reply);
    void onDeleted(Models::TestVariant *testVariant, const QJsonDocument &reply);
    void saveOfflineCopy();
    void retire(Models::TestVariant *testVariant);
    void release(Models::TestVariant *testVariant);
    QQmlListProperty<Models::TestVariant> testVariantList();

    NetworkManager *m_networkManager;
    SelectionFetcher *m_selectionFetcher;
    SessionHandler *m_sessionHandler;
    QList<Models::TestVariant *> m_testVariants;
    std::unique_ptr<Misc::SecureStore> m_offlineCopy;
    // The number of holds on each held variant, and those of them that a fetch replaced: deleted when
    // their last hold goes. Looked up by address only, never iterated to choose anything.
    std::map<const Models::TestVariant *, int> m_holds;
    QList<Models::TestVariant *> m_retiredHeld;
};

} // namespace Services
