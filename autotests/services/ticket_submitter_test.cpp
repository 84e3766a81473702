#include "services/ticket_submitter.h"

#include <memory>

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "core/instance.h"
#include "core/questions/composite_question.h"
#include "devserver/server.h"
#include "models/instance.h"
#include "models/test_variant.h"
#include "services/instance_handler.h"
#include "services/network_manager.h"
#include "support/catalogue_client.h"
#include "support/fake_engine_lookups.h"
#include "support/server_fixture.h"
#include "support/server_test.h"
#include "support/sum_kind.h"

using namespace Qt::StringLiterals;
using DevServer::RouteScript;
using DevServer::Tickets;
using Services::TicketSubmitter;
namespace ServerFixture = TestSupport::ServerFixture;

namespace {

// Adds the instance and ticket services to the catalogue client. Both take the addresses of
// services in the base class, which is complete before these members are built and is destroyed
// after them.
struct Client : TestSupport::CatalogueClient
{
    Client()
        : instances(&network, &catalogue, &session, &variants, &device)
        , tickets(&instances, &network, &session)
    { }

    // Declared before tickets, which keeps a pointer to it: members are built in this order and
    // destroyed in reverse.
    Services::InstanceHandler instances;
    TicketSubmitter tickets;
};

// The order counts twice: the part names of a sent ticket are compared with this list as a
// sequence, and values are looked up by position, with 0 for the notification flag, 1 for the copy
// flag, 2 for the subject and 3 for the message.
const QStringList ticketFields { u"ticket[notify_user_on_new_message]"_s, u"ticket[send_message_copy_to_user]"_s,
    u"ticket[subject]"_s, u"ticket[ticket_messages][0][message]"_s };

// Ends with an open bracket on purpose. metadataValue() appends the key and the closing one, so
// "seed" becomes ticket[ticket_messages][0][metadata][instance][seed].
const QString metadataPrefix = u"ticket[ticket_messages][0][metadata][instance]["_s;

// Keeps the order in which the server stored the parts, and repeated names too, so a comparison
// also catches a part sent twice or out of place.
QStringList namesOf(const Tickets::Ticket &ticket)
{
    QStringList names;
    for (const Tickets::Part &part : ticket.parts)
        names.append(part.name);
    return names;
}

// Returns the raw bytes of the part. Numbers and booleans are compared as their text, and words go
// through QString::fromUtf8() first.
QByteArray metadataValue(const Tickets::Ticket &ticket, const QString &key)
{
    return ticket.value(metadataPrefix + key + u']');
}

} // namespace

// Support tickets against the stand-in server, with a screenshot of a real window.
class TicketSubmitterTest : public TestSupport::ServerTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_lookups.addKind(&m_kind, TestSupport::CatalogueClient::textBankTestId());
        // The screenshot test looks for exactly this colour in the middle of the picture.
        m_window.setColor(QColor(0x20, 0x80, 0xc0));
        m_window.resize(240, 160);
        m_window.show();
        // Showing a window is asynchronous. Without this wait a test could ask for a picture
        // before there is anything on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    }

    void init()
    {
        ServerTest::init();
        m_client = std::make_unique<Client>();
        // The provider is called when a screenshot is wanted, not here. It may refer to m_window
        // because the window belongs to the fixture and outlives each client.
        m_client->tickets.setMainWindowProvider([this] { return &m_window; });
    }

    void cleanup()
    {
        // The client goes before the base class cleans up, the reverse of init().
        m_client.reset();
        // The default locale is global to the process. Resetting it here rather than in the test
        // that changes it also covers a test that stops early on a failed check.
        QLocale::setDefault(QLocale::c());
        ServerTest::cleanup();
    }

    // The fields of a new ticket, and a setter that changes nothing says nothing.
    void editsTheTicket()
    {
        TicketSubmitter &tickets = m_client->tickets;
        QVERIFY(!tickets.isValid());
        QVERIFY(!tickets.hasScreenshot());
        QVERIFY(tickets.attachScreenshot());
        QVERIFY(!tickets.sendMessageCopyToUser());
        QVERIFY(tickets.notifyUserOnNewMessage());
        // Counting starts here, after the defaults have been read: the first subject makes 1, the
        // message 2 and the copy flag 3, while the two repeated calls add nothing.
        QSignalSpy changed(&tickets, &TicketSubmitter::ticketChanged);
        tickets.setSubject(u"Sound"_s);
        // A subject alone is not enough; the ticket becomes valid once it has a message as well.
        QVERIFY(!tickets.isValid());
        tickets.setSubject(u"Sound"_s);
        QCOMPARE(changed.size(), 1);
        tickets.setMessage(u"No sound in the listening test"_s);
        QVERIFY(tickets.isValid());
        tickets.setSendMessageCopyToUser(true);
        tickets.setSendMessageCopyToUser(true);
        QCOMPARE(changed.size(), 3);

        QSignalSpy created(&tickets, &TicketSubmitter::ticketCreated);
        tickets.create();
        // No wait is needed, since create() emits the signal before it returns.
        QCOMPARE(created.size(), 1);
        QVERIFY(tickets.subject().isEmpty());
        QVERIFY(!tickets.isValid());
        QVERIFY(!tickets.sendMessageCopyToUser());
    }

    // A ticket from scratch has its four fields and nothing else; only 201 counts as sent.
    void sendsATicketFromScratch()
    {
        // Needed before submit(), which sends nothing without a session.
        QVERIFY(ServerFixture::signIn(m_client->session));
        TicketSubmitter &tickets = m_client->tickets;
        tickets.create();
        tickets.setSubject(u"Mon compte"_s);
        // The accented letter shows that the text travels as UTF-8.
        tickets.setMessage(u"Je n'arrive pas à changer mon e-mail."_s);
        // The default is true, so the "false" found on the server proves that the setter's value
        // was sent. The copy flag is left at its default of false.
        tickets.setNotifyUserOnNewMessage(false);
        QSignalSpy loading(&m_client->network, &Services::NetworkManager::requestLoading);
        QSignalSpy submitted(&tickets, &TicketSubmitter::ticketSubmitted);
        tickets.submit();
        QVERIFY(submitted.wait());
        QCOMPARE(loading.constFirst().constFirst().toString(), u"Sending your message"_s);
        QCOMPARE(m_server->tickets().tickets().size(), 1);
        // The first part of the check is on names alone, so an additional metadata or attachment
        // part would fail here even if the four values were right.
        const Tickets::Ticket ticket = m_server->tickets().tickets().constFirst();
        QCOMPARE(namesOf(ticket), ticketFields);
        QCOMPARE(ticket.value(ticketFields.at(0)), "false");
        QCOMPARE(ticket.value(ticketFields.at(1)), "false");
        QCOMPARE(QString::fromUtf8(ticket.value(ticketFields.at(2))), u"Mon compte"_s);
        QCOMPARE(QString::fromUtf8(ticket.value(ticketFields.at(3))), u"Je n'arrive pas à changer mon e-mail."_s);
        // The ticket stays as it was sent.
        QCOMPARE(tickets.subject(), u"Mon compte"_s);
    }

    // The ticket about the running test carries its state and a PNG of the window, last.
    void sendsATicketAboutTheRunningTest()
    {
        // Set before the catalogue is fetched, as the test name in the metadata is expected in
        // French further down.
        QLocale::setDefault(QLocale(u"fr_FR"_s));
        QVERIFY(m_client->signInAndFetch());
        Models::TestVariant *variant = m_client->variants.testVariants().at(1);
        QSignalSpy instanceCreated(&m_client->instances, &Services::InstanceHandler::instanceCreated);
        m_client->instances.createInstance(nullptr, variant);
        // The core instance is read only after this signal, because creating an instance needs an
        // answer from the server.
        QVERIFY(instanceCreated.wait());
        Core::Instance *instance = m_client->instances.coreInstance();
        // The checks below read a remaining time and the maximum score of the current question, so
        // the instance is loaded and then started before the report is made.
        instance->load();
        instance->start();

        TicketSubmitter &tickets = m_client->tickets;
        QSignalSpy created(&tickets, &TicketSubmitter::ticketCreated);
        QSignalSpy screenshotChanged(&tickets, &TicketSubmitter::screenshotChanged);
        tickets.createFromInstance();
        QCOMPARE(created.size(), 1);
        QVERIFY(tickets.hasScreenshot());
        // A single createFromInstance() is expected to announce the screenshot twice, but the new
        // ticket only once.
        QCOMPARE(screenshotChanged.size(), 2);
        QCOMPARE(tickets.subject(), u"Issue with the test %1"_s.arg(variant->title()));
        // The subject is filled in from the variant's title; the message is left to the user, so
        // the ticket cannot be valid yet.
        QVERIFY(!tickets.isValid());
        tickets.setMessage(u"Le texte déborde."_s);

        QSignalSpy submitted(&tickets, &TicketSubmitter::ticketSubmitted);
        tickets.submit();
        QVERIFY(submitted.wait());
        const Tickets::Ticket ticket = m_server->tickets().tickets().constFirst();
        const QStringList names = namesOf(ticket);
        QCOMPARE(names.mid(0, 4), ticketFields);
        // That is 22 parts: the ticket fields at 0 to 3, the instance's metadata at 4 to 20 and
        // the attachment at 21.
        QCOMPARE(names.size(), 4 + 17 + 1);
        QCOMPARE(names.constLast(), u"ticket[ticket_messages][0][attachment]"_s);

        const Models::Instance *record = m_client->instances.instanceModel();
        QCOMPARE(QString::fromUtf8(metadataValue(ticket, u"id"_s)), record->id());
        QCOMPARE(
            QString::fromUtf8(metadataValue(ticket, u"test_id"_s)), TestSupport::CatalogueClient::textBankTestId());
        QCOMPARE(QString::fromUtf8(metadataValue(ticket, u"test_name"_s)), u"Compréhension écrite"_s);
        QCOMPARE(metadataValue(ticket, u"seed"_s), QByteArray::number(record->seed()));
        QCOMPARE(metadataValue(ticket, u"allotted_time_ms"_s), QByteArray::number(instance->allottedTime()));
        // The clock is running, so an exact value would depend on timing. A missing or unreadable
        // number converts to 0 and fails as well.
        QVERIFY(metadataValue(ticket, u"remaining_time_ms"_s).toLongLong() > 0);
        QCOMPARE(metadataValue(ticket, u"current_index"_s), "0");
        QCOMPARE(metadataValue(ticket, u"maximum_question_count"_s), QByteArray::number(variant->questionsMaximum()));
        QCOMPARE(metadataValue(ticket, u"can_go_previous"_s), "false");
        QCOMPARE(metadataValue(ticket, u"can_finish"_s), "false");
        QCOMPARE(metadataValue(ticket, u"score"_s), "0");
        QCOMPARE(metadataValue(ticket, u"current_question_max_score"_s),
            QByteArray::number(instance->innerCompositeQuestion()->currentChild()->maxScore()));
        // The variant is one part holding JSON text. Comparing parsed objects leaves key order and
        // spacing out of it.
        QCOMPARE(QJsonDocument::fromJson(metadataValue(ticket, u"variant"_s)).object(), variant->toJson());

        const Tickets::Part &attachment = ticket.parts.constLast();
        QCOMPARE(attachment.fileName, u"Screenshot.png"_s);
        QCOMPARE(attachment.contentType, "image/png");
        const QImage screenshot = QImage::fromData(attachment.body, "PNG");
        // Compared with the submitter's own picture rather than with 240 by 160, because a grabbed
        // window is larger on a screen with a device pixel ratio above 1.
        QCOMPARE(screenshot.size(), tickets.screenshot().size());
        QVERIFY(!screenshot.isNull());
        // PNG is lossless, so the colour must match exactly; the centre is clear of the window's
        // edges.
        QCOMPARE(screenshot.pixelColor(screenshot.width() / 2, screenshot.height() / 2), QColor(0x20, 0x80, 0xc0));
    }

    // Not attached when the user says so, though the screenshot exists.
    void leavesTheScreenshotOutOnRequest()
    {
        QVERIFY(m_client->signInAndFetch());
        QSignalSpy instanceCreated(&m_client->instances, &Services::InstanceHandler::instanceCreated);
        m_client->instances.createInstance(nullptr, m_client->variants.testVariants().constFirst());
        QVERIFY(instanceCreated.wait());
        m_client->instances.coreInstance()->load();
        m_client->tickets.createFromInstance();
        m_client->tickets.setMessage(u"Wrong correction"_s);
        m_client->tickets.setAttachScreenshot(false);
        // Turning the attachment off only affects what is sent: the picture itself is kept.
        QVERIFY(m_client->tickets.hasScreenshot());
        QSignalSpy submitted(&m_client->tickets, &TicketSubmitter::ticketSubmitted);
        m_client->tickets.submit();
        QVERIFY(submitted.wait());
        const QStringList names = namesOf(m_server->tickets().tickets().constFirst());
        // One part fewer than in the full report, 21 instead of 22, and the last is now a metadata
        // field.
        QCOMPARE(names.size(), 4 + 17);
        QVERIFY(names.constLast().startsWith(metadataPrefix));
    }

    // Nothing to report on: nothing happens but a warning. Without a window, no screenshot.
    void needsARunningTestAndFindsNoWindow()
    {
        QSignalSpy created(&m_client->tickets, &TicketSubmitter::ticketCreated);
        // Serves as a marker. create() empties the subject, so finding it unchanged shows that no
        // new ticket was begun.
        m_client->tickets.setSubject(u"Kept"_s);
        // Has to be registered before the call. Qt Test also fails the test if the announced
        // warning never comes.
        QTest::ignoreMessage(QtWarningMsg, "No running test instance to report on");
        m_client->tickets.createFromInstance();
        QVERIFY(created.isEmpty());
        QCOMPARE(m_client->tickets.subject(), u"Kept"_s);

        QVERIFY(m_client->signInAndFetch());
        QSignalSpy instanceCreated(&m_client->instances, &Services::InstanceHandler::instanceCreated);
        m_client->instances.createInstance(nullptr, m_client->variants.testVariants().constFirst());
        QVERIFY(instanceCreated.wait());
        // Replaces the provider set in init(). The ticket is still created with its metadata; only
        // the picture is absent.
        m_client->tickets.setMainWindowProvider([] { return nullptr; });
        QTest::ignoreMessage(QtWarningMsg, "No window found for screenshot");
        m_client->tickets.createFromInstance();
        QCOMPARE(created.size(), 1);
        QVERIFY(!m_client->tickets.hasScreenshot());
        QVERIFY(m_client->tickets.metadata().contains(u"instance"_s));
    }

    void reportsFailures_data()
    {
        QTest::addColumn<QString>("subject");
        // Zero means that no answer is scripted and the server's own handling of the route
        // decides.
        QTest::addColumn<int>("scriptedStatus");
        QTest::addColumn<QString>("warning");
        // A 200 is not the server's answer to a new ticket.
        QTest::newRow("200") << u"Subject"_s << 200 << u"^Ticket submit server error: \\{\\}$"_s;
        // The empty subject does reach the server, which refuses it: submit() does not itself hold
        // back a ticket for which isValid() is false.
        QTest::newRow("refused") << QString() << 0 << u"^Ticket submit HTTP error: .*can't be blank"_s;
    }

    void reportsFailures()
    {
        QFETCH(QString, subject);
        QFETCH(int, scriptedStatus);
        QFETCH(QString, warning);
        QVERIFY(ServerFixture::signIn(m_client->session));
        if (scriptedStatus != 0)
            m_server->script("POST", u"/api/tickets"_s, RouteScript::reply(scriptedStatus, "{}"));
        m_client->tickets.setSubject(subject);
        m_client->tickets.setMessage(u"Message"_s);
        QSignalSpy failed(&m_client->tickets, &TicketSubmitter::ticketSubmitError);
        QSignalSpy submitted(&m_client->tickets, &TicketSubmitter::ticketSubmitted);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        m_client->tickets.submit();
        QVERIFY(failed.wait());
        // The user sees the same sentence for both causes. The status or the server's reason
        // appears only in the logged warning.
        QCOMPARE(failed.constFirst().constFirst().toString(),
            u"Sorry, there has been an error when creating your ticket."_s);
        QVERIFY(submitted.isEmpty());
    }

    // The server took the ticket and its answer was lost: the user hears that no answer came, and the
    // ticket went on the wire, and reached the server, once.
    void sendsATicketOnceWhenTheAnswerIsLost()
    {
        QVERIFY(ServerFixture::signIn(m_client->session));
        // The server stores the ticket and then drops the connection, so the client cannot tell
        // whether it arrived. Sending it again would create a duplicate.
        m_server->script("POST", u"/api/tickets"_s, RouteScript::appliedThenDropped());
        m_client->tickets.setSubject(u"Subject"_s);
        m_client->tickets.setMessage(u"Message"_s);
        QSignalSpy networkError(&m_client->network, &Services::NetworkManager::networkError);
        m_client->tickets.submit();
        QVERIFY(networkError.wait());
        // Leaves time for a repeated request to show up before the requests are counted.
        QTest::qWait(300);
        QCOMPARE(ServerFixture::countRequests(*m_server, "POST", u"/api/tickets"_s), 1);
        QCOMPARE(m_server->tickets().tickets().size(), 1);
    }

    // Offline the user is told; without a session nothing is sent and nothing said.
    void sendsNothingOfflineOrWithoutASession()
    {
        m_client->tickets.setSubject(u"Subject"_s);
        m_client->tickets.setMessage(u"Message"_s);
        QSignalSpy failed(&m_client->tickets, &TicketSubmitter::ticketSubmitError);
        // init() leaves the client signed out, so this call runs without a session. The short wait
        // would reveal a late error signal.
        m_client->tickets.submit();
        QTest::qWait(100);
        QVERIFY(failed.isEmpty());

        QVERIFY(ServerFixture::signIn(m_client->session));
        // Taken after signing in, which makes requests of its own.
        const qsizetype requests = m_server->requests().size();
        m_client->network.setOffline(true);
        m_client->tickets.submit();
        // The offline refusal is emitted inside submit(), so it can be checked at once.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(
            failed.constFirst().constFirst().toString(), u"Sorry, it is not possible to report a problem offline."_s);
        QCOMPARE(m_server->requests().size(), requests);
        QVERIFY(m_server->tickets().tickets().isEmpty());
    }

private:
    TestSupport::FakeEngineLookups m_lookups;
    // Built with the id under which initTestCase() registers it. The lookups receive its address,
    // so it has to last as long as the tests run.
    TestSupport::SumKind m_kind { QUuid::fromString(TestSupport::CatalogueClient::textBankTestId()) };
    QQuickWindow m_window;
    std::unique_ptr<Client> m_client;
};

// A QQuickWindow needs a GUI application, which this macro creates. The moc file is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TicketSubmitterTest)
#include "ticket_submitter_test.moc"
