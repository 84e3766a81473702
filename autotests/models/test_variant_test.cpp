/*
 * Checks how a test variant reads its JSON, writes it back, signals edits, derives its duration,
 * copies itself and appears to QML. Nearly all cases start from the one sample in variantJson(),
 * often with a key replaced, and compare getters, toJson() output or the order of signals kept by
 * SignalLog. What a variant looks up outside itself (the catalogue, the signed-in user and the
 * duration rule) comes from a fake that init() rebuilds before every function and data row. A case
 * changes that fake through m_lookups, before or after building the variant, because the variant
 * asks it at each use.
 */
#include "models/test_variant.h"

#include <limits>
#include <memory>

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "misc/startup_hooks.h"
#include "models/selection.h"
#include "models/test.h"
#include "models/test_parameter.h"
#include "models/test_variant_parameter.h"
#include "models/user.h"
#include "support/fake_model_lookups.h"
#include "support/json_text.h"
#include "support/model_catalogue.h"
#include "support/qml_creation.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Models::TestVariant;
using Models::TestVariantParameter;
using TestSupport::FakeModelLookups;
using TestSupport::jsonObject;
using TestSupport::ModelCatalogue::calculationTestId;
namespace ModelCatalogue = TestSupport::ModelCatalogue;

namespace {

// A saved variant of the calculation test, owned by Ana.
QJsonObject variantJson()
{
    // Several expectations rest on these numbers: a count of 12 and 20 questions give the derived
    // 12 * 20 * 100 = 24000 ms, against the stored 90000. One parameter value is text and the
    // other a JSON boolean, so a round trip shows what becomes of a value that isn't text.
    return jsonObject(R"({"id": "v1", "test_id": "7a4e2c10-5d3b-4f8a-b1c9-0e6d2f8a3b01", "selection_ids": ["s-atpl"],
        "allotted_time_ms": 90000, "questions_maximum": 20, "names": {"en": "Short", "fr": "Court"},
        "briefings": {"en": "Be quick"}, "detailed_instructions": {"en": "Add the numbers"},
        "scrap_paper_allowed": true, "user": {"id": "u-ana", "public_name": "Ana"},
        "test_variant_parameters": [
            {"test_parameter_id": "p-count", "value": "12"},
            {"test_parameter_id": "p-flag", "value": true}]})");
}

// The variant JSON with one key replaced.
QJsonObject variantJsonWith(const char *key, const QByteArray &valueJson)
{
    // insert() overwrites the sample's key or adds a missing one. The replacement is JSON source,
    // so "null" gives a key that is present with a null value, which is not the same as a removed
    // key.
    QJsonObject json = variantJson();
    json.insert(QLatin1String(key), TestSupport::jsonValue(valueJson));
    return json;
}

// What a test kind of the calculation test derives: 100 ms per counted item and question.
std::optional<qint64> calculationDuration(const Models::Test &test, const TestVariant &variant)
{
    // An empty optional means that the rule has nothing to say about this test, and the variant
    // then falls back on its stored time.
    if (test.id() != calculationTestId())
        return std::nullopt;
    // The cast comes first so that the whole product is computed in 64 bits. The parameter is
    // asked for by its name, "count", while the JSON holds only the id "p-count"; the name comes
    // from the definition in the catalogue.
    return qint64(variant.intParameter(QLatin1String("count"))) * variant.questionsMaximum() * 100;
}

// The map sorts by key, so the order of the entries makes no difference to a comparison.
QVariantMap texts(std::initializer_list<std::pair<QString, QVariant>> entries)
{
    return QVariantMap(entries);
}

// Records the signals of a variant in the order they come.
class SignalLog final
{
public:
    // The variant is the context of every connection, so the connections end with the variant and
    // not with the log. The lambdas hold this log's address: the log must stay alive, and must not
    // be moved, for as long as the variant can emit.
    explicit SignalLog(TestVariant *variant)
    {
        // A bool is formatted as a number here, hence the entries "dirty 1" and "dirty 0".
        QObject::connect(variant, &TestVariant::dirtyChanged, variant,
            [this](bool dirty) { m_entries.append(u"dirty %1"_s.arg(dirty)); });
        QObject::connect(
            variant, &TestVariant::idChanged, variant, [this](const QString &id) { m_entries.append(u"id "_s + id); });
        QObject::connect(variant, &TestVariant::userChanged, variant,
            [this](Models::User *user) { m_entries.append(u"user "_s + (user ? user->id() : u"null"_s)); });
        QObject::connect(variant, &TestVariant::allottedTimeMsChanged, variant,
            [this](qlonglong time) { m_entries.append(u"time %1"_s.arg(time)); });
        QObject::connect(variant, &TestVariant::questionsMaximumChanged, variant,
            [this](uint maximum) { m_entries.append(u"questions %1"_s.arg(maximum)); });
        QObject::connect(variant, &TestVariant::namesChanged, variant, [this] { m_entries.append(u"names"_s); });
        // Only parameters that exist when the log is made are followed. Slots run in the order
        // they were connected, so what the variant does in answer to a value change is logged
        // before the value itself.
        for (TestVariantParameter *parameter : variant->parameters()) {
            QObject::connect(parameter, &TestVariantParameter::valueChanged, variant,
                [this](const QVariant &value) { m_entries.append(u"value "_s + value.toString()); });
        }
    }

    // Empties the log as it returns it, so each comparison covers just the signals since the
    // previous one, and an empty list proves that nothing was emitted in between.
    QStringList take() { return std::exchange(m_entries, {}); }

private:
    QStringList m_entries;
};

} // namespace

class TestVariantTest final : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first case. The QML cases import the Models module and rely on the
    // registrations being done by then.
    void initTestCase() { Misc::runQmlRegistrations(); }

    // Qt Test calls this before every test function and again before every data row, so rows can't
    // influence each other.
    void init()
    {
        TestSupport::failOnUnexpectedWarnings();
        // A fresh fake has no signed-in user and no duration rule; a case that needs either must
        // install it.
        m_lookups = std::make_unique<FakeModelLookups>(ModelCatalogue::selections());
        // Ana exists from the start but isn't signed in until a case passes her to
        // setSignedInUser(). Her id equals that of the sample's owner, which is what makes the
        // sample editable for her.
        m_signedIn = std::make_unique<Models::User>(nullptr, jsonObject(R"({"id": "u-ana", "public_name": "Ana"})"));
    }

    void cleanup()
    {
        // The lookups may have been given a plain pointer to the user, so they go before the user
        // does.
        m_lookups.reset();
        m_signedIn.reset();
    }

    void readsEveryField()
    {
        QObject owner;
        // The owner must be declared before the variant. Locals are destroyed in reverse, so the
        // variant leaves its parent first; the other way round, the owner would delete an object
        // that lives on the stack.
        const TestVariant variant(&owner, variantJson());
        QCOMPARE(variant.parent(), &owner);
        QCOMPARE(variant.id(), u"v1"_s);
        QCOMPARE(variant.testId(), calculationTestId());
        // Compares pointers: the variant hands out the catalogue's own test, not a copy of it.
        QCOMPARE(variant.test(), m_lookups->selection(0)->tests().at(0));
        QCOMPARE(variant.selectionIds(), QStringList { u"s-atpl"_s });
        QCOMPARE(variant.effectiveAllottedTimeMs(), qint64(90000));
        QVERIFY(!variant.durationDerived());
        QCOMPARE(variant.questionsMaximum(), quint32(20));
        QCOMPARE(variant.names(), texts({ { u"en"_s, u"Short"_s }, { u"fr"_s, u"Court"_s } }));
        QCOMPARE(variant.briefings(), texts({ { u"en"_s, u"Be quick"_s } }));
        QCOMPARE(variant.detailedInstructions(), texts({ { u"en"_s, u"Add the numbers"_s } }));
        QVERIFY(variant.scrapPaperAllowed());
        QVERIFY(variant.user());
        // A user read from JSON is a child of the variant and dies with it, unlike the signed-in
        // user that makeCopy() assigns.
        QCOMPARE(variant.user()->parent(), &variant);
        QCOMPARE(variant.user()->id(), u"u-ana"_s);
        QCOMPARE(variant.user()->publicName(), u"Ana"_s);
        QCOMPARE(variant.parameters().size(), 2);
        QCOMPARE(variant.parameters().at(0)->testParameterId(), u"p-count"_s);
        QCOMPARE(variant.parameters().at(0)->parent(), &variant);
        QCOMPARE(variant.parameters().at(1)->value(), QVariant(true));
        // Loading fields from JSON doesn't count as an edit, and having an id is what makes the
        // variant a saved one instead of a copy.
        QVERIFY(!variant.dirty());
        QVERIFY(!variant.isCopy());
    }

    // The time whole, in 64 bits, so that an instance refuses a time beyond its reach rather than run
    // a time cut to fit; the questions maximum in 32.
    void readsTheTimeIn64BitsAndTheQuestionsIn32_data()
    {
        // Each row replaces one key, so the other number keeps the sample's value, 90000 or 20.
        // The last column is what toJson() gives for the replaced key, which for unusable input is
        // the default and not the input.
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("allottedTimeMs");
        QTest::addColumn<quint32>("questionsMaximum");
        QTest::addColumn<QJsonValue>("written");
        QTest::newRow("time") << QByteArray("allotted_time_ms") << QByteArray("60000") << qint64(60000) << 20U
                              << QJsonValue(60000);
        QTest::newRow("time, largest") << QByteArray("allotted_time_ms") << QByteArray("2147483647")
                                       << qint64(2147483647) << 20U << QJsonValue(2147483647);
        QTest::newRow("time, lowest") << QByteArray("allotted_time_ms") << QByteArray("-2147483648")
                                      << qint64(-2147483648LL) << 20U << QJsonValue(-2147483648LL);
        // About a thousand times the 32-bit maximum, yet well within what a 64-bit integer holds,
        // so it comes through unchanged.
        QTest::newRow("time past 32 bits") << QByteArray("allotted_time_ms") << QByteArray("2147483647000")
                                           << qint64(2147483647000LL) << 20U << QJsonValue(2147483647000LL);
        // 1e20 is above the 64-bit maximum of roughly 9.22e18. It reads as 0 and is not clamped to
        // the nearest limit.
        QTest::newRow("time past 64 bits")
            << QByteArray("allotted_time_ms") << QByteArray("1e20") << qint64(0) << 20U << QJsonValue(0);
        // A fraction is neither rounded nor truncated: the whole number is dropped and reads as 0.
        QTest::newRow("time with a fraction")
            << QByteArray("allotted_time_ms") << QByteArray("90000.5") << qint64(0) << 20U << QJsonValue(0);
        QTest::newRow("time as text") << QByteArray("allotted_time_ms") << QByteArray(R"("90000")") << qint64(0) << 20U
                                      << QJsonValue(0);
        // A negative count wraps around in the unsigned field: -1 becomes 2^32 - 1 = 4294967295.
        // Writing turns it back into -1, so this value survives a round trip.
        QTest::newRow("questions -1") << QByteArray("questions_maximum") << QByteArray("-1") << qint64(90000)
                                      << 4294967295U << QJsonValue(-1);
        // This would fit an unsigned 32-bit field, but the accepted range is that of a signed one,
        // whose largest value is 2147483647. So the number that -1 turns into can't itself be read
        // from JSON.
        QTest::newRow("questions past 32 bits")
            << QByteArray("questions_maximum") << QByteArray("4294967295") << qint64(90000) << 0U << QJsonValue(0);
        QTest::newRow("questions with a fraction")
            << QByteArray("questions_maximum") << QByteArray("2.5") << qint64(90000) << 0U << QJsonValue(0);
        QTest::newRow("questions as a boolean")
            << QByteArray("questions_maximum") << QByteArray("true") << qint64(90000) << 0U << QJsonValue(0);
    }

    void readsTheTimeIn64BitsAndTheQuestionsIn32()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, json);
        QFETCH(qint64, allottedTimeMs);
        QFETCH(quint32, questionsMaximum);
        QFETCH(QJsonValue, written);
        const TestVariant variant(nullptr, variantJsonWith(key.constData(), json));
        QCOMPARE(variant.effectiveAllottedTimeMs(), allottedTimeMs);
        QCOMPARE(variant.questionsMaximum(), questionsMaximum);
        // The comparison includes the JSON type, so a number written as text would fail here.
        QCOMPARE(variant.toJson().value(QLatin1String(key)), written);
    }

    void mistypedKeysReadAsDefaults()
    {
        // Every key present has the wrong type, and none is converted: the text "true" is not
        // true, a single id is not a list of one, and a lone parameter object is not an array. The
        // time and the user are left out altogether and read as 0 and null.
        const TestVariant variant(nullptr, jsonObject(R"({"id": 5, "test_id": ["t"], "selection_ids": "s-atpl",
            "names": "Short", "briefings": [1], "detailed_instructions": 3, "scrap_paper_allowed": "true",
            "test_variant_parameters": {"test_parameter_id": "p-count"}})"));
        QVERIFY(variant.id().isEmpty());
        // The id given as a number reads as empty, and an empty id is what makes a variant count
        // as a copy.
        QVERIFY(variant.isCopy());
        QVERIFY(variant.testId().isEmpty());
        QVERIFY(!variant.test());
        QVERIFY(variant.selectionIds().isEmpty());
        QVERIFY(variant.names().isEmpty());
        QVERIFY(variant.briefings().isEmpty());
        QVERIFY(variant.detailedInstructions().isEmpty());
        QVERIFY(!variant.scrapPaperAllowed());
        QVERIFY(variant.parameters().isEmpty());
        QVERIFY(!variant.user());
        QCOMPARE(variant.effectiveAllottedTimeMs(), qint64(0));
    }

    void readsTheUser_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("hasUser");
        QTest::addColumn<QString>("userId");
        // Only a JSON null means that there is no user. Text or a number still creates a user, one
        // with an empty id, so code that asks for an owner must not take a non-null pointer as
        // proof of a usable id.
        QTest::newRow("object") << QByteArray(R"({"id": "u-bob", "public_name": "Bob"})") << true << u"u-bob"_s;
        QTest::newRow("null") << QByteArray("null") << false << QString();
        QTest::newRow("text") << QByteArray(R"("u-bob")") << true << QString();
        QTest::newRow("number") << QByteArray("7") << true << QString();
    }

    void readsTheUser()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, hasUser);
        QFETCH(QString, userId);
        const TestVariant variant(nullptr, variantJsonWith("user", json));
        QCOMPARE(variant.user() != nullptr, hasUser);
        if (hasUser)
            QCOMPARE(variant.user()->id(), userId);
        // The key is written exactly when there is a user object, even one without an id. A
        // variant read from a null user leaves the key out instead of writing null.
        QCOMPARE(variant.toJson().contains(QLatin1String("user")), hasUser);
    }

    void parameterValuesKeepTheirJsonTypeAndAreWrittenAsText_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QString>("text");
        QTest::newRow("text") << QByteArray(R"("4;9")") << QVariant(u"4;9"_s) << u"4;9"_s;
        QTest::newRow("integer") << QByteArray("5") << QVariant(qint64(5)) << u"5"_s;
        // A double with no fractional part arrives as an integer, so 5 and 5.0 can't be told apart
        // after reading.
        QTest::newRow("integral double") << QByteArray("5.0") << QVariant(qint64(5)) << u"5"_s;
        // This is 2^53 + 1, the first whole number that a double can't represent. Were the value
        // to pass through a double, it would come out as 9007199254740992.
        QTest::newRow("big integer") << QByteArray("9007199254740993") << QVariant(qint64(9007199254740993LL))
                                     << u"9007199254740993"_s;
        QTest::newRow("lowest integer") << QByteArray("-9223372036854775808")
                                        << QVariant(std::numeric_limits<qint64>::min()) << u"-9223372036854775808"_s;
        QTest::newRow("fraction") << QByteArray("2.5") << QVariant(2.5) << u"2.5"_s;
        QTest::newRow("boolean") << QByteArray("true") << QVariant(true) << u"true"_s;
        // Lists and maps keep their structure in memory but have no text form, so they are written
        // as an empty string and their content doesn't survive a round trip.
        QTest::newRow("list") << QByteArray("[1, \"a\"]") << QVariant(QVariantList { qint64(1), u"a"_s }) << QString();
        QTest::newRow("map") << QByteArray(R"({"a": 1})") << QVariant(QVariantMap { { u"a"_s, qint64(1) } })
                             << QString();
        // A null gives an invalid QVariant, which is written as an empty string and not as null.
        QTest::newRow("null") << QByteArray("null") << QVariant() << QString();
    }

    void parameterValuesKeepTheirJsonTypeAndAreWrittenAsText()
    {
        QFETCH(QByteArray, json);
        QFETCH(QVariant, expected);
        QFETCH(QString, text);
        // The row's JSON is pasted in as source, so a text value must bring its own quotes.
        const TestVariant variant(nullptr,
            jsonObject(R"({"id": "v1", "test_id": "7a4e2c10-5d3b-4f8a-b1c9-0e6d2f8a3b01", "test_variant_parameters": [
                {"test_parameter_id": "p-count", "value": )"
                + json + "}]}"));
        const QVariant value = variant.parameters().at(0)->value();
        // The type is checked separately because QVariant compares numbers across types: a double
        // 5.0 equals an integer 5, and the value check alone would let it pass.
        QCOMPARE(value.metaType(), expected.metaType());
        QCOMPARE(value, expected);
        const QJsonObject written
            = variant.toJson().value(QLatin1String("test_variant_parameters")).toArray().at(0).toObject();
        QCOMPARE(written.value(QLatin1String("value")), QJsonValue(text));
        QCOMPARE(written.value(QLatin1String("test_parameter_id")), QJsonValue(u"p-count"_s));
        // The input parameter names no variant. The id is filled in from the variant that holds
        // the parameter when it is written.
        QCOMPARE(written.value(QLatin1String("test_variant_id")), QJsonValue(u"v1"_s));
    }

    void writesWhatItReads()
    {
        const TestVariant variant(nullptr, variantJson());
        const QJsonObject written = variant.toJson();
        QJsonObject expected = variantJson();
        // The parameters are the one part where output and input differ: each gains
        // test_variant_id, and the boolean true becomes the text "true". Every other key must come
        // back exactly as it was read.
        expected.insert(u"test_variant_parameters"_s,
            QJsonArray { QJsonObject { { u"test_parameter_id"_s, u"p-count"_s }, { u"test_variant_id"_s, u"v1"_s },
                             { u"value"_s, u"12"_s } },
                QJsonObject { { u"test_parameter_id"_s, u"p-flag"_s }, { u"test_variant_id"_s, u"v1"_s },
                    { u"value"_s, u"true"_s } } });
        QCOMPARE(written, expected);

        // Read back, only the values have become text: writing again gives the same JSON.
        const TestVariant readBack(nullptr, written);
        QCOMPARE(readBack.parameters().at(1)->value(), QVariant(u"true"_s));
        QCOMPARE(readBack.toJson(), written);

        // An unsaved variant's parameters name no variant.
        QJsonObject unsaved = variantJson();
        unsaved.remove(QLatin1String("id"));
        const QJsonArray parameters
            = TestVariant(nullptr, unsaved).toJson().value(QLatin1String("test_variant_parameters")).toArray();
        // The key stays, with an empty string as its value; it isn't left out.
        QCOMPARE(parameters.at(0).toObject().value(QLatin1String("test_variant_id")), QJsonValue(QString()));
    }

    // Cut to fit, it would come back from an offline copy as a time that an instance takes.
    void aTimeBeyond32BitsIsWrittenAsItIs()
    {
        TestVariant variant(nullptr, variantJson());
        // 3000000000 is above the 32-bit maximum of 2147483647. Cut to 32 bits it would become
        // 3000000000 - 4294967296 = -1294967296.
        variant.setAllottedTimeMs(3000000000LL);
        QCOMPARE(variant.effectiveAllottedTimeMs(), qint64(3000000000LL));
        QCOMPARE(variant.toJson().value(QLatin1String("allotted_time_ms")), QJsonValue(3000000000LL));
        // The negative case is the treacherous one: cut to 32 bits, -3000000000 would become
        // 1294967296, which looks like an ordinary positive time.
        variant.setAllottedTimeMs(-3000000000LL);
        QCOMPARE(variant.toJson().value(QLatin1String("allotted_time_ms")), QJsonValue(-3000000000LL));
        QCOMPARE(TestVariant(nullptr, variant.toJson()).effectiveAllottedTimeMs(), qint64(-3000000000LL));
    }

    void aDerivedDurationReplacesTheStoredTime()
    {
        // The rule is in place before the variant is built, so the log below starts with a variant
        // that already derives its duration.
        m_lookups->setDurationRule(&calculationDuration);
        TestVariant variant(nullptr, variantJson());
        SignalLog log(&variant);
        QVERIFY(variant.durationDerived());
        QCOMPARE(variant.effectiveAllottedTimeMs(), qint64(12 * 20 * 100));
        QCOMPARE(variant.property("allottedTimeMs").toLongLong(), qint64(24000));
        // The derived time is what gets written, so JSON saved in this state carries 24000 and not
        // the stored 90000.
        QCOMPARE(variant.toJson().value(QLatin1String("allotted_time_ms")), QJsonValue(24000));

        // Writes are ignored while the duration is derived.
        variant.setAllottedTimeMs(5000);
        // An ignored write emits nothing at all, not even the dirty signal.
        QCOMPARE(log.take(), QStringList());
        QCOMPARE(variant.effectiveAllottedTimeMs(), qint64(24000));
        QVERIFY(!variant.dirty());

        // The count falls from 12 to 10, so the time becomes 10 * 20 * 100 = 20000. Setting a
        // parameter's value is an edit of the variant too, although the call goes to the
        // parameter.
        variant.parameters().at(0)->setValue(u"10"_s);
        // The variant's own connections come first: dirty, then the new time, then any later listener.
        QCOMPARE(log.take(), QStringList({ u"dirty 1"_s, u"time 20000"_s, u"value 10"_s }));
        variant.setQuestionsMaximum(30);
        // The variant is already dirty, so no dirty entry appears. The field's own signal comes
        // before the time that follows from it: 10 * 30 * 100 = 30000.
        QCOMPARE(log.take(), QStringList({ u"questions 30"_s, u"time 30000"_s }));
        // Nothing but the count drives this duration: the flag changes it to the same value.
        variant.parameters().at(1)->setValue(false);
        QCOMPARE(log.take(), QStringList({ u"time 30000"_s, u"value false"_s }));

        // The stored time was never overwritten.
        m_lookups->setDurationRule({});
        // Taking the rule away works at once on an existing variant, so the result of the rule is
        // not kept between calls.
        QVERIFY(!variant.durationDerived());
        QCOMPARE(variant.effectiveAllottedTimeMs(), qint64(90000));
    }

    void theStoredTimeHoldsWithoutDerivation_data()
    {
        QTest::addColumn<QString>("testId");
        QTest::addColumn<bool>("withRule");
        // Three separate reasons for having no derived time: the rule declines this test, there is
        // no rule, or the test id finds no test that a rule could be given. In each of them
        // durationDerived() must be false, since otherwise writes to the time would be ignored.
        QTest::newRow("kind derives nothing") << ModelCatalogue::attentionTestId() << true;
        QTest::newRow("no rule installed") << calculationTestId() << false;
        QTest::newRow("test not in the catalogue") << u"unknown"_s << true;
    }

    void theStoredTimeHoldsWithoutDerivation()
    {
        QFETCH(QString, testId);
        QFETCH(bool, withRule);
        if (withRule)
            m_lookups->setDurationRule(&calculationDuration);
        QJsonObject json = variantJson();
        json.insert(u"test_id"_s, testId);
        TestVariant variant(nullptr, json);
        QVERIFY(!variant.durationDerived());
        QCOMPARE(variant.effectiveAllottedTimeMs(), qint64(90000));
        // The same two edits as in the derived case behave differently here: the time can be set,
        // and a new questions maximum brings no time signal.
        SignalLog log(&variant);
        variant.setAllottedTimeMs(60000);
        QCOMPARE(log.take(), QStringList({ u"dirty 1"_s, u"time 60000"_s }));
        QCOMPARE(variant.effectiveAllottedTimeMs(), qint64(60000));
        variant.setQuestionsMaximum(5);
        QCOMPARE(log.take(), QStringList({ u"questions 5"_s }));
    }

    void editsMakeTheVariantDirtyOnce_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QStringList>("emitted");
        // The lists hold what the first edit emits from a clean state, with the dirty signal ahead
        // of the field's own. The rows that set an equal value expect silence, which also means
        // that the variant stays clean.
        QTest::newRow("allotted time") << u"time"_s << QStringList { u"dirty 1"_s, u"time 1000"_s };
        QTest::newRow("questions maximum") << u"questions"_s << QStringList { u"dirty 1"_s, u"questions 7"_s };
        QTest::newRow("names") << u"names"_s << QStringList { u"dirty 1"_s, u"names"_s };
        QTest::newRow("parameter value") << u"value"_s << QStringList { u"dirty 1"_s, u"value 3"_s };
        QTest::newRow("same allotted time") << u"same time"_s << QStringList();
        QTest::newRow("same questions maximum") << u"same questions"_s << QStringList();
        QTest::newRow("same names") << u"same names"_s << QStringList();
        // The map is built in another order and shares no data with the stored one, so only a
        // comparison by content, not by identity, finds the two equal.
        QTest::newRow("equal names, other data") << u"equal names"_s << QStringList();
        QTest::newRow("same parameter value") << u"same value"_s << QStringList();
    }

    void editsMakeTheVariantDirtyOnce()
    {
        QFETCH(QString, edit);
        QFETCH(QStringList, emitted);
        TestVariant variant(nullptr, variantJson());
        SignalLog log(&variant);
        // The round number makes each call set a new value in the rows that change something: time
        // 1000 then 2000, questions 7 then 8, value 3 then 4. The "same" and "equal" rows ignore
        // it and repeat the sample's value.
        const auto apply = [&variant, &edit](int round) {
            if (edit == QLatin1String("time"))
                variant.setAllottedTimeMs(1000 * round);
            else if (edit == QLatin1String("questions"))
                variant.setQuestionsMaximum(6 + round);
            else if (edit == QLatin1String("names"))
                variant.setNames(texts({ { u"en"_s, u"Long %1"_s.arg(round) } }));
            else if (edit == QLatin1String("value"))
                variant.parameters().at(0)->setValue(2 + round);
            else if (edit == QLatin1String("same time"))
                variant.setAllottedTimeMs(90000);
            else if (edit == QLatin1String("same questions"))
                variant.setQuestionsMaximum(20);
            else if (edit == QLatin1String("same names"))
                variant.setNames(variant.names());
            else if (edit == QLatin1String("equal names"))
                variant.setNames(texts({ { u"fr"_s, u"Court"_s }, { u"en"_s, u"Short"_s } }));
            else if (edit == QLatin1String("same value"))
                variant.parameters().at(0)->setValue(u"12"_s);
        };
        apply(1);
        QCOMPARE(log.take(), emitted);
        // The flag must agree with the signals: it is set exactly in the rows that emitted
        // something.
        QCOMPARE(variant.dirty(), !emitted.isEmpty());
        // A second edit changes the field again but not the dirty flag.
        apply(2);
        const QStringList again = log.take();
        // Only the dirty entry is ruled out here; the field's own signal is expected to come again
        // in the rows that change a value.
        QVERIFY2(!again.contains(u"dirty 1"_s), qPrintable(again.join(u',')));
        variant.setDirty(false);
        // Cleaning a variant that is already clean emits nothing, so the rows without a change
        // expect an empty log.
        QCOMPARE(log.take(), emitted.isEmpty() ? QStringList() : QStringList { u"dirty 0"_s });
    }

    void savingSetsTheIdAndCleansTheVariant()
    {
        QJsonObject json = variantJson();
        json.remove(QLatin1String("id"));
        TestVariant variant(nullptr, json);
        // Without an id the variant counts as a copy, until setId() gives it one.
        QVERIFY(variant.isCopy());
        SignalLog log(&variant);
        // The order of a save: the variant is dirty, receives its id, then is marked clean.
        // Setting the id neither sets nor clears the dirty flag, so whoever saves must clear it.
        // The repeated setId() adds no second entry.
        variant.setDirty(true);
        variant.setId(u"v9"_s);
        variant.setId(u"v9"_s);
        variant.setDirty(false);
        QCOMPARE(log.take(), QStringList({ u"dirty 1"_s, u"id v9"_s, u"dirty 0"_s }));
        QVERIFY(!variant.isCopy());
        QCOMPARE(variant.property("copy").toBool(), false);
    }

    void makeCopy_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("withOwner");
        QTest::addColumn<QString>("copyOwner");
        // The owner of a copy depends only on who is signed in, never on who owned the original.
        // Signed out, even a copy of Ana's variant has no owner.
        QTest::newRow("signed in, from a user variant") << true << true << u"u-ana"_s;
        QTest::newRow("signed in, from a server variant") << true << false << u"u-ana"_s;
        QTest::newRow("signed out, from a user variant") << false << true << QString();
        QTest::newRow("signed out, from a server variant") << false << false << QString();
    }

    void makeCopy()
    {
        QFETCH(bool, signedIn);
        QFETCH(bool, withOwner);
        QFETCH(QString, copyOwner);
        if (signedIn)
            m_lookups->setSignedInUser(m_signedIn.get());
        QObject service;
        QJsonObject json = variantJson();
        // English is present, French is missing and German is a language without a copy prefix, so
        // each way of naming a copy occurs once.
        json.insert(u"names"_s, QJsonObject { { u"en"_s, u"Short"_s }, { u"de"_s, u"Kurz"_s } });
        if (!withOwner)
            json.remove(QLatin1String("user"));
        // The service owns the original through the parent link and deletes it at the end of the
        // function, so nothing here deletes it by hand.
        auto *original = new TestVariant(&service, json);
        const QJsonObject before = original->toJson();

        TestVariant *copy = original->makeCopy();
        QVERIFY(copy != original);
        // The copy gets the original's parent, not the original itself, so it can outlive the
        // variant it came from.
        QCOMPARE(copy->parent(), &service);
        QVERIFY(copy->id().isEmpty());
        QVERIFY(copy->isCopy());
        QVERIFY(copy->dirty());
        QVERIFY(copy->selectionIds().isEmpty());
        // English and French both receive a prefix even when the original lacks that name, which
        // leaves the bare "Copie de " for French. German is carried over as it is.
        QCOMPARE(copy->names(),
            texts({ { u"en"_s, u"Copy of Short"_s }, { u"fr"_s, u"Copie de "_s }, { u"de"_s, u"Kurz"_s } }));
        QCOMPARE(copy->user() ? copy->user()->id() : QString(), copyOwner);
        // The copy refers to the very object that is signed in, not to a duplicate with the same
        // id.
        if (signedIn)
            QCOMPARE(copy->user(), m_signedIn.get());
        QCOMPARE(copy->editable(), signedIn);
        QCOMPARE(copy->testId(), calculationTestId());
        QCOMPARE(copy->questionsMaximum(), quint32(20));
        QCOMPARE(copy->effectiveAllottedTimeMs(), qint64(90000));
        QCOMPARE(copy->parameters().size(), 2);
        // The original holds a boolean true, the copy the text "true": the parameter values reach
        // a copy in the text form that toJson() writes.
        QCOMPARE(copy->parameters().at(1)->value(), QVariant(u"true"_s));
        // The copy is not known to the variant's own list, and the original is as it was.
        QCOMPARE(original->toJson(), before);
        QVERIFY(!original->dirty());

        // Only a user read from JSON belongs to a variant.
        const QPointer<Models::User> signedInUser = m_signedIn.get();
        delete copy;
        QVERIFY(signedInUser);
        // Deleting the copy takes it off its parent, so the one child left is the original.
        QCOMPARE(service.children().size(), 1);
    }

    void aCopyDoesNotKeepASignedInUserThatIsGone()
    {
        m_lookups->setSignedInUser(m_signedIn.get());
        const TestVariant original(nullptr, variantJson());
        // The original has no parent, so neither has the copy, and the caller has to own it.
        const std::unique_ptr<TestVariant> copy(original.makeCopy());
        QVERIFY(copy->user());
        m_signedIn.reset();
        // The copy notices that the user is gone and returns null instead of a stale pointer.
        // Editing rights and the JSON follow from that: no user means not editable and no "user"
        // key.
        QVERIFY(!copy->user());
        QVERIFY(!copy->editable());
        QVERIFY(!copy->toJson().contains(QLatin1String("user")));
    }

    void editable_data()
    {
        QTest::addColumn<QByteArray>("owner");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("editable");
        // This owner has no public name, so the match rests on the id alone.
        QTest::newRow("own variant") << QByteArray(R"({"id": "u-ana"})") << true << true;
        QTest::newRow("someone else's") << QByteArray(R"({"id": "u-bob"})") << true << false;
        QTest::newRow("server variant") << QByteArray("null") << true << false;
        QTest::newRow("signed out") << QByteArray(R"({"id": "u-ana"})") << false << false;
        // Signed out, with an owner whose id is empty: two missing ids must not pass for a match.
        QTest::newRow("both without id") << QByteArray("{}") << false << false;
    }

    void editable()
    {
        QFETCH(QByteArray, owner);
        QFETCH(bool, signedIn);
        QFETCH(bool, editable);
        if (signedIn)
            m_lookups->setSignedInUser(m_signedIn.get());
        const TestVariant variant(nullptr, variantJsonWith("user", owner));
        QCOMPARE(variant.editable(), editable);
        QCOMPARE(variant.property("editable").toBool(), editable);
    }

    void title_data()
    {
        QTest::addColumn<QString>("testId");
        QTest::addColumn<QByteArray>("names");
        QTest::addColumn<QString>("title");
        // The title is the test's name followed by the variant's name in parentheses.
        QTest::newRow("own name") << calculationTestId() << QByteArray(R"({"en": "Short"})")
                                  << u"Mental calculation (Short)"_s;
        // This English name is treated as no name at all, so the title is the test's name alone.
        QTest::newRow("default name") << calculationTestId() << QByteArray(R"({"en": "Default variant"})")
                                      << u"Mental calculation"_s;
        QTest::newRow("no name") << calculationTestId() << QByteArray("{}") << u"Mental calculation"_s;
        // With no English name, the French one is used.
        QTest::newRow("French name only")
            << calculationTestId() << QByteArray(R"({"fr": "Court"})") << u"Mental calculation (Court)"_s;
        // An unknown test contributes an empty name, so only the part for the variant remains,
        // along with its leading space.
        QTest::newRow("test not in the catalogue") << u"unknown"_s << QByteArray(R"({"en": "Short"})") << u" (Short)"_s;
    }

    void title()
    {
        QFETCH(QString, testId);
        QFETCH(QByteArray, names);
        QFETCH(QString, title);
        QJsonObject json = variantJsonWith("names", names);
        json.insert(u"test_id"_s, testId);
        const TestVariant variant(nullptr, json);
        QCOMPARE(variant.title(), title);
    }

    void belongsToSelection()
    {
        QJsonObject json = variantJson();
        // The matching id comes second, so the whole list has to be searched. The first id differs
        // from the other selection's only by its letter case.
        json.insert(u"selection_ids"_s, QJsonArray { u"S-CADET"_s, u"s-atpl"_s });
        const TestVariant variant(nullptr, json);
        QVERIFY(variant.belongsToSelection(m_lookups->selection(0)));
        // Ids compare exactly.
        QVERIFY(!variant.belongsToSelection(m_lookups->selection(1)));
        // A null selection is accepted and belongs to nothing.
        QVERIFY(!variant.belongsToSelection(nullptr));
    }

    void parametersResolveTheirDefinitionAtEachUse()
    {
        // The two ids differ only in case. The first finds its definition and the second finds
        // none, so parameter() can return null for a parameter that was read without trouble.
        const TestVariant variant(nullptr, jsonObject(R"({"test_id": "7a4e2c10-5d3b-4f8a-b1c9-0e6d2f8a3b01",
            "test_variant_parameters": [{"test_parameter_id": "p-range"}, {"test_parameter_id": "P-RANGE"}]})"));
        const TestVariantParameter *range = variant.parameters().at(0);
        // Watches the definition without owning it, to show below that the catalogue really
        // deleted it.
        const QPointer<Models::TestParameter> definition = range->parameter();
        QVERIFY(definition);
        QCOMPARE(definition->name(), u"range"_s);
        QVERIFY(!variant.parameters().at(1)->parameter());

        // A refetched catalogue deletes the old definitions: the parameter finds the new one.
        m_lookups->setCatalogue(ModelCatalogue::selections());
        QVERIFY(!definition);
        // The parameter keeps the id and looks the definition up again at each call. Callers
        // should do likewise and not store the returned pointer across a change of catalogue.
        QVERIFY(range->parameter());
        QCOMPARE(range->parameter()->name(), u"range"_s);

        // With an empty catalogue both lookups return null, while the variant and its parameters
        // stay alive.
        m_lookups->setCatalogue({});
        QVERIFY(!range->parameter());
        QVERIFY(!variant.test());
    }

    void printsItsDebugForm()
    {
        const TestVariant variant(nullptr, variantJson());
        QString text;
        QDebug(&text) << &variant;
        // The address is printed in hexadecimal. The trailing space belongs to the expected text,
        // as QDebug puts one after each item.
        QCOMPARE(text,
            uR"(Models::TestVariant(0x%1, id = "v1", name = QMap(("en", "Short")("fr", "Court"))) )"_s.arg(
                quintptr(&variant), 0, 16));
        // QDebug appends to the string, so the first result has to be cleared.
        text.clear();
        // The cast selects the operator for variants; a bare nullptr would go to QDebug's own
        // overload.
        QDebug(&text) << static_cast<const TestVariant *>(nullptr);
        QCOMPARE(text, u"nullptr "_s);
    }

    void deleteLaterIsOfferedToTheScenes()
    {
        const QPointer<TestVariant> variant = new TestVariant(nullptr, variantJson());
        // Called by name through the meta-object, not as a C++ member. Deletion is only queued at
        // this point, so the variant must still be there on the next line.
        QVERIFY(QMetaObject::invokeMethod(variant, "deleteLater"));
        QVERIFY(variant);
        // No event loop is running, so the queued deletion has to be delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!variant);
    }

    void isUsedFromQml()
    {
        m_lookups->setSignedInUser(m_signedIn.get());
        // The order of these locals matters at the end of the function: the QML object goes first,
        // then the service with the variant and its copy, and the engine last. The bindings are
        // therefore gone before the variant they read.
        QQmlEngine engine;
        QObject service;
        auto *variant = new TestVariant(&service, variantJson());
        // Must come before the object is created, because its bindings look up "variant" as soon
        // as they are evaluated.
        engine.rootContext()->setContextProperty(u"variant"_s, variant);
        const std::unique_ptr<QObject> object = TestSupport::createFromQml(engine,
            "import QtQml\nimport Models\nQtObject {\n"
            "    property TestVariant copied\n"
            "    property var fields: [variant.id, variant.testId, variant.test.id, variant.user.id,\n"
            "        variant.allottedTimeMs, variant.questionsMaximum, variant.names.fr,\n"
            "        variant.briefings.en, variant.detailedInstructions.en, variant.scrapPaperAllowed,\n"
            "        variant.title, variant.parameters.length, variant.copy, variant.dirty,\n"
            "        variant.editable, variant.durationDerived]\n"
            "    property var definition: variant.parameters[0].parameter.name\n"
            "    property var codec: [variant.splitStringIntoListOfInt('[1; 2]'),\n"
            "        variant.splitStringIntoListOfIntsList('[[1];[2; 3]]'),\n"
            "        variant.joinListOfIntIntoString([4, 5]),\n"
            "        variant.joinListOfIntsListIntoString([[4], [5, 6]])]\n"
            "    function edit() {\n"
            "        variant.parameters[0].value = '13'\n"
            "        variant.allottedTimeMs = 61000\n"
            "        variant.names = {'en': 'Long'}\n"
            "        copied = variant.makeCopy()\n"
            "    }\n"
            "    function tryToAppend() { variant.parameters.push(variant.parameters[0]) }\n"
            "}\n");
        QVERIFY(object);
        // The values are matched by position with the list in the QML. The last four say that the
        // variant is neither a copy nor dirty, that Ana may edit it and that its duration is not
        // derived.
        QCOMPARE(object->property("fields").toList(),
            QVariantList(
                { u"v1"_s, calculationTestId(), calculationTestId(), u"u-ana"_s, 90000, 20, u"Court"_s, u"Be quick"_s,
                    u"Add the numbers"_s, true, u"Mental calculation (Short)"_s, 2, false, false, true, false }));
        QCOMPARE(object->property("definition").toString(), u"count"_s);
        const QVariantList codec = object->property("codec").toList();
        // Items are separated by semicolons, and the spaces after them are accepted. When joining,
        // a nested list gets additional spaces inside its outer brackets, as the last of these
        // checks shows.
        QCOMPARE(codec.at(0).toList(), QVariantList({ 1, 2 }));
        QCOMPARE(codec.at(1).toList(), QVariantList({ QVariantList { 1 }, QVariantList { 2, 3 } }));
        QCOMPARE(codec.at(2).toString(), u"[4; 5]"_s);
        QCOMPARE(codec.at(3).toString(), u"[ [4]; [5; 6] ]"_s);

        // The spy starts before the edits, so it would count each dirty signal; three edits
        // through different paths must give just one.
        QSignalSpy dirty(variant, &TestVariant::dirtyChanged);
        QMetaObject::invokeMethod(object.get(), "edit");
        QCOMPARE(dirty.size(), 1);
        QCOMPARE(variant->parameters().at(0)->value(), QVariant(u"13"_s));
        QCOMPARE(variant->effectiveAllottedTimeMs(), qint64(61000));
        // Assigning from QML replaces the whole map: the French name is gone, not merged in.
        QCOMPARE(variant->names(), texts({ { u"en"_s, u"Long"_s } }));
        auto *copy = object->property("copied").value<TestVariant *>();
        QVERIFY(copy);
        QCOMPARE(copy->parent(), &service);
        // The scenes never own a copy: its parent does.
        QCOMPARE(QQmlEngine::objectOwnership(copy), QQmlEngine::CppOwnership);

        // Must be announced before the call that causes it. The dot stands for the apostrophe,
        // whichever character the message uses.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"List doesn.t define an Append function"_s));
        QMetaObject::invokeMethod(object.get(), "tryToAppend");
        // The list can be read from QML but not extended, so the failed push leaves the two
        // parameters as they were.
        QCOMPARE(variant->parameters().size(), 2);

        // Scenes obtain both types from C++ only; the registered names serve for property types
        // and can't be instantiated.
        for (const char *type : { "TestVariant", "TestVariantParameter" }) {
            QVERIFY(TestSupport::refusesToCreate(engine, QByteArray("import QtQml\nimport Models\n") + type + " {}\n",
                u"Models::%1 cannot be created in QML"_s.arg(QLatin1String(type))));
        }
    }

    void theListCodecKeepsItsPlacesAmongTheMethods()
    {
        const QMetaObject &meta = TestVariant::staticMetaObject;
        QStringList names;
        // Starting at methodOffset() leaves out what QObject contributes. moc lists signals first
        // and the other methods after them, each group in order of declaration.
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
            names.append(QString::fromLatin1(meta.method(i).name()));
        // Adding, removing or reordering a signal or invokable method shifts the indexes behind it
        // and has to be reflected here. deleteLater appears because the class declares its own,
        // over and above the one in QObject.
        QCOMPARE(names,
            QStringList({ u"dirtyChanged"_s, u"idChanged"_s, u"userChanged"_s, u"allottedTimeMsChanged"_s,
                u"questionsMaximumChanged"_s, u"namesChanged"_s, u"belongsToSelection"_s, u"makeCopy"_s,
                u"deleteLater"_s, u"splitStringIntoListOfInt"_s, u"splitStringIntoListOfIntsList"_s,
                u"joinListOfIntIntoString"_s, u"joinListOfIntsListIntoString"_s }));
    }

private:
    // Set only between init() and cleanup(), so helpers outside a running case can't rely on it.
    std::unique_ptr<FakeModelLookups> m_lookups;
    // Owned here and merely lent to the lookups and to copies. A case may reset it early to see
    // how a variant copes with the loss.
    std::unique_ptr<Models::User> m_signedIn;
};

// A core application is enough, since the QML here uses no visual items. The moc include after it
// is needed because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestVariantTest)
#include "test_variant_test.moc"
