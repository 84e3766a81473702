/*
 * Keeps the current training as a single owned model and moves it along through the server.
 * Creating, fetching, refreshing and abandoning each send a request, and a readable reply replaces
 * the whole model before the signal of that operation goes out. Failures go to operationFailure
 * and leave the model alone, except that fetchActiveTraining treats being offline, or having no
 * active training, as an empty result. An exercise is first looked up by prepareNextTestVariant
 * and then handed to the instance handler by startTestVariant. The end of a session clears the
 * training.
 */
#include "services/training_handler.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QUrl>
#include <QUuid>

#include "models/instance.h"
#include "models/selection.h"
#include "models/test.h"
#include "models/test_variant.h"
#include "models/training.h"
#include "models/training_test_variant.h"
#include "services/app_version_decorator.h"
#include "services/instance_handler.h"
#include "services/network_manager.h"
#include "services/network_manager_json_request.h"
#include "services/reply_defect.h"
#include "services/selection_fetcher.h"
#include "services/session_handler.h"
#include "services/session_id_decorator.h"
#include "services/test_bank.h"
#include "services/test_variant_handler.h"

using namespace Qt::StringLiterals;

namespace Services {

namespace {

using Request = NetworkManager::Request;

QString offlineText()
{
    return TrainingHandler::tr("Coach Trivola is not available offline.");
}

// For an exercise of the plan whose variant or test is not found in the lists held here.
QString unavailableText()
{
    return TrainingHandler::tr("This exercise is not available in this version of Trivola.");
}

} // namespace

TrainingHandler::TrainingHandler(InstanceHandler *instanceHandler, NetworkManager *networkManager,
    SelectionFetcher *selectionFetcher, SessionHandler *sessionHandler, TestBank *testBank,
    TestVariantHandler *testVariantHandler)
    : m_instanceHandler(instanceHandler)
    , m_networkManager(networkManager)
    , m_selectionFetcher(selectionFetcher)
    , m_sessionHandler(sessionHandler)
    , m_testBank(testBank)
    , m_testVariantHandler(testVariantHandler)
{
    // Both ways a session can end clear the plan. A reply still on its way is stopped later, by
    // the session check in setTrainingFromReply.
    connect(m_sessionHandler, &SessionHandler::logoutSuccess, this, &TrainingHandler::clearTraining);
    connect(m_sessionHandler, &SessionHandler::sessionExpired, this, &TrainingHandler::clearTraining);
}

// The training is a child: a replaced one whose later deletion never came goes now too.
TrainingHandler::~TrainingHandler() = default;

Models::Training *TrainingHandler::training() const
{
    return m_training;
}

// Looked up by id at each call, so that no pointer into the fetcher's selections is kept here.
// Null without a training.
Models::Selection *TrainingHandler::trainingSelection() const
{
    return m_training ? m_selectionFetcher->findSelectionById(m_training->selectionId()) : nullptr;
}

// Not the same as having a training: one that the server reports as inactive, say after it was
// abandoned, stays readable through training().
bool TrainingHandler::hasActiveTraining() const
{
    return m_training && m_training->active();
}

// Nothing changes here until the server replies; the plan comes from the reply, not from these
// arguments.
void TrainingHandler::createTraining(Models::Selection *selection, qint64 allottedTimeMs,
    const QStringList &requiredTestVariantIds, const QStringList &excludedTestVariantIds)
{
    if (!selection) {
        emit operationFailure(tr("The selection is not available."));
        return;
    }
    const QJsonObject training { { "selection_id"_L1, selection->id() }, { "allotted_time_ms"_L1, allottedTimeMs },
        { "available_test_ids"_L1, QJsonArray::fromStringList(availableTestIds()) },
        { "required_test_variant_ids"_L1, QJsonArray::fromStringList(requiredTestVariantIds) },
        { "excluded_test_variant_ids"_L1, QJsonArray::fromStringList(excludedTestVariantIds) } };
    auto request = Request::makeJson(
        Request::Verb::Post, QUrl(u"/api/trainings"_s), QJsonDocument(QJsonObject { { "training"_L1, training } }),
        [this](int, const QJsonDocument &reply) {
            // trainingChanged has already gone out when trainingCreated does. On false there is
            // nothing to add: an unreadable reply has emitted its failure, and one after the end
            // of the session is dropped silently. The other requests follow the same pattern.
            if (setTrainingFromReply(reply))
                emit trainingCreated();
        },
        [this](int, const QJsonDocument &reply) { emit operationFailure(NetworkManager::errorMessage(reply)); },
        [this] { emit operationFailure(offlineText()); }, tr("Preparing your training"));
    request->addDecorator(SessionIdDecorator::make(m_sessionHandler));
    request->addDecorator(AppVersionDecorator::make());
    m_networkManager->send(request);
}

void TrainingHandler::fetchActiveTraining()
{
    auto request = Request::makeJson(
        Request::Verb::Get, QUrl(u"/api/trainings/active"_s), QJsonDocument(),
        [this](int, const QJsonDocument &reply) {
            if (setTrainingFromReply(reply))
                emit activeTrainingFetched();
        },
        [this](int, const QJsonDocument &reply) {
            // This code is an answer, not a failure: the account has no active training, so the
            // old plan goes and the fetch counts as done.
            if (NetworkManager::errorCode(reply) == "active_training_not_found"_L1) {
                clearTraining();
                emit activeTrainingFetched();
                return;
            }
            emit operationFailure(NetworkManager::errorMessage(reply));
        },
        [this] {
            // Unlike the other operations, being offline is no failure here: listeners waiting for
            // activeTrainingFetched still get it, with no training.
            clearTraining();
            emit activeTrainingFetched();
        });
    request->addDecorator(SessionIdDecorator::make(m_sessionHandler));
    request->addDecorator(AppVersionDecorator::make());
    m_networkManager->send(request);
}

// Without a training there is no id to ask for, so the active one is fetched instead; success is
// then told by activeTrainingFetched, not trainingRefreshed.
void TrainingHandler::refreshTraining()
{
    if (!m_training) {
        fetchActiveTraining();
        return;
    }
    auto request = Request::makeJson(
        Request::Verb::Get, NetworkManager::routeUrl(u"/api/trainings/", m_training->id()), QJsonDocument(),
        [this](int, const QJsonDocument &reply) {
            if (setTrainingFromReply(reply))
                emit trainingRefreshed();
        },
        [this](int, const QJsonDocument &reply) { emit operationFailure(NetworkManager::errorMessage(reply)); },
        [this] { emit operationFailure(offlineText()); });
    request->addDecorator(SessionIdDecorator::make(m_sessionHandler));
    request->addDecorator(AppVersionDecorator::make());
    m_networkManager->send(request);
}

// The check also guarantees the training whose id goes into the route. The model is not marked
// here; its new state comes with the reply.
void TrainingHandler::abandonTraining()
{
    if (!hasActiveTraining()) {
        emit operationFailure(tr("There is no active training to abandon."));
        return;
    }
    auto request = Request::makeJson(
        Request::Verb::Post, NetworkManager::routeUrl(u"/api/trainings/", m_training->id(), u"/abandon"),
        QJsonDocument(),
        [this](int, const QJsonDocument &reply) {
            if (setTrainingFromReply(reply))
                emit trainingAbandoned();
        },
        [this](int, const QJsonDocument &reply) { emit operationFailure(NetworkManager::errorMessage(reply)); },
        [this] { emit operationFailure(offlineText()); }, tr("Abandoning your training"));
    request->addDecorator(SessionIdDecorator::make(m_sessionHandler));
    request->addDecorator(AppVersionDecorator::make());
    m_networkManager->send(request);
}

// Only looks up and announces the next exercise; no instance is created or resumed until
// startTestVariant.
void TrainingHandler::prepareNextTestVariant()
{
    if (!hasActiveTraining()) {
        emit operationFailure(tr("There is no active training to continue."));
        return;
    }
    Models::TrainingTestVariant *next = m_training->nextTestVariant();
    if (!next) {
        emit operationFailure(tr("This training has no remaining exercise."));
        return;
    }
    Models::TestVariant *variant = m_testVariantHandler->findTestVariantById(next->testVariantId());
    Models::Test *test = m_selectionFetcher->findTestById(next->testId());
    // The variant and the test come from two different handlers, so either can be missing without
    // the other.
    if (!variant || !test) {
        emit operationFailure(unavailableText());
        return;
    }
    // The last two numbers place the exercise in the plan: rank 3 among 5 exercises is sent as 3
    // and 5.
    emit trainingTestVariantPrepared(test, variant, next, next->rank(), int(m_training->trainingTestVariants().size()));
}

void TrainingHandler::startTestVariant(Models::TrainingTestVariant *trainingTestVariant)
{
    // Compared by address with the next exercise of the present plan. A pointer kept from before a
    // refresh belongs to the replaced model and is refused, even if it stood for the same
    // exercise.
    if (!trainingTestVariant || !m_training || trainingTestVariant != m_training->nextTestVariant()) {
        emit operationFailure(tr("This exercise cannot be started yet."));
        return;
    }
    Models::TestVariant *variant = m_testVariantHandler->findTestVariantById(trainingTestVariant->testVariantId());
    if (!variant) {
        emit operationFailure(unavailableText());
        return;
    }
    // Must come before creation, so that an exercise already begun goes on with its own instance.
    // The variant is required in this case too, although it is not passed on.
    if (const Models::Instance *instance = trainingTestVariant->instance()) {
        m_instanceHandler->resumeTrainingInstance(instance);
        return;
    }
    if (!trainingTestVariant->id().isEmpty()) {
        m_instanceHandler->requestInstanceCreation(nullptr, variant, trainingTestVariant->id());
        return;
    }
    // Sent as the instance handler's own signal and in its translation context, so that whoever
    // listens there for creation failures hears of this one as well.
    emit m_instanceHandler->instanceCreationFailure(
        QCoreApplication::translate("Services::InstanceHandler", "The training exercise is invalid."));
}

// Returns true only once the new training is in place and announced, which is when callers may
// emit their own signal.
bool TrainingHandler::setTrainingFromReply(const QJsonDocument &reply)
{
    // The session ended while the reply was on its way: the plan is of an account that is gone.
    if (m_sessionHandler->sessionId().isEmpty())
        return false;
    // The plan on screen stays: a reply that could not be read tells nothing about it.
    if (const QString defect = memberDefect(reply, "training"_L1, &Models::Training::jsonDefect); !defect.isEmpty()) {
        qCWarning(lc()).noquote() << "Training reply refused:" << defect;
        emit operationFailure(tr("The server's answer could not be read."));
        return false;
    }
    // Relies on the check above: for a missing member toObject gives an empty object, which would
    // put a blank training in place of the present one.
    replaceTraining(new Models::Training(reply.object().value("training"_L1).toObject()));
    emit trainingChanged();
    return true;
}

// Signals nothing when there is no training, so a logout followed by an expiry announces the
// change once.
void TrainingHandler::clearTraining()
{
    if (!m_training)
        return;
    replaceTraining(nullptr);
    emit trainingChanged();
}

// Emits nothing itself: callers signal after the swap, when listeners can already read the new
// state.
void TrainingHandler::replaceTraining(Models::Training *training)
{
    // Deleted from the event loop, since scenes may still be using the old training while the
    // change is announced.
    if (m_training)
        m_training->deleteLater();
    m_training = training;
    if (training) {
        training->setParent(this);
        // Keeps the QML garbage collector from deleting an object that this handler still points
        // to.
        QQmlEngine::setObjectOwnership(training, QQmlEngine::CppOwnership);
    }
}

QStringList TrainingHandler::availableTestIds() const
{
    QStringList ids;
    for (const auto &[uuid, kind] : m_testBank->entries())
        ids.append(uuid.toString(QUuid::WithoutBraces));
    // Sorted so that the request does not depend on the order in which the bank lists its entries.
    std::ranges::sort(ids);
    return ids;
}

} // namespace Services
