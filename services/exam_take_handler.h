#pragma once

#include <QObject>
#include <QString>

#include "misc/loggable.h"

Q_MOC_INCLUDE("models/exam.h")
Q_MOC_INCLUDE("models/test.h")
Q_MOC_INCLUDE("models/test_variant.h")

class QJsonDocument;

namespace Models {
class Exam;
class Test;
class TestVariant;
} // namespace Models

namespace Services {

class NetworkManager;
class SelectionFetcher;
class SessionHandler;
class TestVariantHandler;

// The user's takes of the mock exams: registers for an exam and, during the take, asks the server which
// test comes next, handing the scenes the catalogue's exam, test and variant to start it with. The server
// ends a take by refusing the next-test request with status 400.
class ExamTakeHandler final : public QObject, public Misc::Loggable<ExamTakeHandler>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExamTakeHandler)

public:
    ExamTakeHandler(NetworkManager *networkManager, SelectionFetcher *selectionFetcher, SessionHandler *sessionHandler,
        TestVariantHandler *testVariantHandler);
    ~ExamTakeHandler() override;

signals:
    void examTakeCreated(const QString &examId);
    void examTakeCreationFailure(const QString &errorString);
    // Each pointer may be null when this client does not know the object; a number is -1 when unknown.
    void examTakeFetched(
        Models::Exam *exam, Models::Test *test, Models::TestVariant *testVariant, int testNumber, int testCount);
    // Null when the exam is no longer in the catalogue.
    void examTakeFinished(Models::Exam *exam);
    void examTakeFetchFailure(const QString &errorString);

public slots:
    // Both do nothing for an empty id.
    void createExamTake(const QString &examId);
    void fetchExamTake(const QString &examId);

private:
    void onNextTestReply(const QJsonDocument &reply);
    void onNextTestError(const QString &examId, int status, const QJsonDocument &reply);
    // The first exam of that id over the current selections, in their order.
    Models::Exam *findExam(const QString &examId) const;

    NetworkManager *m_networkManager;
    SelectionFetcher *m_selectionFetcher;
    SessionHandler *m_sessionHandler;
    TestVariantHandler *m_testVariantHandler;
};

} // namespace Services
