/*
 * Builds selections from JSON and checks what their objects report: typed fields, defaults for
 * malformed input, ownership, ability lookups and order, exam times, the offline copy and the view
 * from QML. Well-formed data comes mainly from the shared model catalogue, while the two helpers
 * below wrap a single value in just enough JSON to reach an exam or a parameter. Tests with a
 * _data partner run once per row of it. Exam times also depend on a FakeModelLookups object, which
 * has to exist before the selection is constructed if the exams are to announce changes.
 */
#include "models/selection.h"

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
#include "models/ability.h"
#include "models/exam.h"
#include "models/exam_take.h"
#include "models/test.h"
#include "models/test_parameter.h"
#include "models/test_variant.h"
#include "models/user.h"
#include "support/fake_model_lookups.h"
#include "support/ids_of.h"
#include "support/json_text.h"
#include "support/model_catalogue.h"
#include "support/qml_creation.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Models::Ability;
using Models::Exam;
using Models::Selection;
using Models::Test;
using Models::TestParameter;
using TestSupport::FakeModelLookups;
using TestSupport::idsOf;
using TestSupport::jsonObject;
using TestSupport::jsonValue;
using TestSupport::utc;
using TestSupport::ModelCatalogue::attentionTestId;
using TestSupport::ModelCatalogue::calculationTestId;
namespace ModelCatalogue = TestSupport::ModelCatalogue;

namespace {

// A selection whose one element of `list` ("exams" or "tests") has the key set to the value.
QJsonObject selectionWithElement(const char *list, const char *key, const QByteArray &valueFragment)
{
    // The element always carries the id "x", so an exam or test is built even when the key under
    // test is left out.
    QJsonObject element { { u"id"_s, u"x"_s } };
    // A null fragment leaves the key out altogether, which differs from the fragment "null": that
    // one inserts the key with a JSON null. The "missing" rows depend on this difference.
    if (!valueFragment.isNull())
        element.insert(QLatin1String(key), jsonValue(valueFragment));
    return QJsonObject { { QLatin1String(list), QJsonArray { element } } };
}

// A test whose one parameter has the key set to the value.
QJsonObject selectionWithParameter(const char *key, const QByteArray &valueFragment)
{
    // The parameter hangs under a test without an id of its own, so callers reach it as
    // tests().at(0)->parameters().at(0).
    QJsonObject parameter { { u"id"_s, u"p"_s } };
    if (!valueFragment.isNull())
        parameter.insert(QLatin1String(key), jsonValue(valueFragment));
    return QJsonObject { { u"tests"_s, QJsonArray { QJsonObject { { u"parameters"_s, QJsonArray { parameter } } } } } };
}

} // namespace

// Qt Test finds the private slots through the meta-object, so a new test only needs to be declared
// here. A function whose name ends in _data supplies rows to the one without that ending, and the
// column names given there must match the QFETCH variables by name and type.
class SelectionTest final : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test. isReadFromQml imports the Models module, so the
    // registrations have to be done before any engine loads that import.
    void initTestCase() { Misc::runQmlRegistrations(); }

    // Runs before each test function and again before each data row. A test that expects a warning
    // must announce it with ignoreMessage, as isReadFromQml does.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Walks down the first catalogue selection from the root to the parameters. The expected
    // values repeat the catalogue's content, so a change to that entry has to be carried over
    // here.
    void readsTheTree()
    {
        const Selection selection(ModelCatalogue::selections().at(0).toObject());
        // No parent is passed, so the selection belongs to this stack frame; the objects below it
        // are checked for having it, or one of its children, as parent.
        QVERIFY(!selection.parent());
        QCOMPARE(selection.id(), u"s-atpl"_s);
        QCOMPARE(selection.names().value(u"fr"_s), QVariant(u"Pilote de ligne"_s));
        QCOMPARE(selection.descriptions().value(u"en"_s), QVariant(u"The full battery"_s));
        QCOMPARE(selection.clientIconPath(), u"icons/atpl.svg"_s);
        QVERIFY(selection.classifyTestsByAbility());
        QCOMPARE(idsOf(selection.exams()), QStringList({ u"e-mock"_s, u"e-quick"_s }));
        QCOMPARE(idsOf(selection.tests()), QStringList({ calculationTestId(), attentionTestId() }));

        const Exam *mock = selection.exams().at(0);
        QCOMPARE(mock->parent(), &selection);
        QCOMPARE(mock->names().value(u"en"_s), QVariant(u"Mock exam"_s));
        QCOMPARE(mock->descriptions().value(u"en"_s), QVariant(u"Every test once"_s));
        // 9007199254740993 is 2^53 + 1, which a double cannot hold: it would round to
        // 9007199254740992. The check fails if the seed passes through floating point anywhere on
        // its way in.
        QCOMPARE(mock->seed(), qint64(9007199254740993LL));
        QCOMPARE(mock->startAt(), utc("2026-10-01T08:00:00.000Z"));
        QCOMPARE(mock->endAt(), utc("2026-10-01T12:30:00.250Z"));
        // An exam without a mail date reports an invalid QDateTime, so callers test isValid()
        // rather than compare with some special date.
        QVERIFY(!mock->mailAt().isValid());
        QVERIFY(mock->take());
        QCOMPARE(mock->take()->parent(), mock);
        // The take and the user are separate child objects of the exam and may be null, hence the
        // pointer checks before their fields are read.
        QCOMPARE(mock->take()->examId(), u"e-mock"_s);
        QVERIFY(mock->user());
        QCOMPARE(mock->user()->parent(), mock);
        QCOMPARE(mock->user()->publicName(), u"Ana"_s);
        QCOMPARE(selection.exams().at(1)->seed(), qint64(42));
        // The second exam shows the other case: without a take the pointer is null, not an empty
        // object.
        QVERIFY(!selection.exams().at(1)->take());

        const Test *calculation = selection.tests().at(0);
        QCOMPARE(calculation->parent(), &selection);
        // Besides the QObject parent there is a typed way back up: a test knows its selection, and
        // an ability knows its test.
        QCOMPARE(calculation->selection(), &selection);
        QCOMPARE(calculation->names().value(u"fr"_s), QVariant(u"Calcul mental"_s));
        QCOMPARE(idsOf(calculation->abilities()), QStringList({ u"a-num"_s, u"a-mem"_s }));
        const Ability *numerical = calculation->abilities().at(0);
        QCOMPARE(numerical->test(), calculation);
        QCOMPARE(numerical->shortNames().value(u"en"_s), QVariant(u"Num"_s));
        QCOMPARE(numerical->clientIconPath(), u"icons/num.svg"_s);
        QCOMPARE(numerical->coefficient(), 1.0);
        // The value lies just below 1 on purpose for findsAbilitiesOfTheTest, where 1.0 makes an
        // ability a main one and 0.999 does not.
        QCOMPARE(calculation->abilities().at(1)->coefficient(), 0.999);

        QCOMPARE(
            idsOf(calculation->parameters()), QStringList({ u"p-count"_s, u"p-range"_s, u"p-digits"_s, u"p-flag"_s }));
        const TestParameter *count = calculation->parameters().at(0);
        QCOMPARE(count->parent(), calculation);
        QCOMPARE(count->name(), u"count"_s);
        QCOMPARE(count->type(), TestParameter::Integer);
        // The literals are int, while numbers read from JSON may arrive as a wider type. QVariant
        // compares numbers by value, so the maps can still be equal.
        QCOMPARE(count->rangeSet(), QVariantMap({ { u"min"_s, 1 }, { u"max"_s, 50 } }));
        QCOMPARE(count->labels(), QVariantMap({ { u"min"_s, u"few"_s } }));
        QCOMPARE(count->descriptions().value(u"en"_s), QVariant(u"How many"_s));
    }

    // Gives each key a value of the wrong JSON type and expects the default, with no warning and
    // no conversion between types.
    void mistypedKeysReadAsDefaults()
    {
        // Some values are near misses: the rank is text that looks like a number, the flag is the
        // text "true", and the exams are a single object where a list is due.
        const Selection selection(jsonObject(R"({"id": 1, "names": "Airline", "descriptions": [], "client_icon_path": 2,
            "rank": "2500", "classify_tests_by_ability": "true", "exams": {"id": "e"}, "tests": [7]})"));
        QVERIFY(selection.id().isEmpty());
        QVERIFY(selection.names().isEmpty());
        QVERIFY(selection.descriptions().isEmpty());
        QVERIFY(selection.clientIconPath().isEmpty());
        // Text is not parsed for the rank, although a seed given as decimal text is accepted in
        // readsExams.
        QCOMPARE(selection.rank(), 0);
        QVERIFY(!selection.classifyTestsByAbility());
        // A lone object is not taken as a list of one; only an array yields exams.
        QVERIFY(selection.exams().isEmpty());
        // An element that is not an object is a test without fields.
        QCOMPARE(selection.tests().size(), 1);
        // The number 7 still takes up a place in the list, so positions match the JSON array, but
        // each field of that test has its default.
        QVERIFY(selection.tests().at(0)->id().isEmpty());
        QVERIFY(selection.tests().at(0)->abilities().isEmpty());
        QVERIFY(selection.abilities().isEmpty());
    }

    // Covers the rank and the thousand derived from it, including both sides of the 32-bit limit.
    void readsTheRank_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint32>("rank");
        QTest::addColumn<int>("rankThousand");
        QTest::newRow("2500") << QByteArray("2500") << 2500 << 2;
        // The division drops the remainder towards zero: -2500 / 1000 gives -2, where rounding
        // down would give -3. Likewise 999 gives 0.
        QTest::newRow("-2500") << QByteArray("-2500") << -2500 << -2;
        QTest::newRow("999") << QByteArray("999") << 999 << 0;
        QTest::newRow("largest") << QByteArray("2147483647") << 2147483647 << 2147483;
        // One more than the largest 32-bit value reads as 0; it is neither clamped to 2147483647
        // nor wrapped to a negative rank.
        QTest::newRow("past 32 bits") << QByteArray("2147483648") << 0 << 0;
        // A fraction counts as a wrong type and gives 0, rather than being cut to 2500.
        QTest::newRow("fraction") << QByteArray("2500.5") << 0 << 0;
        QTest::newRow("text") << QByteArray(R"("2500")") << 0 << 0;
    }

    void readsTheRank()
    {
        QFETCH(QByteArray, json);
        QFETCH(qint32, rank);
        QFETCH(int, rankThousand);
        const Selection selection(QJsonObject { { u"rank"_s, jsonValue(json) } });
        QCOMPARE(selection.rank(), rank);
        QCOMPARE(selection.rankThousand(), rankThousand);
        // Reads the same number through the meta-object, the way QML does, so a property that is
        // renamed or bound to another getter is noticed.
        QCOMPARE(selection.property("rankThousand").toInt(), rankThousand);
        // Written as stored, not divided.
        QCOMPARE(selection.toJson().value(QLatin1String("rank")), QJsonValue(rank));
    }

    // Each row sets one key of one exam. The expected column is a QVariant because the keys lead
    // to different types: a number, a date or an id.
    void readsExams_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariant>("expected");
        // A null json pointer becomes a null QByteArray, which selectionWithElement takes as a
        // request to leave the key out.
        const auto row = [](const char *name, const char *key, const char *json, const QVariant &expected) {
            QTest::newRow(name) << QByteArray(key) << (json ? QByteArray(json) : QByteArray()) << expected;
        };
        row("seed", "seed", "9007199254740993", qint64(9007199254740993LL));
        // Decimal text is accepted for a seed, sign included. Other text and booleans fall back to
        // 0, the same value as for a missing key.
        row("seed as decimal text", "seed", R"("-42")", qint64(-42));
        row("seed as other text", "seed", R"("x")", qint64(0));
        row("seed as a boolean", "seed", "true", qint64(0));
        row("seed missing", "seed", nullptr, qint64(0));
        row("start", "start_at", R"("2026-10-01T08:00:00.000Z")", utc("2026-10-01T08:00:00.000Z"));
        row("start not a date", "start_at", R"("tomorrow")", QDateTime());
        // A number is not taken as seconds or milliseconds since the epoch. Dates must be text,
        // and whatever else is found gives an invalid date.
        row("start as a number", "start_at", "1790000000", QDateTime());
        row("start null", "start_at", "null", QDateTime());
        // Only the first element of the array becomes the exam's take; the second is dropped
        // without a warning.
        row("two takes", "takes", R"([{"exam_id": "x"}, {"exam_id": "y"}])", u"x"_s);
        // An empty text and an invalid QVariant mean different things in this column: the first
        // says that a take exists but has no exam id, the second that there is no take at all.
        row("take that is not an object", "takes", "[5]", QString());
        row("no takes", "takes", "[]", QVariant());
        row("takes not an array", "takes", R"({"exam_id": "x"})", QVariant());
        row("user", "user", R"({"id": "u-bob"})", u"u-bob"_s);
        // Unlike an element of the takes array, a user that is not an object gives no user, so the
        // bare id "u-bob" is not picked up.
        row("user not an object", "user", R"("u-bob")", QVariant());
        row("user null", "user", "null", QVariant());
    }

    void readsExams()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, json);
        QFETCH(QVariant, expected);
        const Selection selection(selectionWithElement("exams", key.constData(), json));
        const Exam *exam = selection.exams().at(0);
        // Stays invalid when the key matches none of the branches below, so a row with a new key
        // needs its own branch here.
        QVariant actual;
        if (key == "seed")
            actual = exam->seed();
        else if (key == "start_at")
            actual = exam->startAt();
        else if (key == "takes")
            actual = exam->take() ? QVariant(exam->take()->examId()) : QVariant();
        else if (key == "user")
            actual = exam->user() ? QVariant(exam->user()->id()) : QVariant();
        QCOMPARE(actual, expected);
    }

    // Each row gives the JSON text of the type, the enumerator it must read as, the enumerator's
    // name and the text written back.
    void readsParameterTypes_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<TestParameter::Type>("type");
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<QString>("written");
        // The JSON itself serves as the row name. A null pointer stands for the missing key, and
        // its row needs a name of its own because newRow takes the text as given.
        const auto row = [](const char *json, TestParameter::Type type, const char *typeName, const char *written) {
            QTest::newRow(json ? json : "missing") << (json ? QByteArray(json) : QByteArray()) << type
                                                   << QString::fromLatin1(typeName) << QString::fromLatin1(written);
        };
        row(R"("boolean")", TestParameter::Boolean, "Boolean", "boolean");
        row(R"("choice")", TestParameter::Choice, "Choice", "choice");
        row(R"("integer")", TestParameter::Integer, "Integer", "integer");
        row(R"("integer_range")", TestParameter::IntegerRange, "IntegerRange", "integer_range");
        row(R"("integer_array")", TestParameter::IntegerArray, "IntegerArray", "integer_array");
        row(R"("integer_array_array")", TestParameter::IntegerArrayArray, "IntegerArrayArray", "integer_array_array");
        row(R"("string")", TestParameter::String, "String", "string");
        // Leading, trailing and doubled underscores do not matter, nor does letter case, as the
        // next row shows. The underscore between the words does matter: "integerrange" below is
        // unknown.
        row(R"("_integer__range_")", TestParameter::IntegerRange, "IntegerRange", "integer_range");
        row(R"("Integer_Range")", TestParameter::IntegerRange, "IntegerRange", "integer_range");
        // An unknown type is not kept: "float" reads as Undefined and is written as "undefined",
        // so the original text is lost in the offline copy.
        row(R"("float")", TestParameter::Undefined, "Undefined", "undefined");
        row(R"("undefined")", TestParameter::Undefined, "Undefined", "undefined");
        row(R"("integerrange")", TestParameter::Undefined, "Undefined", "undefined");
        // Blanks are not trimmed, and the scoped C++ name in the next row is refused as well.
        row(R"("boolean ")", TestParameter::Undefined, "Undefined", "undefined");
        row(R"("Models::TestParameter::Boolean")", TestParameter::Undefined, "Undefined", "undefined");
        row(R"("")", TestParameter::Undefined, "Undefined", "undefined");
        row("1", TestParameter::Undefined, "Undefined", "undefined");
        row(nullptr, TestParameter::Undefined, "Undefined", "undefined");
    }

    void readsParameterTypes()
    {
        QFETCH(QByteArray, json);
        QFETCH(TestParameter::Type, type);
        QFETCH(QString, typeName);
        QFETCH(QString, written);
        const Selection selection(selectionWithParameter("type", json));
        const TestParameter *parameter = selection.tests().at(0)->parameters().at(0);
        QCOMPARE(parameter->type(), type);
        QCOMPARE(parameter->typeName(), typeName);
        // The property hands out the enumerator's name as text. isReadFromQml relies on this when
        // it expects "Integer" for count.type.
        QCOMPARE(parameter->property("type").toString(), typeName);
        QCOMPARE(parameter->toJson().value(QLatin1String("type")), QJsonValue(written));
    }

    // A default value keeps the type it had in the JSON while in memory, but is written as text.
    // Each row gives both forms.
    void keepsDefaultValuesAndWritesThemAsText_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("written");
        QTest::newRow("text") << QByteArray(R"("3;7")") << QVariant(u"3;7"_s) << u"3;7"_s;
        // The type is part of the expectation: whole numbers arrive as qlonglong, so an int here
        // would fail the metaType check.
        QTest::newRow("integer") << QByteArray("5") << QVariant(qlonglong(5)) << u"5"_s;
        QTest::newRow("fraction") << QByteArray("2.5") << QVariant(2.5) << u"2.5"_s;
        QTest::newRow("boolean") << QByteArray("true") << QVariant(true) << u"true"_s;
        // Lists and objects stay usable in memory but have no text form, so the offline copy holds
        // an empty text for them.
        QTest::newRow("array") << QByteArray("[1, 2]") << QVariant(QVariantList { qlonglong(1), qlonglong(2) })
                               << QString();
        QTest::newRow("object") << QByteArray(R"({"a": "b"})") << QVariant(QVariantMap { { u"a"_s, u"b"_s } })
                                << QString();
        // JSON null is kept as a nullptr variant and a missing key as an invalid one. They differ
        // in memory, yet both are written as the empty text.
        QTest::newRow("null") << QByteArray("null") << QVariant::fromValue(nullptr) << QString();
        QTest::newRow("missing") << QByteArray() << QVariant() << QString();
    }

    void keepsDefaultValuesAndWritesThemAsText()
    {
        QFETCH(QByteArray, json);
        QFETCH(QVariant, value);
        QFETCH(QString, written);
        const Selection selection(selectionWithParameter("default_value", json));
        const TestParameter *parameter = selection.tests().at(0)->parameters().at(0);
        // Compares the types first, because QVariant treats equal numbers of different types as
        // equal: qlonglong 5 and int 5 would pass the value check alone.
        QCOMPARE(parameter->defaultValue().metaType(), value.metaType());
        QCOMPARE(parameter->defaultValue(), value);
        QCOMPARE(parameter->toJson().value(QLatin1String("default_value")), QJsonValue(written));
        // Read back from the offline copy, a default value is its text.
        const Selection readBack(selection.toJson());
        // The number 5 comes back as the text "5" and true as "true". List, object, null and
        // missing all come back as the empty text and can no longer be told apart.
        QCOMPARE(readBack.tests().at(0)->parameters().at(0)->defaultValue(), QVariant(written));
    }

    // The order of the gathered abilities follows their names in the current language, so the same
    // three ids appear in a different order per locale.
    void gathersTheAbilitiesOfItsTests_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("ids");
        // Attention, Memory, Numerical; in French: Attention (English only), Calcul, Mémoire.
        QTest::newRow("English") << u"en_GB"_s << QStringList { u"a-att"_s, u"a-mem"_s, u"a-num"_s };
        QTest::newRow("French") << u"fr_FR"_s << QStringList { u"a-att"_s, u"a-num"_s, u"a-mem"_s };
    }

    void gathersTheAbilitiesOfItsTests()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, ids);
        // A default-constructed QLocale copies the current default, which is put back below so
        // that later tests do not inherit this row's locale.
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const Selection selection(ModelCatalogue::selections().at(0).toObject());
        // The old locale returns before the abilities are asked for. The expected order therefore
        // has to be settled while the selection is constructed; sorting on request would use the
        // wrong language.
        QLocale::setDefault(before);
        QCOMPARE(idsOf(selection.abilities()), ids);
        // The first test's object stands for an ability that two tests share.
        const Ability *memory = selection.abilities().at(ids.indexOf(u"a-mem"_s));
        QCOMPARE(memory, selection.tests().at(0)->abilities().at(1));
        QCOMPARE(memory->test(), selection.tests().at(0));
    }

    void writesTheOfflineCopy()
    {
        const Selection selection(ModelCatalogue::selections().at(0).toObject());
        const QJsonObject json = selection.toJson();
        const QJsonObject mock = json.value(QLatin1String("exams")).toArray().at(0).toObject();
        // Compares the whole object, so an extra key fails too. That is how the test shows that
        // neither the take nor the user is written, and that an unset mail date is written as
        // null.
        QCOMPARE(mock,
            jsonObject(R"({"id": "e-mock", "names": {"en": "Mock exam"}, "descriptions": {"en": "Every test once"},
                "seed": 9007199254740993, "start_at": "2026-10-01T08:00:00.000Z",
                "end_at": "2026-10-01T12:30:00.250Z", "mail_at": null})"));
        const QJsonObject calculation = json.value(QLatin1String("tests")).toArray().at(0).toObject();
        // The ability's names hold both languages, not just the one in use, so the copy can be
        // read under another locale.
        QCOMPARE(calculation.value(QLatin1String("abilities")).toArray().at(0).toObject(),
            jsonObject(R"({"id": "a-num", "names": {"en": "Numerical", "fr": "Calcul"}, "short_names": {"en": "Num"},
                "client_icon_path": "icons/num.svg", "coefficient": 1})"));
        // The default value is written as the text "5", although isReadFromQml reads the number 5
        // from the same parameter.
        QCOMPARE(calculation.value(QLatin1String("parameters")).toArray().at(0).toObject(),
            jsonObject(R"({"id": "p-count", "name": "count", "type": "integer", "default_value": "5",
                "range_set": {"min": 1, "max": 50}, "labels": {"min": "few"}, "descriptions": {"en": "How many"}})"));
        QCOMPARE(json.value(QLatin1String("classify_tests_by_ability")), QJsonValue(true));
        QCOMPARE(json.value(QLatin1String("client_icon_path")), QJsonValue(u"icons/atpl.svg"_s));

        // The copy reads back to itself, without the account's takes and users.
        const Selection readBack(json);
        // Holds because the first writing has already turned default values into text; the second
        // has nothing left to change.
        QCOMPARE(readBack.toJson(), json);
        QVERIFY(!readBack.exams().at(0)->take());
        QVERIFY(!readBack.exams().at(0)->user());
        // The end time has 250 milliseconds, so this fails if the written date is cut to whole
        // seconds.
        QCOMPARE(readBack.exams().at(0)->endAt(), selection.exams().at(0)->endAt());
        QCOMPARE(idsOf(readBack.abilities()), idsOf(selection.abilities()));
    }

    // Asked of the calculation test (a-num 1.0, a-mem 0.999) with abilities of either test; the
    // attention test has a-att 1 and a-mem 1.
    void findsAbilitiesOfTheTest_data()
    {
        // The first two columns are indices into the selection's tests and into that test's
        // abilities. They pick the object that is passed in, while the question always goes to
        // test 0.
        QTest::addColumn<int>("test");
        QTest::addColumn<int>("ability");
        QTest::addColumn<bool>("has");
        QTest::addColumn<bool>("hasMain");
        QTest::newRow("main ability") << 0 << 0 << true << true;
        QTest::newRow("coefficient 0.999") << 0 << 1 << true << false;
        // Passes the attention test's a-mem object, whose coefficient is 1. The calculation test
        // matches it by id but judges by its own coefficient, 0.999, so the ability is present and
        // yet not a main one.
        QTest::newRow("same id, main under another test") << 1 << 1 << true << false;
        QTest::newRow("ability of another test only") << 1 << 0 << false << false;
        QTest::newRow("null") << -1 << -1 << false << false;
    }

    void findsAbilitiesOfTheTest()
    {
        QFETCH(int, test);
        QFETCH(int, ability);
        QFETCH(bool, has);
        QFETCH(bool, hasMain);
        const Selection selection(ModelCatalogue::selections().at(0).toObject());
        // A negative index stands for a null pointer, which both methods must accept and answer
        // with false.
        Ability *given = test < 0 ? nullptr : selection.tests().at(test)->abilities().at(ability);
        const Test *calculation = selection.tests().at(0);
        QCOMPARE(calculation->hasAbility(given), has);
        QCOMPARE(calculation->hasMainAbility(given), hasMain);
    }

    // An exam's time is the sum over the variants that belong to its selection and to one of the
    // selection's tests. The variants below include several that must not count.
    void examsSumTheTimesOfTheirVariants()
    {
        // Created before the selections, because exams connect to the lookups that exist when they
        // are constructed; examsReadBeforeTheLookupsHearNothing shows the other order.
        FakeModelLookups lookups;
        const QJsonArray catalogue = ModelCatalogue::selections();
        lookups.setCatalogue(catalogue);
        const Selection atpl(catalogue.at(0).toObject());
        const Selection cadet(catalogue.at(1).toObject());
        const Exam *mock = atpl.exams().at(0);
        QCOMPARE(mock->allottedTimeMs(), qint64(0));

        // Parent of the variants, so they are deleted with it at the end of the test.
        QObject service;
        const auto variant = [&service](const QString &testId, const QString &selectionId, int time) {
            return new Models::TestVariant(&service,
                QJsonObject { { u"test_id"_s, testId }, { u"selection_ids"_s, QJsonArray { selectionId } },
                    { u"allotted_time_ms"_s, time } });
        };
        // For s-atpl, 60000 + 30000 = 90000 counts. The 1000 drops out because "S-ATPL" differs in
        // letter case, and the 7000 because its test id matches no test. The cadet exam gets 2000:
        // the 5000 of the calculation variant is not part of it.
        const QList<Models::TestVariant *> variants { variant(calculationTestId(), u"s-atpl"_s, 60000),
            variant(attentionTestId(), u"s-atpl"_s, 30000), variant(calculationTestId(), u"S-ATPL"_s, 1000),
            variant(calculationTestId(), u"s-cadet"_s, 5000), variant(u"unknown"_s, u"s-atpl"_s, 7000),
            variant(attentionTestId(), u"s-cadet"_s, 2000) };
        // The spies must be in place before setTestVariants, since a QSignalSpy records only what
        // is emitted after its construction.
        QSignalSpy mockChanged(mock, &Exam::allottedTimeMsChanged);
        QSignalSpy quickChanged(atpl.exams().at(1), &Exam::allottedTimeMsChanged);
        QSignalSpy cadetChanged(cadet.exams().at(0), &Exam::allottedTimeMsChanged);
        lookups.setTestVariants(variants);
        // One signal for the whole new list, not one for each of the six variants.
        QCOMPARE(mockChanged.size(), 1);
        QCOMPARE(quickChanged.size(), 1);
        QCOMPARE(cadetChanged.size(), 1);
        QCOMPARE(mock->allottedTimeMs(), qint64(90000));
        // Both exams of a selection report the same sum, since it depends on the selection and not
        // on the single exam.
        QCOMPARE(atpl.exams().at(1)->property("allottedTimeMs").toLongLong(), qint64(90000));
        QCOMPARE(cadet.exams().at(0)->allottedTimeMs(), qint64(2000));

        // Effective times: a duration that the kind derives counts.
        lookups.setDurationRule([](const Models::Test &test, const Models::TestVariant &) -> std::optional<qint64> {
            // An empty optional means that the rule has no say and the variant's own time stands.
            // Only the attention variant changes, from 30000 to 45000.
            return test.id() == attentionTestId() ? std::optional<qint64>(45000) : std::nullopt;
        });
        // 60000 from the calculation variant plus the derived 45000. The sum takes in the new rule
        // without another call to setTestVariants.
        QCOMPARE(mock->allottedTimeMs(), qint64(105000));
    }

    // Reverses the order used in examsSumTheTimesOfTheirVariants: the selection comes first, so
    // its exams had no lookups to connect to and stay silent later.
    void examsReadBeforeTheLookupsHearNothing()
    {
        const Selection selection(ModelCatalogue::selections().at(0).toObject());
        FakeModelLookups lookups;
        QSignalSpy changed(selection.exams().at(0), &Exam::allottedTimeMsChanged);
        lookups.setTestVariants({});
        QCOMPARE(changed.size(), 0);
        QCOMPARE(selection.exams().at(0)->allottedTimeMs(), qint64(0));
    }

    void theTreeGoesWithTheSelection()
    {
        auto selection = std::make_unique<Selection>(ModelCatalogue::selections().at(0).toObject());
        // Takes samples from each level: exam, take, user, test, ability and parameter. A QPointer
        // turns null when its object is destroyed, so it can be checked safely after the deletion.
        const QList<QPointer<QObject>> tree { selection->exams().at(0), selection->exams().at(0)->take(),
            selection->exams().at(0)->user(), selection->tests().at(1), selection->tests().at(1)->abilities().at(0),
            selection->tests().at(0)->parameters().at(3) };
        // Checks first that the pointers are set; otherwise a null one would pass the second loop
        // without proving anything.
        for (const QPointer<QObject> &object : tree)
            QVERIFY(object);
        selection.reset();
        for (const QPointer<QObject> &object : tree)
            QVERIFY(!object);
    }

    // Loads a small QML object whose properties read the tree, then compares the collected arrays
    // in C++. The typed properties, such as "property Test test", also show that the types are
    // known to QML by name.
    void isReadFromQml()
    {
        FakeModelLookups lookups;
        QQmlEngine engine;
        const Selection selection(ModelCatalogue::selections().at(0).toObject());
        // setContextProperty takes a non-const pointer, hence the cast. The property has to be set
        // before the QML is created, as the bindings look it up by name.
        engine.rootContext()->setContextProperty(u"selection"_s, const_cast<Selection *>(&selection));
        // Declared after the engine and the selection and so destroyed before them, which keeps
        // the objects its bindings read alive for as long as it exists.
        const std::unique_ptr<QObject> object = TestSupport::createFromQml(engine,
            "import QtQml\nimport Models\nQtObject {\n"
            "    property Test test: selection.tests[0]\n"
            "    property TestParameter count: test.parameters[0]\n"
            "    property Ability main: test.abilities[0]\n"
            "    property Exam mock: selection.exams[0]\n"
            "    property var fields: [selection.id, selection.rankThousand, selection.names.en,\n"
            "        selection.descriptions.en, selection.clientIconPath,\n"
            "        selection.classifyTestsByAbility, selection.abilities.length,\n"
            "        selection.exams.length, selection.tests.length]\n"
            "    property var testFields: [test.id, test.names.fr, test.abilities.length,\n"
            "        test.parameters.length, test.selection === selection,\n"
            "        test.hasMainAbility(main), test.hasMainAbility(test.abilities[1])]\n"
            "    property var abilityFields: [main.id, main.test === test, main.names.en,\n"
            "        main.shortNames.en, main.clientIconPath, main.coefficient]\n"
            "    property var parameterFields: [count.name, count.type, count.rangeSet.max,\n"
            "        count.defaultValue, count.labels.min, count.descriptions.en,\n"
            "        test.parameters[3].defaultValue, selection.tests[1].parameters[0].defaultValue]\n"
            "    property var examFields: [mock.id, mock.names.en, mock.descriptions.en,\n"
            "        mock.startAt.getTime(), mock.endAt, mock.mailAt, mock.allottedTimeMs,\n"
            "        mock.take !== null, selection.exams[1].take === null]\n"
            "    function tryToAppend() { selection.tests.push(test) }\n"
            "}\n");
        QVERIFY(object);
        // The rank of 2500 shows up as 2 thousands, and the two tests with two abilities each give
        // three abilities because they share a-mem.
        QCOMPARE(object->property("fields").toList(),
            QVariantList(
                { u"s-atpl"_s, 2, u"Airline pilot"_s, u"The full battery"_s, u"icons/atpl.svg"_s, true, 3, 2, 2 }));
        // The last two entries are hasMainAbility for the coefficients 1.0 and 0.999.
        QCOMPARE(object->property("testFields").toList(),
            QVariantList({ calculationTestId(), u"Calcul mental"_s, 2, 4, true, true, false }));
        QCOMPARE(object->property("abilityFields").toList(),
            QVariantList({ u"a-num"_s, true, u"Numerical"_s, u"Num"_s, u"icons/num.svg"_s, 1.0 }));
        const QVariantList parameterFields = object->property("parameterFields").toList();
        // Only the first six entries are plain values to compare in one go; the two defaults after
        // them are a boolean and a list and are checked on their own.
        QCOMPARE(parameterFields.mid(0, 6), QVariantList({ u"count"_s, u"Integer"_s, 50, 5, u"few"_s, u"How many"_s }));
        QCOMPARE(parameterFields.at(6), QVariant(true));
        QCOMPARE(parameterFields.at(7).toList(), QVariantList({ 1, 2 }));
        const QVariantList examFields = object->property("examFields").toList();
        QCOMPARE(examFields.at(0), QVariant(u"e-mock"_s));
        // getTime() gives milliseconds since the epoch as a JavaScript number, so it is converted
        // to an integer before the comparison.
        QCOMPARE(examFields.at(3).toLongLong(), utc("2026-10-01T08:00:00.000Z").toMSecsSinceEpoch());
        QCOMPARE(examFields.at(4).toDateTime(), utc("2026-10-01T12:30:00.250Z"));
        QVERIFY(!examFields.at(5).toDateTime().isValid());
        // Entries 6 to 8: the allotted time is 0 because no variants were set in the lookups, the
        // first exam has a take, and the second has none.
        QCOMPARE(examFields.mid(6), QVariantList({ 0, true, true }));

        // The message must be announced before the call that causes it. The dot in "doesn.t"
        // stands for the apostrophe, and the test also fails if the warning never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"List doesn.t define an Append function"_s));
        QMetaObject::invokeMethod(object.get(), "tryToAppend");
        // The push from QML has left the list alone: QML can read these lists but not extend them.
        QCOMPARE(selection.tests().size(), 2);

        // Tries to create each type from QML and expects the refusal with the type's own name in
        // it. A new model type that must not be created in QML belongs in this list.
        for (const char *type : { "Ability", "Exam", "ExamTake", "Selection", "Test", "TestParameter" }) {
            QVERIFY(TestSupport::refusesToCreate(engine, QByteArray("import QtQml\nimport Models\n") + type + " {}\n",
                u"Models::%1 cannot be created in QML"_s.arg(QLatin1String(type))));
        }
    }
};

// Runs the tests with a QCoreApplication and no GUI. The moc file is included after it because a
// Q_OBJECT class defined in a .cpp file needs its generated code in the same translation unit.
QTEST_GUILESS_MAIN(SelectionTest)
#include "selection_test.moc"
