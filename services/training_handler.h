#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "misc/loggable.h"

Q_MOC_INCLUDE("models/selection.h")
Q_MOC_INCLUDE("models/test.h")
Q_MOC_INCLUDE("models/test_variant.h")
Q_MOC_INCLUDE("models/training.h")
Q_MOC_INCLUDE("models/training_test_variant.h")

class QJsonDocument;

namespace Models {
class Selection;
class Test;
class TestVariant;
class Training;
class TrainingTestVariant;
} // namespace Models

namespace Services {

class InstanceHandler;
class NetworkManager;
class SelectionFetcher;
class SessionHandler;
class TestBank;
class TestVariantHandler;

// The coach: the training plans that the server draws up for a selection and a time budget. Creates,
// fetches, refreshes and abandons the user's training, tells the scenes which exercise comes next and
// starts it through the instance service, which links the instance to the exercise.
//
// Lifetime: every readable reply replaces the training (one without a readable training leaves it and
// reports an operation failure); the replaced one, with its exercises, is deleted later,
// from the event loop, so that a scene still showing it keeps valid objects until control returns there.
// Signing out or a session that expires lets the training go the same way.
class TrainingHandler final : public QObject, public Misc::Loggable<TrainingHandler>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrainingHandler)
    Q_PROPERTY(Models::Training *training READ training NOTIFY trainingChanged)
    Q_PROPERTY(Models::Selection *trainingSelection READ trainingSelection NOTIFY trainingChanged)
    Q_PROPERTY(bool hasActiveTraining READ hasActiveTraining NOTIFY trainingChanged)

public:
    TrainingHandler(InstanceHandler *instanceHandler, NetworkManager *networkManager,
        SelectionFetcher *selectionFetcher, SessionHandler *sessionHandler, TestBank *testBank,
        TestVariantHandler *testVariantHandler);
    ~TrainingHandler() override;

    // The training last received, or null.
    Models::Training *training() const;
    // The catalogue's selection of the training, or null.
    Models::Selection *trainingSelection() const;
    // A training exists and is neither completed nor abandoned.
    bool hasActiveTraining() const;

signals:
    void trainingChanged();
    void trainingCreated();
    void activeTrainingFetched();
    void trainingRefreshed();
    void trainingAbandoned();
    void trainingTestVariantPrepared(Models::Test *test, Models::TestVariant *testVariant,
        Models::TrainingTestVariant *trainingTestVariant, int testNumber, int testCount);
    void operationFailure(const QString &errorString);

public slots:
    // The available tests are the kinds of the test bank, which has loaded by the time a catalogue exists.
    void createTraining(Models::Selection *selection, qint64 allottedTimeMs, const QStringList &requiredTestVariantIds,
        const QStringList &excludedTestVariantIds);
    void fetchActiveTraining();
    // Without a training, fetches the active one.
    void refreshTraining();
    void abandonTraining();
    void prepareNextTestVariant();
    // Only the next exercise of the training starts: its instance resumes when it has one.
    void startTestVariant(Models::TrainingTestVariant *trainingTestVariant);

private:
    // False, with operationFailure, for a reply without a readable training; false alone once signed out.
    bool setTrainingFromReply(const QJsonDocument &reply);
    void clearTraining();
    // Replaces the training; the replaced one goes later.
    void replaceTraining(Models::Training *training);
    // The available test ids: the bank's kinds, without braces, in ascending text order.
    QStringList availableTestIds() const;

    InstanceHandler *m_instanceHandler;
    NetworkManager *m_networkManager;
    SelectionFetcher *m_selectionFetcher;
    SessionHandler *m_sessionHandler;
    TestBank *m_testBank;
    TestVariantHandler *m_testVariantHandler;
    Models::Training *m_training = nullptr;
};

} // namespace Services
