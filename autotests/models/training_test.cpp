/*
 * Checks how a training and its ordered steps are built from the server's JSON, what they derive
 * from it, and how QML sees them. The steps are read, sorted by rank and owned by the training,
 * and each may own an instance. The next step, the completed count and the active state all follow
 * from which dates are valid. Malformed numbers fall back to 0 and malformed steps are left out
 * with a warning. Warnings that a test expects are announced before the call that causes them.
 */
#include "models/training.h"

#include <memory>

#include <QJsonObject>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>

#include "misc/startup_hooks.h"
#include "models/instance.h"
#include "models/training_test_variant.h"
#include "support/ids_of.h"
#include "support/json_text.h"
#include "support/qml_creation.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Models::Training;
using Models::TrainingTestVariant;
using TestSupport::idsOf;
using TestSupport::jsonObject;
using TestSupport::utc;

class TrainingTest final : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test function, because isReadFromQml needs the Models import to
    // be there when its QML is compiled.
    void initTestCase() { Misc::runQmlRegistrations(); }
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void readsFields()
    {
        const Training training(jsonObject(R"({"id": "t1", "selection_id": "s1", "algorithm_version": 3,
            "app_version": "26.9.814", "started_at": "2026-09-27T13:08:02.123Z", "completed_at": null})"));
        QCOMPARE(training.id(), u"t1"_s);
        QCOMPARE(training.selectionId(), u"s1"_s);
        QCOMPARE(training.algorithmVersion(), 3);
        QCOMPARE(training.appVersion(), u"26.9.814"_s);
        QCOMPARE(training.startedAt(), utc("2026-09-27T13:08:02.123Z"));
        // A null completed_at and an absent abandoned_at end up the same, as an invalid date.
        QVERIFY(!training.completedAt().isValid());
        QVERIFY(!training.abandonedAt().isValid());
        QVERIFY(training.trainingTestVariants().isEmpty());
        // Without a list of steps there is no next step, and callers get a null pointer they have
        // to check for.
        QCOMPARE(training.nextTestVariant(), nullptr);
        QCOMPARE(training.completedTestVariantCount(), 0);
    }

    void readsNumbers_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("allottedTimeMs");
        QTest::addColumn<qint64>("plannedTimeMs");
        QTest::addColumn<qint32>("algorithmVersion");

        // Zero is the fallback for every number here, so an absent field cannot be told from one
        // that is really 0.
        QTest::newRow("nothing") << QByteArray("{}") << qint64(0) << qint64(0) << 0;
        // The 64-bit times may come as JSON numbers or as decimal text, and both forms must give
        // 5400000.
        QTest::newRow("number and text alike")
            << QByteArray(R"({"allotted_time_ms": 5400000, "planned_time_ms": "5400000"})") << qint64(5400000)
            << qint64(5400000) << 0;
        // 8589934592 is 2 to the power of 33, so any step through a 32-bit integer would lose it.
        QTest::newRow("beyond 32 bits") << QByteArray(
            R"({"allotted_time_ms": 8589934592, "planned_time_ms": "-8589934592"})")
                                        << qint64(8589934592) << qint64(-8589934592) << 0;
        // The largest value, 9223372036854775807, has no exact double: it would round up to 2 to
        // the power of 63. The row passes only if the number stays an integer all the way from the
        // parser.
        QTest::newRow("64-bit edges") << QByteArray(
            R"({"allotted_time_ms": 9223372036854775807, "planned_time_ms": "-9223372036854775808"})")
                                      << std::numeric_limits<qint64>::max() << std::numeric_limits<qint64>::min() << 0;
        // Out of range means 0, not the nearest limit. The text 9223372036854775808 is just one
        // above the largest qint64, and 1e19 is beyond it as well.
        QTest::newRow("beyond 64 bits") << QByteArray(
            R"({"allotted_time_ms": 1e19, "planned_time_ms": "9223372036854775808"})")
                                        << qint64(0) << qint64(0) << 0;
        QTest::newRow("not convertible") << QByteArray(R"({"allotted_time_ms": "soon", "planned_time_ms": false})")
                                         << qint64(0) << qint64(0) << 0;
        QTest::newRow("32-bit version edges") << QByteArray(R"({"algorithm_version": -2147483648})") << qint64(0)
                                              << qint64(0) << std::numeric_limits<qint32>::min();
        // 2147483648 is one above the largest qint32. It must become 0 and not wrap round to
        // -2147483648, which the row before accepts as a real value.
        QTest::newRow("version beyond 32 bits")
            << QByteArray(R"({"algorithm_version": 2147483648})") << qint64(0) << qint64(0) << 0;
        // A fraction is refused as a whole: 1.5 gives 0, neither truncated to 1 nor rounded to 2.
        QTest::newRow("fractional version")
            << QByteArray(R"({"algorithm_version": 1.5})") << qint64(0) << qint64(0) << 0;
    }

    void readsNumbers()
    {
        QFETCH(QByteArray, json);
        const Training training(jsonObject(json));
        QTEST(training.allottedTimeMs(), "allottedTimeMs");
        QTEST(training.plannedTimeMs(), "plannedTimeMs");
        QTEST(training.algorithmVersion(), "algorithmVersion");
    }

    // The ranks arrive as 3, 1, 2, 2, -2147483648, 2. The smallest 32-bit rank has to come first,
    // which a comparison by 32-bit subtraction could get wrong through overflow, and the three
    // steps of rank 2 need a stable sort.
    void stepsAreSortedByRank()
    {
        const Training training(jsonObject(R"({"training_test_variants": [
            {"id": "c", "rank": 3}, {"id": "a", "rank": 1}, {"id": "b1", "rank": 2}, {"id": "b2", "rank": 2},
            {"id": "first", "rank": -2147483648}, {"id": "b3", "rank": 2}]})"));
        // Steps of equal rank keep the server's order, the same on every run.
        QCOMPARE(idsOf(training.trainingTestVariants()),
            QStringList({ u"first"_s, u"a"_s, u"b1"_s, u"b2"_s, u"b3"_s, u"c"_s }));
        // Each step is a child of its training, so the training deletes it and the pointers in the
        // list are only valid as long as the training lives.
        for (const TrainingTestVariant *step : training.trainingTestVariants())
            QCOMPARE(step->parent(), &training);
    }

    // The next step is the first one in rank order without a valid completion date, whatever the
    // order in the JSON.
    void nextStep_data()
    {
        QTest::addColumn<QByteArray>("steps");
        QTest::addColumn<QString>("next");
        QTest::addColumn<int>("completedCount");

        QTest::newRow("none done") << QByteArray(R"([{"id": "b", "rank": 2}, {"id": "a", "rank": 1}])") << u"a"_s << 0;
        QTest::newRow("first done") << QByteArray(
            R"([{"id": "b", "rank": 2}, {"id": "a", "rank": 1, "completed_at": "2026-09-27T13:08:02Z"}])")
                                    << u"b"_s << 1;
        // The completed count is not the position of the next step: "b" is done and "a" only
        // started, so the count is 1 while the next step is still the first one, "a".
        QTest::newRow("a gap: started is not done")
            << QByteArray(R"([{"id": "a", "rank": 1, "started_at": "2026-09-27T13:00:00Z"},
                {"id": "b", "rank": 2, "completed_at": "2026-09-27T13:08:02Z"}])")
            << u"a"_s << 1;
        // With every step done there is no next step, which the row writes as an empty id.
        QTest::newRow("all done") << QByteArray(R"([{"id": "a", "rank": 1, "completed_at": "2026-09-27T13:08:02Z"},
                {"id": "b", "rank": 2, "completed_at": "2026-09-27T14:08:02Z"}])")
                                  << QString() << 2;
        QTest::newRow("null date is not done")
            << QByteArray(R"([{"id": "a", "rank": 1, "completed_at": null}])") << u"a"_s << 0;
    }

    void nextStep()
    {
        QFETCH(QByteArray, steps);
        QFETCH(QString, next);
        // The row holds only the array, so the object around it is opened before it and closed by
        // the added brace.
        const Training training(jsonObject(R"({"training_test_variants": )" + steps + '}'));
        // A null next step is turned into an empty string, so that one column can express both a
        // step and no step.
        QCOMPARE(training.nextTestVariant() ? training.nextTestVariant()->id() : QString(), next);
        QTEST(training.completedTestVariantCount(), "completedCount");
    }

    // A training is active when neither date is valid. Completed and abandoned are judged each by
    // its own date.
    void state_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<bool>("abandoned");

        QTest::newRow("neither") << QByteArray("{}") << true << false << false;
        QTest::newRow("null dates") << QByteArray(R"({"completed_at": null, "abandoned_at": null})") << true << false
                                    << false;
        QTest::newRow("completed") << QByteArray(R"({"completed_at": "2026-09-27T13:08:02Z"})") << false << true
                                   << false;
        QTest::newRow("abandoned") << QByteArray(R"({"abandoned_at": "2026-09-27T13:08:02Z"})") << false << false
                                   << true;
        // The two end states do not exclude each other: with both dates set, both are true and
        // only active is false.
        QTest::newRow("both") << QByteArray(
            R"({"completed_at": "2026-09-27T13:08:02Z", "abandoned_at": "2026-09-27T13:08:02Z"})")
                              << false << true << true;
        // A date that cannot be parsed counts as absent, so "later" leaves the training active.
        QTest::newRow("unparseable date") << QByteArray(R"({"completed_at": "later"})") << true << false << false;
    }

    void state()
    {
        QFETCH(QByteArray, json);
        const Training training(jsonObject(json));
        QTEST(training.active(), "active");
        QTEST(training.completed(), "completed");
        QTEST(training.abandoned(), "abandoned");
    }

    // A step of another shape is left out, with a warning each, and the others kept in their order.
    void readsSteps()
    {
        // Elements are counted from 0 in the order of the JSON, so "s3" is element 2 and the
        // closing null is element 5. The messages are registered before the training is built, and
        // QTest fails the function if one of them does not come.
        for (const char *defect : { "Element 2 left out: reason_details is an array, not an object",
                 "Element 3 left out: instance is text, not an object", "Element 4 left out: text, not an object",
                 "Element 5 left out: null, not an object" })
            QTest::ignoreMessage(QtWarningMsg, defect);
        // "s3" has rank 0 and would sort ahead of "s1" if it were kept, so the list of ids also
        // proves that it is gone. "s2" lacks most fields and is still a valid step: absent is
        // accepted, the wrong type is not.
        const Training training(jsonObject(R"({"training_test_variants": [
            {"id": "s1", "rank": 1, "priority_score": 0.75, "reason_code": "weak_ability",
             "reason_details": {"ability_id": "ab1", "percentile": 12}, "started_at": "2026-09-27T13:00:00.000Z",
             "completed_at": "2026-09-27T13:08:02.123Z", "test_variant_id": "v1", "test_id": "t1",
             "allotted_time_ms": "8589934592",
             "instance": {"id": "i1", "seed": 9223372036854775807, "score": 4, "max_score": 5}},
            {"id": "s2", "rank": 2, "allotted_time_ms": 60000},
            {"id": "s3", "rank": 0, "reason_details": [1, 2]}, {"id": "s4", "instance": "i2"}, "not an object",
            null]})"));
        QCOMPARE(idsOf(training.trainingTestVariants()), (QStringList { u"s1"_s, u"s2"_s }));

        const TrainingTestVariant *first = training.trainingTestVariants().at(0);
        QCOMPARE(first->id(), u"s1"_s);
        QCOMPARE(first->rank(), 1);
        QCOMPARE(first->priorityScore(), 0.75);
        QCOMPARE(first->reasonCode(), u"weak_ability"_s);
        // The details are free-form and kept as a variant map. The whole number 12 is compared as
        // a 64-bit integer, not as a double.
        QCOMPARE(
            first->reasonDetails(), QVariantMap({ { u"ability_id"_s, u"ab1"_s }, { u"percentile"_s, qlonglong(12) } }));
        QCOMPARE(first->startedAt(), utc("2026-09-27T13:00:00.000Z"));
        QCOMPARE(first->completedAt(), utc("2026-09-27T13:08:02.123Z"));
        QVERIFY(first->started());
        QVERIFY(first->completed());
        QCOMPARE(first->testVariantId(), u"v1"_s);
        QCOMPARE(first->testId(), u"t1"_s);
        QCOMPARE(first->allottedTimeMs(), qint64(8589934592));
        QVERIFY(first->instance());
        QCOMPARE(first->instance()->parent(), first);
        // The seed uses the full 64-bit range, so it too must not pass through a double on its way
        // from the JSON.
        QCOMPARE(first->instance()->seed(), std::numeric_limits<qint64>::max());
        QCOMPARE(first->instance()->score(), 4);

        const TrainingTestVariant *second = training.trainingTestVariants().at(1);
        QVERIFY(second->reasonDetails().isEmpty());
        // A step without an instance gives a null pointer, not an empty instance.
        QCOMPARE(second->instance(), nullptr);
        QCOMPARE(second->allottedTimeMs(), qint64(60000));
        QVERIFY(!second->started());
        QVERIFY(!second->completed());
    }

    void stepsAndInstancesGoWithTheTraining()
    {
        // Held on the heap so that the test can destroy the training while it still watches the
        // objects below it.
        auto training = std::make_unique<Training>(
            jsonObject(R"({"training_test_variants": [{"id": "s1", "instance": {"id": "i1"}}]})"));
        // A QPointer becomes null when its object is destroyed, which makes the deletion visible
        // without touching freed memory.
        const QPointer<TrainingTestVariant> step = training->trainingTestVariants().at(0);
        const QPointer<Models::Instance> instance = step->instance();
        QVERIFY(instance);
        // Ownership runs in a chain, from the training to its steps and from a step to its
        // instance, so this one deletion must reach both.
        training.reset();
        QVERIFY(!step);
        QVERIFY(!instance);
    }

    void isReadFromQml()
    {
        QQmlEngine engine;
        // "s2" stands first in the JSON but has the higher rank, and "s1" is completed. QML must
        // therefore see the ranks as 1, 2 and get "s2" as the next step.
        const Training training(jsonObject(R"({"id": "t1", "selection_id": "s1", "allotted_time_ms": "8589934592",
            "planned_time_ms": 5400000, "algorithm_version": 2, "app_version": "26.9.814",
            "started_at": "2026-09-27T13:00:00.000Z", "training_test_variants": [
                {"id": "s2", "rank": 2, "test_variant_id": "v2", "test_id": "t2", "reason_code": "new",
                 "reason_details": {"n": 1}, "priority_score": 0.5, "allotted_time_ms": 60000,
                 "instance": {"id": "i2", "score": 3}, "started_at": "2026-09-27T13:00:00.000Z"},
                {"id": "s1", "rank": 1, "completed_at": "2026-09-27T13:08:02.123Z"}]})"));
        // A context property takes a non-const QObject pointer, hence the cast. The context does
        // not own the object. Locals are destroyed in reverse order, so the QML object goes first,
        // then the training, then the engine.
        engine.rootContext()->setContextProperty(u"training"_s, const_cast<Training *>(&training));
        // The bindings copy what they read into properties of the root object, which the C++ side
        // compares below. The typed property "next" also shows that the step type is known to QML
        // by name, and the function is called later to try a write.
        const std::unique_ptr<QObject> object = TestSupport::createFromQml(engine,
            "import QtQml\nimport Models\nQtObject {\n"
            "    property var texts: [training.id, training.selectionId, training.appVersion]\n"
            "    property var times: [training.allottedTimeMs, training.plannedTimeMs]\n"
            "    property int version: training.algorithmVersion\n"
            "    property var dates: [training.startedAt.getTime(), training.completedAt,\n"
            "                         training.abandonedAt]\n"
            "    property var states: [training.active, training.completed, training.abandoned]\n"
            "    property int count: training.trainingTestVariants.length\n"
            "    property var ranks: [training.trainingTestVariants[0].rank,\n"
            "                         training.trainingTestVariants[1].rank]\n"
            "    property int completedCount: training.completedTestVariantCount\n"
            "    property TrainingTestVariant next: training.nextTestVariant\n"
            "    property var step: [next.id, next.reasonCode, next.testVariantId, next.testId,\n"
            "                        next.priorityScore, next.reasonDetails.n, next.allottedTimeMs,\n"
            "                        next.started, next.completed, next.instance.score]\n"
            "    function tryToAppend() { training.trainingTestVariants.push(next) }\n"
            "}\n");
        QVERIFY(object);
        QCOMPARE(object->property("texts").toStringList(), QStringList({ u"t1"_s, u"s1"_s, u"26.9.814"_s }));
        QCOMPARE(object->property("times").toList(), QVariantList({ qlonglong(8589934592), qlonglong(5400000) }));
        QCOMPARE(object->property("version").toInt(), 2);
        const QVariantList dates = object->property("dates").toList();
        // getTime() gives milliseconds since the epoch in UTC, so the comparison does not depend
        // on the time zone of the machine.
        QCOMPARE(dates.at(0).toLongLong(), utc("2026-09-27T13:00:00.000Z").toMSecsSinceEpoch());
        QVERIFY(!dates.at(1).toDateTime().isValid());
        QCOMPARE(object->property("states").toList(), QVariantList({ true, false, false }));
        QCOMPARE(object->property("count").toInt(), 2);
        QCOMPARE(object->property("ranks").toList(), QVariantList({ 1, 2 }));
        QCOMPARE(object->property("completedCount").toInt(), 1);
        QCOMPARE(object->property("step").toList(),
            QVariantList({ u"s2"_s, u"new"_s, u"v2"_s, u"t2"_s, 0.5, 1, qlonglong(60000), true, false, 3 }));

        // The plan is read only for the scenes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"List doesn.t define an Append function"_s));
        // The push must change nothing: the engine answers with the warning expected above, and
        // the list still holds its 2 steps.
        QMetaObject::invokeMethod(object.get(), "tryToAppend");
        QCOMPARE(training.trainingTestVariants().size(), 2);

        // QML may name both types, for properties such as "next" above, but must not create them.
        // The refusal is checked by its message, so another error in the snippet would not pass
        // for it.
        for (const char *type : { "Training", "TrainingTestVariant" }) {
            QVERIFY(TestSupport::refusesToCreate(engine, QByteArray("import QtQml\nimport Models\n") + type + " {}\n",
                u"Models::%1 cannot be created in QML"_s.arg(QLatin1String(type))));
        }
    }
};

QTEST_GUILESS_MAIN(TrainingTest)
#include "training_test.moc"
