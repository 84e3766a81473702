/*
 * Feeds each service that reads a server reply the same set of broken bodies and checks that the
 * reply is refused. readers() describes the services in one table of functions, hostileBodies()
 * lists the bodies, and refusesHostileReplies_data() crosses the two into one row per pair. For a
 * row, init() first brings a client to a normal state with a training, polls and last results;
 * then the test scripts the route, makes the reader read and waits for its refusal line. What the
 * reader held before must be the same afterwards, and no success signal may have come.
 */
#include <functional>
#include <memory>

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "devserver/server.h"
#include "misc/settings.h"
#include "models/instance.h"
#include "models/poll.h"
#include "models/training.h"
#include "models/training_test_variant.h"
#include "services/blog_post_fetcher.h"
#include "services/dialog_spawner.h"
#include "services/exam_take_handler.h"
#include "services/instance_handler.h"
#include "services/network_manager.h"
#include "services/poll_handler.h"
#include "services/ticket_submitter.h"
#include "services/training_handler.h"
#include "support/catalogue_client.h"
#include "support/ids_of.h"
#include "support/message_capture.h"
#include "support/server_fixture.h"
#include "support/server_test.h"

using namespace Qt::StringLiterals;
using DevServer::RouteScript;
using Services::InstanceHandler;
using Services::TrainingHandler;
namespace ServerFixture = TestSupport::ServerFixture;

namespace {

const QString examId = u"c3f2e5d4-0001-4000-8000-000000000001"_s;

// Every service that reads a reply, wired as the application wires them.
struct Client : TestSupport::CatalogueClient
{
    // The members are built in the order of their declaration, and trainings and tickets take the
    // address of instances, so instances has to stay declared before them.
    Client()
        : instances(&network, &catalogue, &session, &variants, &device)
        , trainings(&instances, &network, &catalogue, &session, &bank, &variants)
        , examTakes(&network, &catalogue, &session, &variants)
        , polls(&network, &session)
        , news(&network)
        , tickets(&instances, &network, &session)
    {
        // These connections make one signInAndFetch() start the rest: the catalogue brings polls
        // and last results, the variants bring the active training. init() waits for all three.
        QObject::connect(
            &catalogue, &Services::SelectionFetcher::selectionsFetched, &polls, &Services::PollHandler::fetchPolls);
        QObject::connect(&catalogue, &Services::SelectionFetcher::selectionsFetched, &instances,
            &InstanceHandler::fetchLastInstances);
        QObject::connect(&variants, &Services::TestVariantHandler::testVariantsFetched, &trainings,
            &TrainingHandler::fetchActiveTraining);
    }

    Services::InstanceHandler instances;
    Services::TrainingHandler trainings;
    Services::ExamTakeHandler examTakes;
    Services::PollHandler polls;
    Services::BlogPostFetcher news;
    Services::TicketSubmitter tickets;
};

using Spy = std::unique_ptr<QSignalSpy>;

// One reader of a reply: the route it reads, the member of the reply it reads, how it is made to read,
// the line it logs when it refuses, what it holds for the scenes, and its signals of success and of failure
// (none for a reader that reports nothing).
struct Reader
{
    QByteArray verb;
    // A function, since the training's path holds an id that is known only once a client has
    // fetched it.
    std::function<QString(Client &)> path;
    QString member;
    std::function<void(Client &)> read;
    QString refusal;
    QtMsgType refusalType = QtWarningMsg;
    // A text of the state, taken before and after the read and compared; the default empty text
    // suits a reader with nothing to keep.
    std::function<QString(Client &)> held = [](Client &) { return QString(); };
    std::function<Spy(Client &)> success;
    // The default gives a null spy, which the test takes as no failure signal to check. success
    // has no such default and must be set for every reader.
    std::function<Spy(Client &)> failure = [](Client &) { return Spy(); };
    // The ticket's error quotes the server's body as it came; every other refusal gives its reason alone.
    bool quotesBody = false;
};

template <typename Object, typename Signal> Spy spy(Object *object, Signal signal)
{
    return std::make_unique<QSignalSpy>(object, signal);
}

// With the address in the text, an object replaced by one at another address shows up even if its
// id is the same.
QString pointerText(const void *pointer)
{
    return QString::number(quintptr(pointer), 16);
}

QString json(const QVariantMap &map)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact));
}

std::function<QString(Client &)> fixed(const QString &path)
{
    return [path](Client &) { return path; };
}

// The functions take the client as an argument and capture none: the table is also built for the
// data function, which Qt Test runs before init() has made a client. The keys name the readers in
// the test rows.
QMap<QString, Reader> readers()
{
    QMap<QString, Reader> readers;
    readers.insert(u"polls"_s,
        { "GET", fixed(u"/api/polls"_s), u"polls"_s, [](Client &client) { client.polls.fetchPolls(); },
            u"Polls reply refused: "_s, QtWarningMsg,
            [](Client &client) {
                QStringList held;
                for (const Models::Poll *poll : client.polls.polls())
                    held.append(poll->id() + u'@' + pointerText(poll));
                return held.join(u' ');
            },
            [](Client &client) { return spy(&client.polls, &Services::PollHandler::pollsFetched); } });
    // This reader and the next share a route and differ in the member they read, stanine_classes
    // here and instances there, so the hostile body is made for each.
    readers.insert(u"last results"_s,
        { "GET", fixed(u"/api/instances"_s), u"stanine_classes"_s,
            [](Client &client) { client.instances.fetchLastInstances(); }, u"Last instances reply refused: "_s,
            QtWarningMsg,
            [](Client &client) {
                return json(client.instances.stanineClassPerSelection())
                    + json(client.instances.stanineClassAndPeaPerTestVariant());
            },
            [](Client &client) { return spy(&client.instances, &InstanceHandler::lastInstancesFetched); },
            [](Client &client) { return spy(&client.instances, &InstanceHandler::lastInstancesFetchFailure); } });
    readers.insert(u"last results of a variant"_s,
        { "GET", fixed(u"/api/instances"_s), u"instances"_s,
            [](Client &client) {
                // constFirst() needs a fetched variant. init() waits for the active training,
                // which is asked for only after the variants came.
                client.instances.fetchLastInstancesOfTestVariant(client.variants.testVariants().constFirst());
            },
            u"Last instances of test variant reply refused: "_s, QtWarningMsg,
            [](Client &client) { return json(client.instances.testVariantStatistics()); },
            [](Client &client) { return spy(&client.instances, &InstanceHandler::lastInstancesOfTestVariantFetched); },
            [](Client &client) {
                return spy(&client.instances, &InstanceHandler::lastInstancesOfTestVariantFetchFailure);
            } });
    readers.insert(u"instance creation"_s,
        { "POST", fixed(u"/api/instances"_s), u"instance"_s,
            [](Client &client) {
                client.instances.createInstance(nullptr, client.variants.testVariants().constFirst());
            },
            u"Instance creation reply refused: "_s, QtWarningMsg,
            [](Client &client) { return pointerText(client.instances.instanceModel()); },
            [](Client &client) { return spy(&client.instances, &InstanceHandler::instanceModelChanged); },
            [](Client &client) { return spy(&client.instances, &InstanceHandler::instanceCreationFailure); } });
    readers.insert(u"training"_s,
        { "GET", [](Client &client) { return u"/api/trainings/"_s + client.trainings.training()->id(); }, u"training"_s,
            [](Client &client) { client.trainings.refreshTraining(); }, u"Training reply refused: "_s, QtWarningMsg,
            [](Client &client) {
                // The id, the address and the ids of its variants together: a new object and a
                // changed list both count as a change.
                const Models::Training *training = client.trainings.training();
                return training->id() + u'@' + pointerText(training)
                    + TestSupport::idsOf(training->trainingTestVariants()).join(u' ');
            },
            [](Client &client) { return spy(&client.trainings, &TrainingHandler::trainingChanged); },
            [](Client &client) { return spy(&client.trainings, &TrainingHandler::operationFailure); } });
    // Both exam readers give nothing to compare, so held is empty and only the signals and the
    // refusal line tell.
    readers.insert(u"exam registration"_s,
        { "POST", fixed(u"/api/exam_takes"_s), u"exam_take"_s,
            [](Client &client) { client.examTakes.createExamTake(examId); }, u"Exam take create reply refused: "_s,
            QtWarningMsg, [](Client &) { return QString(); },
            [](Client &client) { return spy(&client.examTakes, &Services::ExamTakeHandler::examTakeCreated); },
            [](Client &client) {
                return spy(&client.examTakes, &Services::ExamTakeHandler::examTakeCreationFailure);
            } });
    readers.insert(u"next test of an exam"_s,
        { "GET", fixed(u"/api/exam_takes/"_s + examId), u"exam_take"_s,
            [](Client &client) { client.examTakes.fetchExamTake(examId); }, u"Next test reply refused: "_s,
            QtWarningMsg, [](Client &) { return QString(); },
            [](Client &client) { return spy(&client.examTakes, &Services::ExamTakeHandler::examTakeFetched); },
            [](Client &client) { return spy(&client.examTakes, &Services::ExamTakeHandler::examTakeFetchFailure); } });
    // The news is never worth a warning: its refusal is only noted.
    readers.insert(u"news"_s,
        { "GET", fixed(u"/api/blog_posts/last"_s), u"blog_post"_s, [](Client &client) { client.news.fetch(); },
            u"News reply refused: "_s, QtInfoMsg, [](Client &) { return Misc::Settings().value(u"b"_s).toString(); },
            [](Client &) {
                return spy(Services::DialogSpawner::instance(), &Services::DialogSpawner::needShowDialog);
            } });
    // Emitting the handler's own signal starts the registration. No failure signal is given here,
    // so the log alone tells of the refusal.
    readers.insert(u"device registration"_s,
        { "POST", fixed(u"/api/devices"_s), u"device"_s,
            [](Client &client) { emit client.device.deviceCreationNeeded(); }, u"Device creation reply refused: "_s,
            QtWarningMsg, [](Client &client) { return client.device.deviceId(); },
            [](Client &client) { return spy(&client.device, &Services::DeviceHandler::deviceCreated); } });
    // Created only with status 201: a 200, whatever its body, is no ticket.
    readers.insert(u"ticket"_s,
        { "POST", fixed(u"/api/tickets"_s), u"ticket"_s,
            [](Client &client) {
                client.tickets.setSubject(u"My account"_s);
                client.tickets.setMessage(u"I cannot change my e-mail."_s);
                client.tickets.submit();
            },
            u"Ticket submit server error: "_s, QtWarningMsg, [](Client &) { return QString(); },
            [](Client &client) { return spy(&client.tickets, &Services::TicketSubmitter::ticketSubmitted); },
            [](Client &client) { return spy(&client.tickets, &Services::TicketSubmitter::ticketSubmitError); }, true });
    return readers;
}

// Bodies that a broken proxy, a wrong server or a hostile one sends with status 200; MEMBER stands for the
// member that the reader reads.
QList<std::pair<const char *, QByteArray>> hostileBodies()
{
    // The binary body holds zero bytes, so its length of 13 is given; without it the text would
    // end at the first byte. The last body nests 200000 arrays, far deeper than Qt's JSON parser
    // accepts. The bodies with nulls or wrong types inside mix members of several readers, so one
    // text serves them all.
    return {
        { "truncated JSON", R"({"MEMBER": {"id": "a1", "seed": 12, "exam_id": )" },
        { "HTML", "<!DOCTYPE html><html><body><h1>502 Bad Gateway</h1></body></html>" },
        { "binary", QByteArray("\x00\xff\xfe\x89PNG\r\n\x1a\n\x00\x00", 13) },
        { "an array at the top", R"([{"MEMBER": {"id": "a1"}}])" },
        { "null member", R"({"MEMBER": null})" },
        { "member of another type", R"({"MEMBER": "yes"})" },
        { "nulls inside",
            R"({"MEMBER": {"id": null, "seed": null, "exam_id": null, "updated_at": null, )"
            R"("selections": null, "test_variants": null}})" },
        { "wrong types inside",
            R"({"MEMBER": {"id": 12, "seed": "many", "exam_id": [], "updated_at": 5, )"
            R"("selections": [], "test_variants": 3}})" },
        { "deep nesting", QByteArray(200000, '[') + QByteArray(200000, ']') },
    };
}

} // namespace

// Each reader of a server reply against the same hostile bodies from the stand-in: every one is refused
// with one line of its reason, is not taken for a success, and leaves what the reader holds as it was.
class HostileRepliesTest : public TestSupport::ServerTest
{
    Q_OBJECT

private slots:
    void init()
    {
        ServerTest::init();
        m_client = std::make_unique<Client>();
        // The spies must exist before signing in, as the replies can come while signInAndFetch()
        // is still waiting.
        QSignalSpy training(&m_client->trainings, &TrainingHandler::activeTrainingFetched);
        QSignalSpy polls(&m_client->polls, &Services::PollHandler::pollsFetched);
        QSignalSpy lastResults(&m_client->instances, &InstanceHandler::lastInstancesFetched);
        QVERIFY(m_client->signInAndFetch());
        QTRY_VERIFY(!training.isEmpty() && !polls.isEmpty() && !lastResults.isEmpty());
        // These give the readers something to lose: without a training and polls, comparing the
        // held state would prove little, and the training's path could not be built.
        QVERIFY(m_client->trainings.training());
        QVERIFY(!m_client->polls.polls().isEmpty());
    }

    void cleanup()
    {
        m_client.reset();
        // The spawner is shared by the whole process, so it is deleted here to keep a dialog of
        // one row out of the next; instance() gives a new one when asked.
        delete Services::DialogSpawner::instance();
        ServerTest::cleanup();
    }

    void refusesHostileReplies_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QByteArray>("body");
        const QMap<QString, Reader> all = readers();
        for (const auto &[name, body] : hostileBodies()) {
            for (auto reader = all.cbegin(); reader != all.cend(); ++reader) {
                // The replacement works on a copy, as body serves all readers. For polls,
                // {"MEMBER": null} becomes {"polls": null}; a body without MEMBER, such as the
                // HTML, stays as it is. Ten readers and nine bodies give 90 rows.
                QTest::addRow("%s, %s", qPrintable(reader.key()), name)
                    << reader.key() << QByteArray(body).replace("MEMBER", reader->member.toUtf8());
            }
        }
    }

    void refusesHostileReplies()
    {
        QFETCH(QString, reader);
        QFETCH(QByteArray, body);
        const Reader read = readers().value(reader);
        Client &client = *m_client;
        const QString held = read.held(client);
        m_server->script(read.verb, read.path(client), RouteScript::reply(200, body));
        // Made only now, so the signals of the fetches in init() are not counted.
        const Spy success = read.success(client);
        const Spy failure = read.failure(client);
        // Only the start of the line is fixed, as what follows depends on the body; escape() keeps
        // the characters of the prefix literal.
        QTest::ignoreMessage(read.refusalType, QRegularExpression(u"^"_s + QRegularExpression::escape(read.refusal)));
        const TestSupport::MessageCapture capture;
        read.read(client);
        // The refusal line is the one sign that each reader gives, so it is what the test waits
        // for before it looks at the rest.
        QTRY_VERIFY(capture.hasMessageStartingWith(read.refusal));
        // Told to the user, when the user waits for it.
        if (failure) {
            QTRY_COMPARE(failure->size(), 1);
            QVERIFY(!failure->constFirst().constFirst().toString().isEmpty());
        }
        QCOMPARE(success->size(), 0);
        QCOMPARE(read.held(client), held);
        // One short line: the reason, never the body.
        for (const QString &message : capture.messages()) {
            // Of the captured lines, only the refusals are held to under 200 characters without a
            // line break; a quoted body may go past both limits.
            if (message.startsWith(read.refusal) && !read.quotesBody)
                QVERIFY2(message.size() < 200 && !message.contains(u'\n'), qPrintable(message));
        }
    }

private:
    std::unique_ptr<Client> m_client;
};

QTEST_MAIN(HostileRepliesTest)
#include "hostile_replies_test.moc"
