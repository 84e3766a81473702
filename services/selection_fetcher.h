#pragma once

#include <memory>

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>

#include "misc/loggable.h"

Q_MOC_INCLUDE("models/selection.h")
Q_MOC_INCLUDE("models/test.h")

class QJsonArray;
class QJsonDocument;

namespace Misc {
class SecureStore;
}

namespace Models {
class Selection;
class Test;
} // namespace Models

namespace Services {

class DeviceHandler;
class NetworkManager;
class SessionHandler;
class TestBank;

// The catalogue: the selections that the server offers the signed-in account, with their exams, tests and
// abilities, a flat list of all their tests sorted by name, and an encrypted offline copy (settings key "p").
// A fetch needs a session and a completely loaded test bank: until both exist it is parked and sent once
// when the missing one arrives. A refresh keeps the replaced selections alive until the following one, so
// that a scene still showing one of them can read it. Signing out or a session that expires empties it (the
// offline copy stays) and parks a fetch for the next login, so that nothing of the last account is offered.
class SelectionFetcher final : public QObject, public Misc::Loggable<SelectionFetcher>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelectionFetcher)
    Q_PROPERTY(QQmlListProperty<Models::Selection> selections READ selectionList NOTIFY selectionsChanged)
    Q_PROPERTY(QQmlListProperty<Models::Test> allTests READ allTestList NOTIFY selectionsChanged)

public:
    // The offline copy is keyed by the device handler's device id and the session handler's auth token id.
    SelectionFetcher(NetworkManager *networkManager, SessionHandler *sessionHandler, TestBank *testBank,
        DeviceHandler *deviceHandler);
    ~SelectionFetcher() override;

    // In server order.
    const QList<Models::Selection *> &selections() const;
    // One test per distinct id over the current selections, sorted by localized name; owned by them.
    const QList<Models::Test *> &allTests() const;

    Q_INVOKABLE Models::Selection *findSelectionById(const QString &selectionId) const;
    // Sends the request, or parks it until a session exists and the test bank has loaded.
    Q_INVOKABLE void fetchSelections();
    // The first test of the current selections whose id equals the text exactly (case and braces count),
    // or null. Not to be kept past the next-but-one refresh.
    Models::Test *findTestById(const QString &testId) const;

    // Replaces the catalogue with the selections that read as sent, each other one left out with a warning;
    // the replaced selections live until the next replacement.
    void setSelectionsFromJson(const QJsonArray &selections);
    // The offline path of a fetch: the catalogue from the stored copy, or selectionsFetchFailure.
    void loadOfflineCopy();
    // The stored copy as it is now (a null document when there is none).
    QJsonDocument offlineCopy() const;

    // Connected by the application: a parked fetch resumes on them, and an online sign-in replaces a
    // catalogue from the offline copy.
    void onLoginSuccess();
    void onTestBankLoaded();
    // Connected directly to selectionsFetched by the application, ahead of every other receiver.
    void saveOfflineCopy();

signals:
    void selectionsFetched();
    // The catalogue was replaced by a fetch or emptied at the end of a session.
    void selectionsChanged();
    void selectionsFetchFailure(const QString &errorString);

private:
    void forgetSelections();
    // The session ended while a reply was on its way: it belongs to an account that is gone.
    bool signedOut() const;
    void checkAndFetch();
    // The catalogue from the stored copy, announced; false when there is no readable copy.
    bool restoreOfflineCopy();
    void sendSelectionsRequest();
    void onSelectionsReply(const QJsonDocument &reply);
    // The catalogue shown and its offline copy stay the last good ones.
    void refuseReply(const QString &defect);
    // The fetch failed: the catalogue shown, or else the offline copy, stays, and the scenes are told.
    void keepLastGoodCatalogue();
    void onSelectionsError(int status, const QJsonDocument &reply);
    void rebuildAllTests();
    QQmlListProperty<Models::Selection> selectionList();
    QQmlListProperty<Models::Test> allTestList();

    NetworkManager *m_networkManager;
    SessionHandler *m_sessionHandler;
    TestBank *m_testBank;
    QList<Models::Selection *> m_selections;
    QList<Models::Selection *> m_retiredSelections;
    QList<Models::Test *> m_allTests;
    std::unique_ptr<Misc::SecureStore> m_offlineCopy;
    bool m_waitingForLogin = false;
    bool m_waitingForTestBank = false;
    // The catalogue shown came from the offline copy, not from the server.
    bool m_showsOfflineCopy = false;
};

} // namespace Services
