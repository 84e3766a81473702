/*
 * Keeps one ticket in memory, filled in from scratch or from the running test instance, and posts
 * it to /api/tickets as a multipart form. Both ways of creating a ticket go through reset, so
 * nothing typed for an earlier one carries over, and announce ticketCreated last, when the fields
 * are ready to show. submit reads the fields without changing them and answers through
 * ticketSubmitted or ticketSubmitError. The text and choice setters signal real changes, while
 * reset and setScreenshot signal on every call.
 */
#include "services/ticket_submitter.h"

#include <utility>

#include <QBuffer>
#include <QDebug>
#include <QHttpMultiPart>
#include <QHttpPart>
#include <QJsonDocument>
#include <QLocale>
#include <QNetworkRequest>
#include <QQuickWindow>
#include <QUrl>

#include "core/instance.h"
#include "core/questions/composite_question.h"
#include "models/instance.h"
#include "models/test.h"
#include "models/test_variant.h"
#include "services/app_version_decorator.h"
#include "services/instance_handler.h"
#include "services/logged_body.h"
#include "services/network_manager.h"
#include "services/network_manager_multipart_request.h"
#include "services/session_id_decorator.h"

using namespace Qt::StringLiterals;

namespace Services {

namespace {

// Fixes the spelling of the two choices in the form, instead of leaving it to a conversion of a
// bool further on.
QByteArray trueOrFalse(bool yes)
{
    return yes ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
}

// Shared by the unexpected status and the HTTP error: the user reads this one sentence, and the
// body of the reply goes to the log.
QString errorText()
{
    return TicketSubmitter::tr("Sorry, there has been an error when creating your ticket.");
}

// The language part of the current locale: "fr" for fr_FR.
QString currentLanguage()
{
    return QLocale().name().section(u'_', 0, 0);
}

// Encodes the image as PNG in memory, so no temporary file is needed.
QHttpPart screenshotPart(const QImage &screenshot)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    screenshot.save(&buffer, "PNG");
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("image/png"));
    // The 0 in the field name is the index of the ticket's first message, the same key that submit
    // gives to the text, so the picture belongs to that message. The file name is translated,
    // hence the UTF-8.
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
        "form-data; name=\"ticket[ticket_messages][0][attachment]\"; filename=\""
            + u"%1.png"_s.arg(TicketSubmitter::tr("Screenshot")).toUtf8() + '"');
    // The part holds the bytes themselves. With the buffer set as body device, the part would
    // point to a local that is gone before the form is sent.
    part.setBody(png);
    return part;
}

} // namespace

// The defaults come from reset, the same as for every later ticket; its signals reach nobody yet,
// as nothing can be connected during construction.
TicketSubmitter::TicketSubmitter(
    InstanceHandler *instanceHandler, NetworkManager *networkManager, SessionHandler *sessionHandler)
    : m_instanceHandler(instanceHandler)
    , m_networkManager(networkManager)
    , m_sessionHandler(sessionHandler)
{
    reset();
}

TicketSubmitter::~TicketSubmitter() = default;

// The provider is stored, not called: the window is looked up at each screenshot, so it may be
// created after this call.
void TicketSubmitter::setMainWindowProvider(MainWindowProvider provider)
{
    m_mainWindowProvider = std::move(provider);
}

QString TicketSubmitter::subject() const
{
    return m_subject;
}

// The comparison ends the loop of a scene that writes the text back whenever ticketChanged
// arrives. The other setters with this check do the same.
void TicketSubmitter::setSubject(const QString &subject)
{
    if (subject == m_subject)
        return;
    m_subject = subject;
    emit ticketChanged();
}

QString TicketSubmitter::message() const
{
    return m_message;
}

void TicketSubmitter::setMessage(const QString &message)
{
    if (message == m_message)
        return;
    m_message = message;
    emit ticketChanged();
}

// A null image stands for no screenshot. This is independent of attachScreenshot, which is the
// user's wish; submit needs both.
bool TicketSubmitter::hasScreenshot() const
{
    return !m_screenshot.isNull();
}

QImage TicketSubmitter::screenshot() const
{
    return m_screenshot;
}

bool TicketSubmitter::attachScreenshot() const
{
    return m_attachScreenshot;
}

void TicketSubmitter::setAttachScreenshot(bool attach)
{
    if (attach == m_attachScreenshot)
        return;
    m_attachScreenshot = attach;
    emit ticketChanged();
}

bool TicketSubmitter::sendMessageCopyToUser() const
{
    return m_sendMessageCopyToUser;
}

void TicketSubmitter::setSendMessageCopyToUser(bool send)
{
    if (send == m_sendMessageCopyToUser)
        return;
    m_sendMessageCopyToUser = send;
    emit ticketChanged();
}

bool TicketSubmitter::notifyUserOnNewMessage() const
{
    return m_notifyUserOnNewMessage;
}

void TicketSubmitter::setNotifyUserOnNewMessage(bool notify)
{
    if (notify == m_notifyUserOnNewMessage)
        return;
    m_notifyUserOnNewMessage = notify;
    emit ticketChanged();
}

// Tests for empty text only, so a single space counts as given.
bool TicketSubmitter::isValid() const
{
    return !m_subject.isEmpty() && !m_message.isEmpty();
}

QVariantMap TicketSubmitter::metadata() const
{
    return m_metadata;
}

void TicketSubmitter::create()
{
    reset();
    emit ticketCreated();
}

// The checks come before reset, so a call without a running test leaves the present ticket
// untouched. They also cover the pointers that instanceMetadata uses without checking.
void TicketSubmitter::createFromInstance()
{
    const Core::Instance *instance = m_instanceHandler->coreInstance();
    const Models::Instance *record = m_instanceHandler->instanceModel();
    if (!instance || !record || !instance->testVariant()) {
        qCWarning(lc()) << "No running test instance to report on";
        return;
    }
    reset();
    m_subject = tr("Issue with the test %1").arg(instance->testVariant()->title());
    m_metadata = { { u"instance"_s, instanceMetadata() } };
    // Needed again after the one in reset, which announced the emptied fields before the subject
    // and metadata were set.
    emit ticketChanged();
    // Taken before ticketCreated, so that whatever a listener opens in response is not in the
    // picture.
    takeScreenshot();
    emit ticketCreated();
}

void TicketSubmitter::submit()
{
    const QVariantMap message { { u"message"_s, m_message }, { u"metadata"_s, m_metadata } };
    const QVariantMap ticket { { u"subject"_s, m_subject },
        { u"send_message_copy_to_user"_s, QString::fromLatin1(trueOrFalse(m_sendMessageCopyToUser)) },
        { u"notify_user_on_new_message"_s, QString::fromLatin1(trueOrFalse(m_notifyUserOnNewMessage)) },
        { u"ticket_messages"_s, QVariantMap { { u"0"_s, message } } } };
    auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    const QList<QHttpPart> parts = NetworkManager::formDataParts({ { u"ticket"_s, ticket } });
    for (const QHttpPart &part : parts)
        multiPart->append(part);
    if (!m_screenshot.isNull() && m_attachScreenshot)
        multiPart->append(screenshotPart(m_screenshot));

    using Request = NetworkManager::Request;
    auto request = std::make_shared<NetworkManager::MultipartRequest>(
        Request::Verb::Post, QUrl(u"/api/tickets"_s), QByteArray(),
        [this](int status, const QByteArray &body) {
            // Success is 201 alone: another status that arrives here, such as 200, is reported as
            // an error.
            if (status == 201) {
                qCInfo(lc()) << "Ticket successfuly submitted on the server";
                emit ticketSubmitted();
                return;
            }
            qCWarning(lc()).noquote() << "Ticket submit server error:" << loggedBody(body);
            emit ticketSubmitError(errorText());
        },
        [this](int, const QByteArray &body) {
            qCWarning(lc()).noquote() << "Ticket submit HTTP error:" << loggedBody(body);
            emit ticketSubmitError(errorText());
        },
        [this] { emit ticketSubmitError(tr("Sorry, it is not possible to report a problem offline.")); },
        tr("Sending your message"));
    request->setMultiPart(multiPart);
    request->networkRequest().setRawHeader(
        QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json; charset=utf-8"));
    request->addDecorator(SessionIdDecorator::make(m_sessionHandler));
    request->addDecorator(AppVersionDecorator::make());
    m_networkManager->send(request);
}

// screenshotChanged goes out halfway, with the texts already empty but the choices still the old
// ones; ticketChanged follows once every field has its default.
void TicketSubmitter::reset()
{
    m_subject.clear();
    m_message.clear();
    m_metadata.clear();
    setScreenshot(QImage());
    m_attachScreenshot = true;
    m_sendMessageCopyToUser = false;
    m_notifyUserOnNewMessage = true;
    emit ticketChanged();
}

// The caller must have made sure of the instance, its record and its variant. The test and the
// current question may be missing, and give empty texts and zeros instead.
QVariantMap TicketSubmitter::instanceMetadata() const
{
    const Core::Instance *instance = m_instanceHandler->coreInstance();
    const Models::Instance *record = m_instanceHandler->instanceModel();
    const Models::TestVariant *variant = instance->testVariant();
    const Models::Test *test = variant->test();
    const Core::Questions::CompositeQuestion *sequence = instance->innerCompositeQuestion();
    const Core::Questions::Question *current = sequence->currentChild();
    // The name is looked up by language alone, "fr" under fr_FR, and is empty when the test has
    // none in that language; the id still tells which test it is. The casts settle on one 64-bit
    // type for the numbers on every platform.
    return {
        { u"id"_s, record->id() },
        { u"test_id"_s, test ? test->id() : QString() },
        { u"test_name"_s, test ? test->names().value(currentLanguage()).toString() : QString() },
        // As JSON text: a nested object would have no text of its own to send in one part.
        { u"variant"_s, QString::fromUtf8(QJsonDocument(variant->toJson()).toJson(QJsonDocument::Compact)) },
        { u"seed"_s, QVariant::fromValue(quint64(record->seed())) },
        { u"allotted_time_ms"_s, QVariant::fromValue(qint64(instance->allottedTime())) },
        { u"remaining_time_ms"_s, QVariant::fromValue(qint64(instance->remainingTime())) },
        { u"can_finish"_s, sequence->canFinish() },
        { u"current_index"_s, QVariant::fromValue(quint64(sequence->currentIndex())) },
        { u"maximum_question_count"_s, QVariant::fromValue(quint64(sequence->maximumQuestionCount())) },
        { u"current_question_name"_s, current ? current->objectName() : QString() },
        { u"current_question_score"_s, current ? current->score() : 0 },
        { u"current_question_max_score"_s, current ? current->maxScore() : 0U },
        { u"can_go_previous"_s, sequence->canGoPrevious() },
        { u"can_go_next"_s, sequence->canGoNext() },
        { u"score"_s, instance->score() },
        { u"max_score"_s, instance->maxScore() },
    };
}

void TicketSubmitter::takeScreenshot()
{
    // Calling an empty std::function would throw, so an unset provider is treated like one that
    // finds no window.
    QQuickWindow *window = m_mainWindowProvider ? m_mainWindowProvider() : nullptr;
    // Not an error for the ticket: the image stays null after reset, and the ticket is created
    // without a picture.
    if (!window) {
        qCWarning(lc()) << "No window found for screenshot";
        return;
    }
    const QImage screenshot = window->grabWindow();
    qCInfo(lc()) << "Made a screenshot" << screenshot << "of" << window;
    setScreenshot(screenshot);
}

void TicketSubmitter::setScreenshot(const QImage &screenshot)
{
    m_screenshot = screenshot;
    emit screenshotChanged();
}

} // namespace Services
