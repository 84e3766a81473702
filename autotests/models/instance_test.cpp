/*
 * Checks how an Instance is read from a JSON record, written back by toJson and seen from QML. The
 * data-driven tests feed one JSON text per row through jsonObject into the constructor and compare
 * the getters, or the compact JSON written, with the row's expected values. Unusable input is
 * expected to give the default (zero, false, empty text or a null date) rather than an error. The
 * write tests also read their own output again, so reader and writer must change together.
 */
#include "models/instance.h"

#include <memory>

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTest>

#include "misc/startup_hooks.h"
#include "support/json_text.h"
#include "support/qml_creation.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Models::Instance;
using TestSupport::compactJson;
using TestSupport::jsonObject;
using TestSupport::utc;

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name without the suffix, which then runs once per row.
class InstanceTest final : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test; isReadFromQml relies on it for its import of Models.
    void initTestCase() { Misc::runQmlRegistrations(); }
    // Qt Test calls init before every test function and every data row, so each of them starts
    // with the check for warnings in force.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void readsTexts()
    {
        // Each key gets a distinct value, so a getter wired to the wrong key shows up.
        const Instance instance(jsonObject(R"({"id": "i1", "exam_id": "e1", "training_test_variant_id": "ttv1",
            "test_variant_id": "v1", "app_version": "26.9.814", "rank_percent": 87.5, "stanine_class": 7})"));
        QCOMPARE(instance.id(), u"i1"_s);
        QCOMPARE(instance.examId(), u"e1"_s);
        QCOMPARE(instance.trainingTestVariantId(), u"ttv1"_s);
        QCOMPARE(instance.testVariantId(), u"v1"_s);
        QCOMPARE(instance.appVersion(), u"26.9.814"_s);
        QCOMPARE(instance.rankPercent(), 87.5);
        QCOMPARE(instance.stanineClass(), 7.0);
        // This record has an id but no submitted_at and still counts as not offline, so the
        // missing date alone does not make a record offline.
        QVERIFY(!instance.offline());
    }

    // The seed has the full signed 64-bit range and may come as a number or as decimal text. The
    // other three must be JSON numbers that are whole and fit a signed 32-bit integer. Whatever
    // breaks these rules reads as 0.
    void readsNumbers_data()
    {
        // The streamed values must have exactly the column's type, since Qt Test asserts on a
        // mismatch at run time. Hence the qint64(0) casts and the 0U.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("seed");
        QTest::addColumn<qint64>("remainingTimeMs");
        QTest::addColumn<qint32>("score");
        QTest::addColumn<quint32>("maxScore");

        QTest::newRow("nothing") << QByteArray("{}") << qint64(0) << qint64(0) << 0 << 0U;
        QTest::newRow("seed as number") << QByteArray(R"({"seed": 123})") << qint64(123) << qint64(0) << 0 << 0U;
        QTest::newRow("seed as text") << QByteArray(R"({"seed": "123"})") << qint64(123) << qint64(0) << 0 << 0U;
        // This value needs exact integer handling: a double has 53 bits of precision and would
        // round it to 9223372036854775808, which no longer fits.
        QTest::newRow("largest seed") << QByteArray(R"({"seed": 9223372036854775807})")
                                      << std::numeric_limits<qint64>::max() << qint64(0) << 0 << 0U;
        QTest::newRow("smallest seed") << QByteArray(R"({"seed": -9223372036854775808})")
                                       << std::numeric_limits<qint64>::min() << qint64(0) << 0 << 0U;
        QTest::newRow("largest seed as text") << QByteArray(R"({"seed": "9223372036854775807"})")
                                              << std::numeric_limits<qint64>::max() << qint64(0) << 0 << 0U;
        // One more than the largest qint64. It gives 0 and is not clamped to the maximum.
        QTest::newRow("seed beyond 64 bits")
            << QByteArray(R"({"seed": 9223372036854775808})") << qint64(0) << qint64(0) << 0 << 0U;
        // The largest unsigned 64-bit value as text must not wrap round to -1; it gives 0 as well.
        QTest::newRow("seed beyond 64 bits as text")
            << QByteArray(R"({"seed": "18446744073709551615"})") << qint64(0) << qint64(0) << 0 << 0U;
        // The whole text has to be a number: "12ab" gives 0, not the leading 12.
        QTest::newRow("seed not decimal") << QByteArray(R"({"seed": "12ab"})") << qint64(0) << qint64(0) << 0 << 0U;
        QTest::newRow("seed of another type") << QByteArray(R"({"seed": true})") << qint64(0) << qint64(0) << 0 << 0U;
        QTest::newRow("32-bit maxima") << QByteArray(
            R"({"remaining_time_ms": 2147483647, "score": 2147483647, "max_score": 2147483647})")
                                       << qint64(0) << qint64(2147483647) << 2147483647 << 2147483647U;
        // max_score is read as a signed 32-bit number and then held unsigned, so -2147483648
        // becomes 4294967296 - 2147483648 = 2147483648.
        QTest::newRow("32-bit minima") << QByteArray(
            R"({"remaining_time_ms": -2147483648, "score": -2147483648, "max_score": -2147483648})")
                                       << qint64(0) << qint64(-2147483648LL) << std::numeric_limits<qint32>::min()
                                       << 2147483648U;
        // Each value lies just outside the signed 32-bit range or further. The limit holds for
        // remaining_time_ms although its getter returns qint64, and for 4294967295 although it
        // would fit the quint32 of max_score.
        QTest::newRow("beyond 32 bits") << QByteArray(
            R"({"remaining_time_ms": 2147483648, "score": -2147483649, "max_score": 4294967295})")
                                        << qint64(0) << qint64(0) << 0 << 0U;
        // Fractions are refused, not rounded or cut: 1.5 gives 0, not 1 or 2.
        QTest::newRow("fractions") << QByteArray(R"({"remaining_time_ms": 1.5, "score": 2.5, "max_score": 0.5})")
                                   << qint64(0) << qint64(0) << 0 << 0U;
        // Only the seed may be sent as text; the same form gives 0 for these keys.
        QTest::newRow("numbers as text") << QByteArray(R"({"remaining_time_ms": "5", "score": "5", "max_score": "5"})")
                                         << qint64(0) << qint64(0) << 0 << 0U;
        QTest::newRow("usual result") << QByteArray(R"({"remaining_time_ms": 1500, "score": -2, "max_score": 10})")
                                      << qint64(0) << qint64(1500) << -2 << 10U;
        // -1 wraps to 4294967295, the value that the writer turns back into -1.
        QTest::newRow("max_score -1") << QByteArray(R"({"max_score": -1})") << qint64(0) << qint64(0) << 0
                                      << 4294967295U;
    }

    void readsNumbers()
    {
        QFETCH(QByteArray, json);
        const Instance instance(jsonObject(json));
        // QTEST compares the getter's result with the named column of the current row.
        QTEST(instance.seed(), "seed");
        QTEST(instance.remainingTimeMs(), "remainingTimeMs");
        QTEST(instance.score(), "score");
        QTEST(instance.maxScore(), "maxScore");
    }

    // The offline column follows the id: a record without a non-empty text id counts as offline,
    // whatever its other keys hold.
    void readsFlagsAndDates_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<QDateTime>("submittedAt");
        QTest::addColumn<bool>("offline");

        QTest::newRow("nothing") << QByteArray("{}") << false << QDateTime() << true;
        QTest::newRow("finished, submitted")
            << QByteArray(R"({"id": "i1", "finished": true, "submitted_at": "2026-09-27T13:08:02.123Z"})") << true
            << utc("2026-09-27T13:08:02.123Z") << false;
        // Milliseconds are optional in the text and count as zero when absent.
        QTest::newRow("submitted without milliseconds")
            << QByteArray(R"({"id": "i1", "submitted_at": "2026-09-27T13:08:02Z"})") << false
            << utc("2026-09-27T13:08:02.000Z") << false;
        QTest::newRow("null date") << QByteArray(R"({"submitted_at": null})") << false << QDateTime() << true;
        // Text that is no date gives a null QDateTime, the same as a missing key.
        QTest::newRow("date not parseable")
            << QByteArray(R"({"submitted_at": "yesterday"})") << false << QDateTime() << true;
        // A number is not taken for milliseconds since the epoch; the date has to be text.
        QTest::newRow("date of another type")
            << QByteArray(R"({"submitted_at": 1767225600000})") << false << QDateTime() << true;
        // Only the JSON value true sets finished, so the text "true" reads as false. The empty id
        // leaves the record offline.
        QTest::newRow("finished only when true")
            << QByteArray(R"({"id": "", "finished": "true"})") << false << QDateTime() << true;
        // The 1 is not converted to true, nor the id 5 to "5", so the record is unfinished and
        // offline.
        QTest::newRow("finished as number")
            << QByteArray(R"({"id": 5, "finished": 1})") << false << QDateTime() << true;
    }

    void readsFlagsAndDates()
    {
        QFETCH(QByteArray, json);
        const Instance instance(jsonObject(json));
        QTEST(instance.finished(), "finished");
        QTEST(instance.submittedAt(), "submittedAt");
        QTEST(instance.offline(), "offline");
    }

    // The expected texts list their keys alphabetically because QJsonObject keeps them sorted. A
    // key added to toJson has to be put at its sorted place in every row here.
    void writes_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("written");

        // Defaults are written out rather than skipped, and a missing date becomes null, not an
        // empty text.
        QTest::newRow("nothing: every key, null date")
            << QByteArray("{}")
            << QByteArray(R"({"app_version":"","exam_id":"","finished":false,"id":"","max_score":0,"rank_percent":0,)"
                          R"("remaining_time_ms":0,"score":0,"seed":0,"stanine_class":0,"submitted_at":null,)"
                          R"("test_variant_id":"","training_test_variant_id":""})");
        QTest::newRow("whole record")
            << QByteArray(R"({"id": "i1", "exam_id": "e1", "training_test_variant_id": "ttv1",
                "test_variant_id": "v1", "app_version": "26.9.814", "seed": 9223372036854775807,
                "remaining_time_ms": 1500, "finished": true, "score": -2, "max_score": 10,
                "submitted_at": "2026-09-27T13:08:02.123Z", "rank_percent": 87.5, "stanine_class": 7})")
            << QByteArray(R"({"app_version":"26.9.814","exam_id":"e1","finished":true,"id":"i1","max_score":10,)"
                          R"("rank_percent":87.5,"remaining_time_ms":1500,"score":-2,"seed":9223372036854775807,)"
                          R"("stanine_class":7,"submitted_at":"2026-09-27T13:08:02.123Z","test_variant_id":"v1",)"
                          R"("training_test_variant_id":"ttv1"})");
        // The text form is accepted on reading only. The smallest qint64 comes out as a JSON
        // number with every digit kept.
        QTest::newRow("seed as text is written as a number")
            << QByteArray(R"({"seed": "-9223372036854775808"})")
            << QByteArray(R"({"app_version":"","exam_id":"","finished":false,"id":"","max_score":0,"rank_percent":0,)"
                          R"("remaining_time_ms":0,"score":0,"seed":-9223372036854775808,"stanine_class":0,)"
                          R"("submitted_at":null,"test_variant_id":"","training_test_variant_id":""})");
        // max_score is written signed, so the 4294967295 held in memory goes out as -1. The date
        // keeps its +02:00 offset instead of turning into UTC, and its fraction is filled to three
        // digits: .5 becomes .500.
        QTest::newRow("max_score -1 and 32-bit edges")
            << QByteArray(R"({"max_score": -1, "score": -2147483648, "remaining_time_ms": 2147483647,
                "submitted_at": "2026-09-27T15:08:02.5+02:00"})")
            << QByteArray(R"({"app_version":"","exam_id":"","finished":false,"id":"","max_score":-1,"rank_percent":0,)"
                          R"("remaining_time_ms":2147483647,"score":-2147483648,"seed":0,"stanine_class":0,)"
                          R"("submitted_at":"2026-09-27T15:08:02.500+02:00","test_variant_id":"",)"
                          R"("training_test_variant_id":""})");
    }

    void writes()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, written);
        const Instance instance(jsonObject(json));
        QCOMPARE(compactJson(instance.toJson()), written);
        // What was written reads back to the same record: the offline queue loses nothing.
        QCOMPARE(compactJson(Instance(instance.toJson()).toJson()), written);
    }

    // Starts from a record with only a variant and a seed and fills in the result through the
    // setters, the other way values get into an Instance besides its JSON.
    void writesTheResultFilledIn()
    {
        Instance instance(jsonObject(R"({"test_variant_id": "v1", "seed": 42})"));
        instance.setScore(-3);
        instance.setMaxScore(4294967295U);
        instance.setRemainingTimeMs(61000);
        instance.setFinished(true);
        const QJsonObject json = instance.toJson();
        QCOMPARE(json.value(QLatin1String("score")).toInteger(), -3);
        // Written as 4294967295, the value would be outside the range the reader accepts and would
        // come back as 0. As -1 it survives, which the last comparison of this test confirms.
        QCOMPARE(json.value(QLatin1String("max_score")).toInteger(), -1);
        QCOMPARE(json.value(QLatin1String("remaining_time_ms")).toInteger(), 61000);
        // Comparing QJsonValue objects checks the type too: a written 1 or "true" would fail.
        QCOMPARE(json.value(QLatin1String("finished")), QJsonValue(true));
        QCOMPARE(Instance(json).maxScore(), 4294967295U);
    }

    // The objects are destroyed in reverse order: first the QML object whose bindings use the
    // record, then the record, then the engine.
    void isReadFromQml()
    {
        QQmlEngine engine;
        // The id is left out on purpose, so that offline is expected to be true below.
        Instance instance(jsonObject(R"({"exam_id": "e1", "training_test_variant_id": "ttv1", "finished": true,
            "score": -2, "max_score": -1, "submitted_at": "2026-09-27T13:08:02.123Z", "stanine_class": 7})"));
        // The context does not take ownership; the record stays on the stack and has to outlive
        // the bindings on it.
        engine.rootContext()->setContextProperty(u"record"_s, &instance);
        // maxScore goes into a double because a QML int is 32 bits signed and cannot hold
        // 4294967295. The hidden property is true only if seed and id are both undefined, that is,
        // not exposed to QML.
        const std::unique_ptr<QObject> object = TestSupport::createFromQml(engine,
            "import QtQml\nimport Models\nQtObject {\n"
            "    property var texts: [record.examId, record.trainingTestVariantId]\n"
            "    property bool finished: record.finished\n"
            "    property int score: record.score\n"
            "    property double maxScore: record.maxScore\n"
            "    property date submittedAt: record.submittedAt\n"
            "    property double stanineClass: record.stanineClass\n"
            "    property bool offline: record.offline\n"
            "    property bool hidden: record.seed === undefined && record.id === undefined\n"
            "}\n");
        QVERIFY(object);
        QCOMPARE(object->property("texts").toStringList(), QStringList({ u"e1"_s, u"ttv1"_s }));
        QCOMPARE(object->property("finished").toBool(), true);
        QCOMPARE(object->property("score").toInt(), -2);
        QCOMPARE(object->property("maxScore").toDouble(), 4294967295.0);
        // Equality of QDateTime compares the moment, so the time zone in which QML hands the date
        // back does not matter.
        QCOMPARE(object->property("submittedAt").toDateTime(), utc("2026-09-27T13:08:02.123Z"));
        QCOMPARE(object->property("stanineClass").toDouble(), 7.0);
        QCOMPARE(object->property("offline").toBool(), true);
        QCOMPARE(object->property("hidden").toBool(), true);

        // The type is known to QML, yet instances come from C++ only; the refusal must carry this
        // very message.
        QVERIFY(TestSupport::refusesToCreate(
            engine, "import QtQml\nimport Models\nInstance {}\n", u"Models::Instance cannot be created in QML"_s));
    }
};

// No GUI application is needed: the QML used here has only QtObject and no visual items. The moc
// file is included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(InstanceTest)
#include "instance_test.moc"
