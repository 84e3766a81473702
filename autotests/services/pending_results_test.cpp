#include "services/pending_results.h"

#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include "misc/settings.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Misc::SecureStore;
using Services::PendingResults;

namespace {

const QString DeviceId = u"d5a1c2b3-7e6f-4e5f-8a9b-0c1d2e3f4a5b"_s;
const QString AuthTokenId = u"3f2504e0-4f89-41d3-9a0c-0305e82c3301"_s;

// The device and session handlers, as far as the queue needs them.
class Identity final : public QObject
{
    Q_OBJECT

public:
    explicit Identity(QString authTokenId = AuthTokenId, QString deviceId = DeviceId)
        : m_deviceId(std::move(deviceId))
        , m_authTokenId(std::move(authTokenId))
    { }

    QString deviceId() const { return m_deviceId; }
    QString authTokenId() const { return m_authTokenId; }
    void setDeviceId(const QString &deviceId)
    {
        m_deviceId = deviceId;
        emit deviceIdChanged();
    }
    void setAuthTokenId(const QString &authTokenId)
    {
        m_authTokenId = authTokenId;
        emit authTokenIdChanged();
    }

    SecureStore::Identifier device() const
    {
        return SecureStore::Identifier::of(this, &Identity::deviceId, &Identity::deviceIdChanged);
    }
    SecureStore::Identifier token() const
    {
        return SecureStore::Identifier::of(this, &Identity::authTokenId, &Identity::authTokenIdChanged);
    }

signals:
    void deviceIdChanged();
    void authTokenIdChanged();

private:
    QString m_deviceId;
    QString m_authTokenId;
};

QJsonObject result(qint64 seed)
{
    return { { u"id"_s, QString() }, { u"test_variant_id"_s, u"v"_s }, { u"seed"_s, QJsonValue(seed) },
        { u"finished"_s, true } };
}

// A stored element of the queue: a result with its queue id, or none as an earlier version wrote it.
QJsonObject queued(qint64 seed, const QString &queueId)
{
    QJsonObject element = result(seed);
    if (!queueId.isEmpty())
        element.insert(u"queue_id"_s, queueId);
    return element;
}

// The record that a store keyed by the device id alone writes for these elements.
QByteArray recordOf(const Identity &identity, const QJsonArray &elements)
{
    SecureStore store(identity.device(),
        { [] { return QString(); }, [](std::function<void()>) { return QMetaObject::Connection(); } }, u'i');
    store.setDocument(QJsonDocument(elements));
    return store.storedRecord();
}

QList<qint64> seeds(const PendingResults &queue)
{
    QList<qint64> seeds;
    for (const PendingResults::Entry &entry : queue.entries())
        seeds.append(entry.record.value("seed"_L1).toInteger());
    return seeds;
}

} // namespace

class PendingResultsTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QCoreApplication::setOrganizationName(u"Trivola"_s);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_home.path());
    }

    void init()
    {
        TestSupport::failOnUnexpectedWarnings();
        Misc::Settings().clear();
    }

    // Two copies of the program add and remove at the same time, each from a view older than the
    // other's last change: nothing either did is lost, and each entry has a queue id of its own.
    void keepsWhatEachCopyChanged()
    {
        const Identity identity;
        PendingResults first(identity.device(), identity.token(), m_home.path());
        PendingResults second(identity.device(), identity.token(), m_home.path());
        const QString a = first.add(result(1), u"u"_s);
        second.add(result(2), u"u"_s);
        first.add(result(3), u"u"_s);
        second.remove(a);
        first.refresh();
        QCOMPARE(seeds(first), (QList<qint64> { 2, 3 }));
        QCOMPARE(seeds(second), (QList<qint64> { 2, 3 }));

        PendingResults next(identity.device(), identity.token(), m_home.path());
        QCOMPARE(seeds(next), (QList<qint64> { 2, 3 }));
        QVERIFY(next.entries().at(0).queueId != next.entries().at(1).queueId);
    }

    // A result is sent by the copy that claimed it while that copy runs; once it has ended, another
    // copy takes it, not knowing whether it was sent.
    void claimsAResultForOneCopy()
    {
        const Identity identity;
        auto first = std::make_unique<PendingResults>(identity.device(), identity.token(), m_home.path());
        PendingResults second(identity.device(), identity.token(), m_home.path());
        const QString id = first->add(result(1), u"u"_s);
        second.refresh();
        QVERIFY(first->claim(id));
        QVERIFY(!second.claim(id));
        QVERIFY(!second.find(id)->maybeApplied);

        first.reset();
        QVERIFY(second.claim(id));
        QVERIFY(second.find(id)->maybeApplied);
    }

    // The copy that adds a result holds it from the start: another copy that refreshes in between never
    // sends it too.
    void claimsWhatItAdds()
    {
        const Identity identity;
        PendingResults first(identity.device(), identity.token(), m_home.path());
        PendingResults second(identity.device(), identity.token(), m_home.path());
        const QString id = first.add(result(1), u"u"_s);
        second.refresh();
        QVERIFY(!second.claim(id));
        QVERIFY(first.claim(id));
        QVERIFY(!first.find(id)->maybeApplied);
    }

    // The records set aside are merged into the queue once read: a result already queued (by its queue
    // id) is not queued twice, every other one comes, marked as maybe applied.
    void mergesWhatWasSetAside_data()
    {
        QTest::addColumn<QList<qint64>>("stored");
        QTest::addColumn<QList<qint64>>("setAside");
        QTest::addColumn<QList<qint64>>("expected");
        // A seed stands for its queue id; a negative one has none, as an earlier version wrote it.
        QTest::newRow("new results") << QList<qint64> { 1 } << QList<qint64> { 2, 3 } << QList<qint64> { 1, 2, 3 };
        QTest::newRow("one already queued")
            << QList<qint64> { 1, 2 } << QList<qint64> { 2, 3 } << QList<qint64> { 1, 2, 3 };
        QTest::newRow("all already queued")
            << QList<qint64> { 1, 2 } << QList<qint64> { 1, 2 } << QList<qint64> { 1, 2 };
        QTest::newRow("without queue ids")
            << QList<qint64> { 1 } << QList<qint64> { -4, -5 } << QList<qint64> { 1, -4, -5 };
        QTest::newRow("empty queue") << QList<qint64> {} << QList<qint64> { 6 } << QList<qint64> { 6 };
    }

    void mergesWhatWasSetAside()
    {
        QFETCH(QList<qint64>, stored);
        QFETCH(QList<qint64>, setAside);
        QFETCH(QList<qint64>, expected);
        const auto elements = [](const QList<qint64> &seeds) {
            QJsonArray array;
            for (const qint64 seed : seeds)
                array.append(queued(seed, seed < 0 ? QString() : u"q%1"_s.arg(seed)));
            return array;
        };
        const Identity identity;
        const QByteArray aside = recordOf(identity, elements(setAside));
        recordOf(identity, elements(stored));
        Misc::Settings().setValue(u"i_unread"_s, QVariantList { aside });

        const PendingResults queue(identity.device(), identity.token(), m_home.path());
        QCOMPARE(seeds(queue), expected);
        for (const PendingResults::Entry &entry : queue.entries()) {
            const qint64 seed = entry.record.value("seed"_L1).toInteger();
            QCOMPARE(entry.maybeApplied, !stored.contains(seed));
        }
        QVERIFY(!Misc::Settings().contains(u"i_unread"_s));
        const PendingResults next(identity.device(), identity.token(), m_home.path());
        QCOMPARE(seeds(next), expected);
    }

    // A new device id keys the queue from then on: the next copy, with that id only, reads it whole.
    void keysTheQueueWithANewDeviceId()
    {
        Identity identity;
        PendingResults queue(identity.device(), identity.token(), m_home.path());
        queue.add(result(1), u"u"_s);
        queue.add(result(2), u"u"_s);
        const QString newDeviceId = u"0e9f8a7b-6c5d-4e3f-9a1b-2c3d4e5f6a7b"_s;
        identity.setDeviceId(newDeviceId);
        QCOMPARE(seeds(queue), (QList<qint64> { 1, 2 }));

        const Identity next(AuthTokenId, newDeviceId);
        const PendingResults nextQueue(next.device(), next.token(), m_home.path());
        QCOMPARE(seeds(nextQueue), (QList<qint64> { 1, 2 }));
    }

    // A copy killed leaves its lock file; the next copy takes it, so that they do not pile up.
    void removesTheLockFilesOfKilledCopies()
    {
        const QString stale = m_home.filePath(u"run-%1.lock"_s.arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
        {
            QFile file(stale);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The id of a process that has ended: the test's own parent never is one, 2^22 + 1 is beyond
            // the kernel's default range.
            file.write("4194305\ntrivola\n\n");
        }
        const Identity identity;
        const PendingResults queue(identity.device(), identity.token(), m_home.path());
        QVERIFY(!QFile::exists(stale));
        QCOMPARE(QDir(m_home.path()).entryList({ u"run-*.lock"_s }).size(), 1);
    }

    // A queue written by an earlier version, keyed by the auth token too, is read and kept; read
    // before its token is known (a credential store that did not answer), it is set aside, never
    // replaced by the next result, and merged once the token comes.
    void readsTheQueueOfAnEarlierVersion()
    {
        {
            const Identity earlier;
            SecureStore store(earlier.device(), earlier.token(), u'i');
            store.setDocument(QJsonDocument(QJsonArray { result(7) }));
        }
        Identity identity { QString() };
        QTest::ignoreMessage(QtWarningMsg, "DF");
        QTest::ignoreMessage(
            QtWarningMsg, "The pending results stored cannot be read; they are set aside until they can");
        PendingResults queue(identity.device(), identity.token(), m_home.path());
        QVERIFY(queue.entries().isEmpty());
        queue.add(result(8), u"u"_s);
        QCOMPARE(seeds(queue), (QList<qint64> { 8 }));

        identity.setAuthTokenId(AuthTokenId);
        QCOMPARE(seeds(queue), (QList<qint64> { 8, 7 }));
        // Whatever happened to it since, the server is asked first.
        QVERIFY(queue.entries().at(1).maybeApplied);

        const Identity later(u"another-token"_s);
        PendingResults next(later.device(), later.token(), m_home.path());
        QCOMPARE(seeds(next), (QList<qint64> { 8, 7 }));
    }

    void readsAQueueWithoutQueueIds()
    {
        {
            const Identity earlier;
            SecureStore store(earlier.device(), earlier.token(), u'i');
            store.setDocument(QJsonDocument(QJsonArray { result(4), result(5) }));
        }
        const Identity identity;
        // The store of the device id alone finds it undecipherable once.
        QTest::ignoreMessage(QtWarningMsg, "DF");
        PendingResults queue(identity.device(), identity.token(), m_home.path());
        QCOMPARE(seeds(queue), (QList<qint64> { 4, 5 }));
        QVERIFY(!queue.entries().at(0).queueId.isEmpty());
        QVERIFY(queue.entries().at(0).queueId != queue.entries().at(1).queueId);
    }

private:
    QTemporaryDir m_home;
};

QTEST_GUILESS_MAIN(PendingResultsTest)
#include "pending_results_test.moc"
