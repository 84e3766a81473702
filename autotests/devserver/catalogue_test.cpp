/*
 * Drives the catalogue of the development server with requests as a given user would send them,
 * and checks both the reply and what the catalogue holds afterwards. Every test starts from fresh
 * demo data of a single kind, in which one variant belongs to the owner and the others to the
 * server. Replies are judged on two levels: a status tells whether the change was allowed, and a
 * violation text marks a request whose form is wrong. Ids are looked up after the demo data is
 * added, so the data rows use placeholder words that the tests translate.
 */
#include "devserver/catalogue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "devserver/kind_file.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using DevServer::Catalogue;
using DevServer::RecordedRequest;

namespace {

const QString owner = u"owner"_s;
const QString stranger = u"stranger"_s;

// An empty object leaves the body empty instead of writing {}, which would count as a body.
// Callers pass QJsonObject() for a request without one.
RecordedRequest request(const QByteArray &method, const QString &path, const QJsonObject &body = {})
{
    RecordedRequest recorded;
    recorded.method = method;
    recorded.path = path;
    if (!body.isEmpty())
        recorded.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    return recorded;
}

// A variant as the client writes it.
QJsonObject written(
    const QString &id, const QString &testId, const QString &parameterVariantId, double allottedTimeMs = 60000)
{
    // The parameter names its variant separately from the variant's own id, so that a row can make
    // the two disagree. In an update both are the id in the path, in a new copy both are empty.
    const QJsonObject parameter { { "test_parameter_id"_L1, u"p"_s }, { "test_variant_id"_L1, parameterVariantId },
        { "value"_L1, u"5"_s } };
    return { { "test_variant"_L1,
        QJsonObject { { "id"_L1, id }, { "test_id"_L1, testId }, { "selection_ids"_L1, QJsonArray() },
            { "allotted_time_ms"_L1, allottedTimeMs }, { "questions_maximum"_L1, 5 }, { "names"_L1, QJsonObject() },
            { "briefings"_L1, QJsonObject() }, { "detailed_instructions"_L1, QJsonObject() },
            { "scrap_paper_allowed"_L1, false }, { "test_variant_parameters"_L1, QJsonArray { parameter } } } } };
}

// Keeps the order of the variants; one without an id would show up as an empty string.
QStringList ids(const QJsonArray &variants)
{
    QStringList result;
    for (const QJsonValue &variant : variants)
        result.append(variant.toObject().value("id"_L1).toString());
    return result;
}

} // namespace

class CatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestSupport::failOnUnexpectedWarnings();
        m_catalogue = Catalogue();
        // Restricting the kinds keeps the numbers in the tests fixed: four variants, whatever
        // other kind files exist.
        m_catalogue.addDemoData(owner, u"Owner"_s, { u"verbal/text_bank"_s });
        const QJsonArray variants = m_catalogue.testVariants();
        // The ids are taken by position: the first variant is the server's and the third the
        // owner's. A change to the order of the demo data breaks the tests here, not in the rows.
        m_serverVariantId = variants.at(0).toObject().value("id"_L1).toString();
        m_ownVariantId = variants.at(2).toObject().value("id"_L1).toString();
        m_testId = variants.at(0).toObject().value("test_id"_L1).toString();
    }

    void showsEachUserTheServersAndTheirOwn()
    {
        QCOMPARE(m_catalogue.testVariantsOf(owner).size(), 4);
        QCOMPARE(ids(m_catalogue.testVariantsOf(stranger)).contains(m_ownVariantId), false);
        // One less than the owner sees, as the owner's single variant is hidden from others.
        QCOMPARE(m_catalogue.testVariantsOf(stranger).size(), 3);
        const auto reply = m_catalogue.answer(request("GET", u"/api/selections"_s), stranger, {});
        QVERIFY(reply);
        QCOMPARE(QJsonDocument::fromJson(reply->body).object().value("selections"_L1).toArray().size(), 2);
        // A path that is not the catalogue's gives no reply at all, which differs from a reply
        // with an error status.
        QVERIFY(!m_catalogue.answer(request("GET", u"/api/polls"_s), owner, {}));
    }

    // Without a choice of kinds, every kind file's demo variants, and the one of a test not offered.
    void offersEveryKind()
    {
        // A catalogue of its own, since the one from init() holds a single kind.
        Catalogue catalogue;
        catalogue.addDemoData(owner, u"Owner"_s);
        // Starts at 1 for the variant whose test is not offered; it belongs to no kind file, so
        // the loop does not count it.
        qsizetype variants = 1;
        QJsonArray tests;
        for (const DevServer::KindFile &kind : DevServer::KindFile::all()) {
            variants += kind.variants().size();
            tests.append(kind.test());
        }
        QCOMPARE(catalogue.testVariants().size(), variants);
        // The tests are compared as a whole, so they must also stand in the order of
        // KindFile::all().
        QCOMPARE(catalogue.selections().at(0)["tests"_L1].toArray(), tests);
    }

    // A change that is well formed but not permitted gets 403 or 404 without a violation. A body
    // on a DELETE or a PUT without one is a breach of form and gets 422 with a violation, even
    // from the owner.
    void answersChanges_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("withBody");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("violation");
        QTest::newRow("update one's own") << QByteArray("PUT") << u"own"_s << owner << true << 200 << false;
        QTest::newRow("update another's") << QByteArray("PUT") << u"own"_s << stranger << true << 403 << false;
        QTest::newRow("update the server's") << QByteArray("PUT") << u"server"_s << owner << true << 403 << false;
        QTest::newRow("update an unknown one") << QByteArray("PUT") << u"unknown"_s << owner << true << 404 << false;
        QTest::newRow("delete one's own") << QByteArray("DELETE") << u"own"_s << owner << false << 200 << false;
        QTest::newRow("delete another's") << QByteArray("DELETE") << u"own"_s << stranger << false << 403 << false;
        QTest::newRow("delete with a body") << QByteArray("DELETE") << u"own"_s << owner << true << 422 << true;
        QTest::newRow("update without a body") << QByteArray("PUT") << u"own"_s << owner << false << 422 << true;
    }

    void answersChanges()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, target);
        QFETCH(QString, user);
        QFETCH(bool, withBody);
        QFETCH(int, status);
        QFETCH(bool, violation);
        // Any word other than own and server becomes the id x, which no variant has.
        const QString id = target == "own"_L1 ? m_ownVariantId : target == "server"_L1 ? m_serverVariantId : u"x"_s;
        const auto reply = m_catalogue.answer(
            request(method, u"/api/test_variants/"_s + id, withBody ? written(id, m_testId, id) : QJsonObject()), user,
            {});
        QVERIFY(reply);
        QCOMPARE(reply->status, status);
        QCOMPARE(!reply->violation.isEmpty(), violation);
        const bool changed = status == 200;
        // Looks at the owner's variant whatever the target was: it is gone after a successful
        // DELETE and still there after every other row.
        QCOMPARE(m_catalogue.testVariant(m_ownVariantId).isEmpty(), changed && method == "DELETE");
        if (changed && method == "PUT") {
            const QJsonObject stored = m_catalogue.testVariant(m_ownVariantId);
            QCOMPARE(stored.value("questions_maximum"_L1).toInt(), 5);
            // The body that written() makes has no user, so the update must carry the owner over
            // from the stored variant.
            QCOMPARE(stored.value("user"_L1).toObject().value("id"_L1).toString(), owner);
        }
    }

    void createsACopyInTheSelectionsOfItsTest_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("testId");
        QTest::addColumn<QString>("parameterVariantId");
        // A double, like any JSON number, so that a row can hold a fraction. The large value below
        // is 2^63 - 1024, which still fits a signed 64-bit integer, so only a narrower limit
        // refuses it.
        QTest::addColumn<double>("allottedTimeMs");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("violation");
        QTest::newRow("a copy") << QString() << u"test"_s << QString() << 60000.0 << 201 << false;
        // The two ids agree here, so the refusal is due to a new variant bringing an id at all.
        QTest::newRow("with an id") << u"v"_s << u"test"_s << u"v"_s << 60000.0 << 422 << true;
        QTest::newRow("a parameter of another variant") << QString() << u"test"_s << u"v"_s << 60000.0 << 422 << true;
        // The request is well formed and only names a test that does not exist, so no violation is
        // expected.
        QTest::newRow("a test not offered") << QString() << u"unknown"_s << QString() << 60000.0 << 422 << false;
        // A plan that holds such a variant would add up times beyond 64 bits.
        QTest::newRow("a time beyond 32 bits")
            << QString() << u"test"_s << QString() << 9223372036854774784.0 << 422 << true;
        QTest::newRow("a time with a fraction") << QString() << u"test"_s << QString() << 0.5 << 422 << true;
    }

    void createsACopyInTheSelectionsOfItsTest()
    {
        QFETCH(QString, id);
        QFETCH(QString, testId);
        QFETCH(QString, parameterVariantId);
        QFETCH(double, allottedTimeMs);
        QFETCH(int, status);
        QFETCH(bool, violation);
        const QString test = testId == "test"_L1 ? m_testId : testId;
        const auto reply = m_catalogue.answer(
            request("POST", u"/api/test_variants"_s, written(id, test, parameterVariantId, allottedTimeMs)), owner,
            u"Owner"_s);
        QVERIFY(reply);
        QCOMPARE(reply->status, status);
        QCOMPARE(!reply->violation.isEmpty(), violation);
        // Four variants come from init(); a refused request must not add a fifth.
        QCOMPARE(m_catalogue.testVariants().size(), status == 201 ? 5 : 4);
        if (status == 201) {
            const QJsonObject created
                = QJsonDocument::fromJson(reply->body).object().value("test_variant"_L1).toObject();
            QVERIFY(!created.value("id"_L1).toString().isEmpty());
            // The request sent an empty list, so the catalogue itself has filled in the
            // selections, both of the demo data.
            QCOMPARE(created.value("selection_ids"_L1).toArray().size(), 2);
            // The public name is the last argument of answer(), not a part of the body.
            QCOMPARE(created.value("user"_L1).toObject().value("public_name"_L1).toString(), u"Owner"_s);
            QVERIFY(ids(m_catalogue.testVariantsOf(owner)).contains(created.value("id"_L1).toString()));
            QVERIFY(!ids(m_catalogue.testVariantsOf(stranger)).contains(created.value("id"_L1).toString()));
        }
    }

private:
    Catalogue m_catalogue;
    QString m_serverVariantId;
    QString m_ownVariantId;
    QString m_testId;
};

QTEST_GUILESS_MAIN(CatalogueTest)
#include "catalogue_test.moc"
