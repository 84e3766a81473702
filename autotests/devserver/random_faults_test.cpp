#include "devserver/random_faults.h"

#include <QTest>

#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;

namespace {

DevServer::RecordedRequest request(const QByteArray &method, const QString &path)
{
    DevServer::RecordedRequest recorded;
    recorded.method = method;
    recorded.path = path;
    return recorded;
}

// What the faults of `count` creations of an instance were, one entry a request ("" for none), with the
// time of a slow body.
QStringList drawn(DevServer::RandomFaults &faults, int count)
{
    QStringList kinds;
    for (int index = 0; index < count; ++index) {
        const auto fault = faults.faultFor(request("POST", u"/api/instances"_s));
        kinds.append(!fault ? QString()
                : fault->script.slowBodyOver.count() > 0
                ? fault->kind + u' ' + QString::number(fault->script.slowBodyOver.count())
                : fault->kind);
    }
    return kinds;
}

} // namespace

class RandomFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // The program must be able to sign in whatever the rate: only the changes and the reads of the instances
    // can fail.
    void faultsOnlyTheRoutesOfTheResults_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("faulted");
        QTest::newRow("instance created") << QByteArray("POST") << u"/api/instances"_s << true;
        QTest::newRow("result put") << QByteArray("PUT") << u"/api/instances/i1"_s << true;
        QTest::newRow("instances read") << QByteArray("GET") << u"/api/instances"_s << true;
        QTest::newRow("ticket") << QByteArray("POST") << u"/api/tickets"_s << true;
        QTest::newRow("poll answer") << QByteArray("POST") << u"/api/polls/p1/answer"_s << true;
        QTest::newRow("polls read") << QByteArray("GET") << u"/api/polls"_s << false;
        QTest::newRow("session") << QByteArray("POST") << u"/api/sessions"_s << false;
        QTest::newRow("device") << QByteArray("POST") << u"/api/devices"_s << false;
        QTest::newRow("device updated") << QByteArray("PUT") << u"/api/devices/d1"_s << false;
        QTest::newRow("auth token") << QByteArray("POST") << u"/api/auth_tokens"_s << false;
        QTest::newRow("auth tokens revoked") << QByteArray("DELETE") << u"/api/auth_tokens/by_device/d1"_s << false;
        QTest::newRow("variant saved") << QByteArray("POST") << u"/api/test_variants"_s << false;
    }

    void faultsOnlyTheRoutesOfTheResults()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(bool, faulted);
        DevServer::RandomFaults faults(1, 7);
        QCOMPARE(faults.faultFor(request(method, path)).has_value(), faulted);
        QCOMPARE(faults.counts().isEmpty(), !faulted);
    }

    // A run can be repeated from its seed; the faults come at about the rate, of every kind, slow bodies
    // slow enough to wait for and well within a transfer timeout of 30 s.
    void drawsTheSameFaultsFromTheSameSeed()
    {
        DevServer::RandomFaults faults(0.3, 7);
        const QStringList kinds = drawn(faults, 400);
        DevServer::RandomFaults again(0.3, 7);
        QCOMPARE(drawn(again, 400), kinds);
        DevServer::RandomFaults otherSeed(0.3, 8);
        QVERIFY(drawn(otherSeed, 400) != kinds);

        const QMap<QString, int> counts = faults.counts();
        QCOMPARE(counts.keys(),
            QStringList({ u"applied_then_500"_s, u"applied_then_dropped"_s, u"dropped_connection"_s, u"garbage_body"_s,
                u"slow_body"_s, u"status_500"_s, u"status_503"_s }));
        int total = 0;
        for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
            QCOMPARE(kinds.filter(QRegularExpression(u"^%1( |$)"_s.arg(count.key()))).size(), count.value());
            total += count.value();
        }
        QCOMPARE(kinds.count(QString()), 400 - total);
        QVERIFY2(total > 80 && total < 160, qPrintable(QString::number(total)));
        for (const QString &slow : kinds.filter(u"slow_body "_s)) {
            const int milliseconds = slow.section(u' ', 1).toInt();
            QVERIFY2(milliseconds >= 1000 && milliseconds <= 3000, qPrintable(slow));
        }

        DevServer::RandomFaults never(0, 7);
        QCOMPARE(drawn(never, 100).count(QString()), 100);
    }
};

QTEST_GUILESS_MAIN(RandomFaultsTest)
#include "random_faults_test.moc"
