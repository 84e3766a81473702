/*
 * Gets the signed-in account's catalogue from the server, falls back to the stored copy, and
 * serves the result to QML and C++ callers. A fetch passes through checkAndFetch(), which parks it
 * in a flag or sends it; onLoginSuccess() and onTestBankLoaded() clear their flag and run the same
 * checks again. Server replies and restored copies both go through setSelectionsFromJson(), after
 * which m_showsOfflineCopy is set to match the source and selectionsFetched() is emitted. The
 * tests in m_allTests belong to the selections, so that list has to be rebuilt or cleared whenever
 * m_selections changes.
 */
#include "services/selection_fetcher.h"

#include <algorithm>

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QUrl>

#include "misc/secure_store.h"
#include "models/json_functions.h"
#include "models/read_only_list.h"
#include "models/selection.h"
#include "models/test.h"
#include "services/app_version_decorator.h"
#include "services/device_handler.h"
#include "services/localization.h"
#include "services/logged_body.h"
#include "services/network_manager.h"
#include "services/network_manager_json_request.h"
#include "services/session_handler.h"
#include "services/session_id_decorator.h"
#include "services/test_bank.h"

using namespace Qt::StringLiterals;

namespace Services {

SelectionFetcher::SelectionFetcher(
    NetworkManager *networkManager, SessionHandler *sessionHandler, TestBank *testBank, DeviceHandler *deviceHandler)
    : m_networkManager(networkManager)
    , m_sessionHandler(sessionHandler)
    , m_testBank(testBank)
    , m_offlineCopy(std::make_unique<Misc::SecureStore>(
          Misc::SecureStore::Identifier::of(deviceHandler, &DeviceHandler::deviceId, &DeviceHandler::deviceIdChanged),
          Misc::SecureStore::Identifier::of(
              sessionHandler, &SessionHandler::authTokenId, &SessionHandler::authTokenIdChanged),
          u'p'))
{
    // Each successful fetch or restore thus also notifies the QML properties, while
    // forgetSelections() emits selectionsChanged() alone.
    connect(this, &SelectionFetcher::selectionsFetched, this, &SelectionFetcher::selectionsChanged);
    connect(m_sessionHandler, &SessionHandler::logoutSuccess, this, &SelectionFetcher::forgetSelections);
    connect(m_sessionHandler, &SessionHandler::sessionExpired, this, &SelectionFetcher::forgetSelections);
}

SelectionFetcher::~SelectionFetcher()
{
    // m_allTests needs no deletion of its own: its tests go with the selections that own them.
    qDeleteAll(m_selections);
    qDeleteAll(m_retiredSelections);
}

const QList<Models::Selection *> &SelectionFetcher::selections() const
{
    return m_selections;
}

const QList<Models::Test *> &SelectionFetcher::allTests() const
{
    return m_allTests;
}

Models::Selection *SelectionFetcher::findSelectionById(const QString &selectionId) const
{
    // The pointer found stays valid through one replacement of the catalogue, as a retired
    // selection, and is deleted by the second.
    const auto found = std::find_if(m_selections.cbegin(), m_selections.cend(),
        [&selectionId](const Models::Selection *selection) { return selection->id() == selectionId; });
    return found == m_selections.cend() ? nullptr : *found;
}

void SelectionFetcher::fetchSelections()
{
    checkAndFetch();
}

Models::Test *SelectionFetcher::findTestById(const QString &testId) const
{
    for (const Models::Selection *selection : m_selections) {
        for (Models::Test *test : selection->tests()) {
            if (test->id() == testId)
                return test;
        }
    }
    return nullptr;
}

void SelectionFetcher::setSelectionsFromJson(const QJsonArray &selections)
{
    // Two generations are kept. With catalogues A, B and C set in turn, setting C deletes A,
    // retires B and makes C current. Until rebuildAllTests() has run, m_allTests still points into
    // the generation just retired, which is why that one must not be deleted here.
    qDeleteAll(m_retiredSelections);
    m_retiredSelections = std::exchange(m_selections, {});
    for (const QJsonValue &element : Models::readableElements(selections, &Models::Selection::jsonDefect, lc()))
        m_selections.append(new Models::Selection(element.toObject()));
    rebuildAllTests();
}

void SelectionFetcher::loadOfflineCopy()
{
    // Unlike keepLastGoodCatalogue(), this replaces the catalogue even when one is already shown.
    if (!restoreOfflineCopy())
        emit selectionsFetchFailure(QObject::tr("Offline mode: could not load the tests"));
}

bool SelectionFetcher::restoreOfflineCopy()
{
    const QJsonDocument document = m_offlineCopy->document();
    // A stored empty array still counts as a copy and restores an empty catalogue.
    if (!document.isArray())
        return false;
    setSelectionsFromJson(document.array());
    // Set before the signal, so that receivers already find the state that onLoginSuccess() relies
    // on to replace the copy later.
    m_showsOfflineCopy = true;
    emit selectionsFetched();
    return true;
}

QJsonDocument SelectionFetcher::offlineCopy() const
{
    return m_offlineCopy->document();
}

void SelectionFetcher::onLoginSuccess()
{
    // A fetch parked for the session goes now; so does one for a catalogue from the offline copy, once the
    // server can replace it.
    const bool parked = std::exchange(m_waitingForLogin, false);
    // An offline sign-in emits loginSuccess too. With nothing parked and the network manager
    // offline, fetching again would merely reload the copy already shown, so it stops here.
    if (!parked && !(m_showsOfflineCopy && !m_networkManager->offline()))
        return;
    checkAndFetch();
}

void SelectionFetcher::onTestBankLoaded()
{
    // The flag is cleared before the checks run, because checkAndFetch() may park the fetch again,
    // for instance when the session has ended meanwhile.
    if (!std::exchange(m_waitingForTestBank, false))
        return;
    checkAndFetch();
}

void SelectionFetcher::saveOfflineCopy()
{
    // Written from the models, not from the reply, so a selection left out as unreadable is
    // missing from the copy too.
    QJsonArray selections;
    for (const Models::Selection *selection : std::as_const(m_selections))
        selections.append(selection->toJson());
    m_offlineCopy->setDocument(QJsonDocument(selections));
}

void SelectionFetcher::forgetSelections()
{
    // The replaced selections live on as after a refresh: a scene may still read the one it shows.
    qDeleteAll(m_retiredSelections);
    m_retiredSelections = std::exchange(m_selections, {});
    // These tests belong to the selections just retired, which the next replacement deletes.
    m_allTests.clear();
    m_waitingForLogin = true;
    // Not selectionsFetched(): saveOfflineCopy() hangs on that one and would write the emptied
    // list over the stored copy.
    emit selectionsChanged();
}

bool SelectionFetcher::signedOut() const
{
    return m_sessionHandler->sessionId().isEmpty();
}

void SelectionFetcher::checkAndFetch()
{
    // The conditions are checked in turn, each with its own flag. With neither met, the fetch
    // waits for the login, then onLoginSuccess() comes back here and parks it for the test bank,
    // and onTestBankLoaded() finally sends it. Further calls while parked set the same flag again,
    // so one request goes out.
    if (m_sessionHandler->sessionId().isEmpty()) {
        m_waitingForLogin = true;
        emit m_sessionHandler->loginNeeded();
        return;
    }
    if (m_testBank->hasPendingRegistrations()) {
        m_waitingForTestBank = true;
        return;
    }
    sendSelectionsRequest();
}

void SelectionFetcher::sendSelectionsRequest()
{
    using Request = NetworkManager::Request;
    auto request = Request::makeJson(
        Request::Verb::Get, QUrl(u"/api/selections"_s), QJsonDocument(),
        [this](int, const QJsonDocument &reply) {
            if (!signedOut())
                onSelectionsReply(reply);
        },
        [this](int status, const QJsonDocument &reply) { onSelectionsError(status, reply); },
        [this] {
            if (!signedOut())
                loadOfflineCopy();
        },
        tr("Fetching your selections"));
    // No answer, not even by the deadline: as for a refused one, the catalogue stays the last good one.
    request->setOnTransportFailure([this](const QString &) {
        if (!signedOut())
            keepLastGoodCatalogue();
    });
    request->addDecorator(SessionIdDecorator::make(m_sessionHandler));
    request->addDecorator(AppVersionDecorator::make());
    m_networkManager->send(request);
}

void SelectionFetcher::onSelectionsReply(const QJsonDocument &reply)
{
    const Models::ReplyList list
        = Models::readableReplyList(reply, "selections"_L1, &Models::Selection::jsonDefect, lc());
    // A defect of the whole reply is caught before setSelectionsFromJson() touches the current
    // catalogue.
    if (!list.defect.isEmpty()) {
        refuseReply(list.defect);
        return;
    }
    setSelectionsFromJson(list.elements);
    m_showsOfflineCopy = false;
    emit selectionsFetched();
}

void SelectionFetcher::refuseReply(const QString &defect)
{
    // Taken as an empty catalogue, it would also be saved over the offline copy.
    qCWarning(lc()).noquote() << "The catalogue's reply is refused:" << defect;
    keepLastGoodCatalogue();
}

void SelectionFetcher::keepLastGoodCatalogue()
{
    // Without a catalogue yet, the last good one is the offline copy.
    if (m_selections.isEmpty())
        restoreOfflineCopy();
    emit selectionsFetchFailure(tr("The catalogue could not be refreshed."));
}

// The catalogue is left as it is in each branch; a 401 asks for a login and reports no failure.
void SelectionFetcher::onSelectionsError(int status, const QJsonDocument &reply)
{
    qCWarning(lc()) << "selectionsFetchFailure" << status;
    qCWarning(lc()).noquote() << loggedBody(reply, QJsonDocument::Indented);
    if (status == 401)
        emit m_sessionHandler->loginNeeded();
    else if (status == 500)
        emit selectionsFetchFailure(tr("Server error"));
    else
        emit selectionsFetchFailure(NetworkManager::errorMessage(reply));
}

void SelectionFetcher::rebuildAllTests()
{
    QList<Models::Test *> tests;
    for (const Models::Selection *selection : std::as_const(m_selections))
        tests.append(selection->tests());
    // Sorting by id puts duplicates side by side for std::unique, which keeps the first of each
    // run. As the sort is stable, that is the test of the earliest selection, the same object that
    // findTestById() returns: ids b, a, b become a, b, b and then a, b, with the first b kept.
    std::stable_sort(
        tests.begin(), tests.end(), [](const Models::Test *a, const Models::Test *b) { return a->id() < b->id(); });
    const auto duplicates = std::unique(
        tests.begin(), tests.end(), [](const Models::Test *a, const Models::Test *b) { return a->id() == b->id(); });
    tests.erase(duplicates, tests.end());
    // Stable, so that tests of equal names keep the order of their ids from one run to the next.
    std::stable_sort(tests.begin(), tests.end(), [](const Models::Test *a, const Models::Test *b) {
        return Localization::translateProperty(a, "names"_L1)
                   .localeAwareCompare(Localization::translateProperty(b, "names"_L1))
            < 0;
    });
    m_allTests = std::move(tests);
}

QQmlListProperty<Models::Selection> SelectionFetcher::selectionList()
{
    return Models::readOnlyList(this, m_selections);
}

QQmlListProperty<Models::Test> SelectionFetcher::allTestList()
{
    return Models::readOnlyList(this, m_allTests);
}

} // namespace Services
