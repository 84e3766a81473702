/*
 * Registers the user for an exam and asks for the next test of a running take. The answers come
 * back as signals: examTakeCreated or its failure for a registration; examTakeFetched,
 * examTakeFinished or a failure for the next test. A successful reply is checked with memberDefect
 * before its fields are used, and its ids are then resolved to objects held by the selection
 * fetcher and the test variant handler. Nothing about the take is remembered here between two
 * calls.
 */
#include "services/exam_take_handler.h"

#include <cmath>
#include <limits>

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QUrl>

#include "models/exam.h"
#include "models/exam_take.h"
#include "models/selection.h"
#include "models/test.h"
#include "models/test_variant.h"
#include "services/app_version_decorator.h"
#include "services/logged_body.h"
#include "services/network_manager.h"
#include "services/network_manager_json_request.h"
#include "services/reply_defect.h"
#include "services/selection_fetcher.h"
#include "services/session_id_decorator.h"
#include "services/test_variant_handler.h"

using namespace Qt::StringLiterals;

namespace Services {

namespace {

// A status of 500 gets a fixed text, and the body is not consulted for a message; other statuses
// show what errorMessage finds in it.
QString errorText(int status, const QJsonDocument &reply)
{
    return status == 500 ? ExamTakeHandler::tr("Server error") : NetworkManager::errorMessage(reply);
}

QString offlineText()
{
    return ExamTakeHandler::tr("Sorry, it is not possible to participate in an exam offline.");
}

// The user gets this general text, while the precise defect goes to the log.
QString unreadableText()
{
    return ExamTakeHandler::tr("The server's answer could not be read.");
}

// -1 unless the value is an integral number that an int holds.
int integerOrUnknown(const QJsonValue &value)
{
    // A missing member, a null or a string such as "3" is not a number and ends here.
    if (!value.isDouble())
        return -1;
    // Tested as a double first, because converting a value outside the range of int is undefined.
    // 3.0 gives 3, 3.5 fails the comparison with its truncation, and 3e9 exceeds 2147483647; the
    // last two give -1.
    const double number = value.toDouble();
    if (std::trunc(number) != number || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return -1;
    return int(number);
}

} // namespace

// None of the four objects is owned; they must outlive the handler.
ExamTakeHandler::ExamTakeHandler(NetworkManager *networkManager, SelectionFetcher *selectionFetcher,
    SessionHandler *sessionHandler, TestVariantHandler *testVariantHandler)
    : m_networkManager(networkManager)
    , m_selectionFetcher(selectionFetcher)
    , m_sessionHandler(sessionHandler)
    , m_testVariantHandler(testVariantHandler)
{ }

ExamTakeHandler::~ExamTakeHandler() = default;

void ExamTakeHandler::createExamTake(const QString &examId)
{
    if (examId.isEmpty())
        return;
    using Request = NetworkManager::Request;
    auto request = Request::makeJson(
        Request::Verb::Post, QUrl(u"/api/exam_takes"_s),
        QJsonDocument(QJsonObject { { "exam_take"_L1, QJsonObject { { "exam_id"_L1, examId } } } }),
        [this](int, const QJsonDocument &reply) {
            if (const QString defect = memberDefect(reply, "exam_take"_L1, &Models::ExamTake::jsonDefect);
                !defect.isEmpty()) {
                qCWarning(lc()).noquote() << "Exam take create reply refused:" << defect;
                emit examTakeCreationFailure(unreadableText());
                return;
            }
            // The id announced is the one in the server's reply, not the argument of the call.
            emit examTakeCreated(reply.object().value("exam_take"_L1).toObject().value("exam_id"_L1).toString());
        },
        [this](int status, const QJsonDocument &reply) {
            qCWarning(lc()).noquote() << "Exam take create failure:" << status << loggedBody(reply);
            emit examTakeCreationFailure(errorText(status, reply));
        },
        [this] { emit examTakeCreationFailure(offlineText()); }, tr("Registering for your exam"));
    // The decorators are attached before send, so the request leaves with both the session and the
    // application version.
    request->addDecorator(SessionIdDecorator::make(m_sessionHandler));
    request->addDecorator(AppVersionDecorator::make());
    m_networkManager->send(request);
}

// The exam id travels in the route, so the body is an empty document. The error callback keeps its
// own copy of the id, as the caller's string may be gone when the answer arrives.
void ExamTakeHandler::fetchExamTake(const QString &examId)
{
    if (examId.isEmpty())
        return;
    using Request = NetworkManager::Request;
    auto request = Request::makeJson(
        Request::Verb::Get, NetworkManager::routeUrl(u"/api/exam_takes/", examId), QJsonDocument(),
        [this](int, const QJsonDocument &reply) { onNextTestReply(reply); },
        [this, examId](int status, const QJsonDocument &reply) { onNextTestError(examId, status, reply); },
        [this] { emit examTakeFetchFailure(offlineText()); }, tr("Preparing for your next activity"));
    request->addDecorator(SessionIdDecorator::make(m_sessionHandler));
    request->addDecorator(AppVersionDecorator::make());
    m_networkManager->send(request);
}

// The three lookups are independent: one that finds nothing leaves its pointer null without
// stopping the others or the signal.
void ExamTakeHandler::onNextTestReply(const QJsonDocument &reply)
{
    // Without the exam the scenes could only start a test outside it.
    if (const QString defect = memberDefect(reply, "exam_take"_L1, &Models::ExamTake::jsonDefect); !defect.isEmpty()) {
        qCWarning(lc()).noquote() << "Next test reply refused:" << defect;
        emit examTakeFetchFailure(unreadableText());
        return;
    }
    const QJsonObject take = reply.object().value("exam_take"_L1).toObject();
    Models::Exam *exam = findExam(take.value("exam_id"_L1).toString());
    Models::Test *test = m_selectionFetcher->findTestById(take.value("test_id"_L1).toString());
    Models::TestVariant *variant
        = m_testVariantHandler->findTestVariantById(take.value("test_variant_id"_L1).toString());
    // A missing or unusable number is sent on as -1, since 0 could be mistaken for a real position
    // or count.
    emit examTakeFetched(exam, test, variant, integerOrUnknown(take.value("test_number"_L1)),
        integerOrUnknown(take.value("test_count"_L1)));
}

// Only status 400 ends the take; other statuses are failures. The exam is found by the id that was
// asked for, and the body serves the log alone.
void ExamTakeHandler::onNextTestError(const QString &examId, int status, const QJsonDocument &reply)
{
    if (status == 400) {
        // The server's way of saying that the take is over; the body tells a refused request apart.
        qCInfo(lc()).noquote() << "Exam take over:" << examId << loggedBody(reply);
        emit examTakeFinished(findExam(examId));
        return;
    }
    qCWarning(lc()).noquote() << "Next test fetch failure:" << status << loggedBody(reply);
    emit examTakeFetchFailure(errorText(status, reply));
}

// Searches the selections anew at each call and keeps no pointer, so the handler never holds an
// exam that has left the catalogue.
Models::Exam *ExamTakeHandler::findExam(const QString &examId) const
{
    for (const Models::Selection *selection : m_selectionFetcher->selections()) {
        for (Models::Exam *exam : selection->exams()) {
            if (exam->id() == examId)
                return exam;
        }
    }
    return nullptr;
}

} // namespace Services
