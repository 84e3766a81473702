/*
 * Checks how a test variant turns stored parameter values into C++ types and how its list codec
 * reads and writes text such as "[1; 2]". One large table drives most of it: each row names a
 * reader, gives its input as JSON and lists the result and the warnings expected. The function
 * read() maps the reader's name to the actual call. A variant stores only parameter ids, so
 * finding one by name needs the catalogue in FakeModelLookups, which is rebuilt before each row
 * and dropped after it.
 */
#include "models/test_variant.h"

#include <memory>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include "support/fake_model_lookups.h"
#include "support/json_text.h"
#include "support/model_catalogue.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Models::TestVariant;
using TestSupport::FakeModelLookups;
using TestSupport::jsonValue;

namespace {

// A variant of the calculation test whose parameter "count" holds the value.
QJsonObject variantWithCount(const QByteArray &valueFragment)
{
    // The variant refers to its parameter by the id "p-count". The name "count" comes from the
    // calculation test's definition in the catalogue, so both the test id and the parameter id
    // have to match it.
    return QJsonObject { { u"id"_s, u"v1"_s }, { u"test_id"_s, TestSupport::ModelCatalogue::calculationTestId() },
        { u"test_variant_parameters"_s,
            QJsonArray { QJsonObject {
                { u"test_parameter_id"_s, u"p-count"_s }, { u"value"_s, jsonValue(valueFragment) } } } } };
}

// Turns a pair of any element type into a list, so that string, unsigned and signed pairs fit the
// one QVariant column of the table.
QVariant pair(const auto &value)
{
    return QVariantList { value.first, value.second };
}

QVariant lists(const QList<QStringList> &value)
{
    QVariantList result;
    // Each inner list is added as a single item, which keeps the nesting: two lists give two
    // items, not all their texts in a row.
    for (const QStringList &list : value)
        result.append(list);
    return result;
}

// Runs one reader: a parameter reader on the parameter "count" (or on "absent", which the variant
// lacks), a codec method on the input's JSON value.
QVariant read(const TestVariant &variant, const QString &reader, const QByteArray &input)
{
    // Null input selects the name "absent", which has no definition, so the lookup fails whatever
    // the variant holds.
    const QLatin1String name(input.isNull() ? "absent" : "count");
    const QJsonValue value = jsonValue(input);
    if (reader == QLatin1String("parameterValue"))
        return variant.parameterValue(name);
    if (reader == QLatin1String("boolParameter"))
        return variant.boolParameter(name);
    if (reader == QLatin1String("intParameter"))
        return variant.intParameter(name);
    if (reader == QLatin1String("longParameter"))
        return variant.longParameter(name);
    if (reader == QLatin1String("parameterStringPair"))
        return pair(variant.parameterStringPair(name));
    if (reader == QLatin1String("parameterUIntPair"))
        return pair(variant.parameterUIntPair(name));
    if (reader == QLatin1String("parameterIntPair"))
        return pair(variant.parameterIntPair(name));
    // From here on the methods are static and work on the input itself; the variant is not used.
    if (reader == QLatin1String("splitStringIntoList"))
        return TestVariant::splitStringIntoList(value.toString());
    if (reader == QLatin1String("splitStringIntoLists"))
        return lists(TestVariant::splitStringIntoLists(value.toString()));
    if (reader == QLatin1String("splitStringIntoListOfInt"))
        return TestVariant::splitStringIntoListOfInt(value.toString());
    if (reader == QLatin1String("splitStringIntoListOfIntsList"))
        return TestVariant::splitStringIntoListOfIntsList(value.toString());
    if (reader == QLatin1String("joinListOfIntIntoString"))
        return TestVariant::joinListOfIntIntoString(value.toArray().toVariantList());
    if (reader == QLatin1String("joinListOfIntsListIntoString"))
        return TestVariant::joinListOfIntsListIntoString(value.toArray().toVariantList());
    // A mistyped reader name in a row stops the whole run here instead of passing as an empty
    // result.
    qFatal("unknown reader in the test");
}

// The patterns fix the wording only as far as the rows need it. This one stops after the opening
// bracket, so what the message prints about the variant is free to change.
const QString notFound = uR"(^The parameter "absent" was not found for the Models::TestVariant\()"_s;
const QString notAPair = u"^The parameter \"count\" is not a pair: "_s;
const QString notConverted = uR"(^The parameter "count" of the Models::TestVariant\(.*\) is not )"_s;
// Matches both forms of the message, "list ... has" for a single list and "lists ... have" for a
// list of lists.
const QString listItems = u"^The lists? \".*\" ha(s|ve) items that are not 32-bit integers$"_s;

} // namespace

class TestVariantReadersTest final : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each row, so no row sees lookups that an earlier one has changed or removed.
    void init()
    {
        TestSupport::failOnUnexpectedWarnings();
        m_lookups = std::make_unique<FakeModelLookups>(TestSupport::ModelCatalogue::selections());
    }

    void cleanup() { m_lookups.reset(); }

    // Input: the JSON of the parameter's value, or of the codec's argument; a null input reads a
    // parameter that the variant lacks. Warnings: one pattern per expected warning.
    void readsAndWrites_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QStringList>("warnings");
        // The warnings default to none, so a row without a last argument also states that its
        // input is read silently.
        const auto row = [](const char *name, const char *reader, const char *input, const QVariant &expected,
                             const QStringList &warnings = {}) {
            QTest::newRow(name) << QString::fromLatin1(reader) << (input ? QByteArray(input) : QByteArray()) << expected
                                << warnings;
        };
        const auto texts = [](std::initializer_list<const char *> items) {
            QStringList list;
            for (const char *item : items)
                list.append(QString::fromLatin1(item));
            return list;
        };

        row("missing value", "parameterValue", nullptr, QVariant(), { notFound });
        row("missing unsigned", "intParameter", nullptr, 0U, { notFound });
        row("missing long", "longParameter", nullptr, qint64(0), { notFound });
        row("missing bool", "boolParameter", nullptr, false, { notFound });
        // A missing parameter still gives a usable pair of two empty texts, along with the
        // warning.
        row("missing pair", "parameterStringPair", nullptr, QVariantList { QString(), QString() }, { notFound });
        row("missing unsigned pair", "parameterUIntPair", nullptr, QVariantList { 0U, 0U }, { notFound });
        row("value", "parameterValue", "\"12\"", u"12"_s);

        row("unsigned of 12", "intParameter", "\"12\"", 12U);
        row("long of 12", "longParameter", "\"12\"", qint64(12));
        // A negative value gives 0 and a warning for the unsigned reader, while the same text is
        // valid for the signed 64-bit reader in the next row.
        row("unsigned of -3", "intParameter", "\"-3\"", 0U, { notConverted });
        row("long of -3", "longParameter", "\"-3\"", qint64(-3));
        row("unsigned of 12 with blanks", "intParameter", "\" 12 \"", 12U);
        row("unsigned of a number", "intParameter", "7", 7U);
        row("unsigned of the largest", "intParameter", "4294967295", 4294967295U);
        // The standard conversion would wrap these into huge counts.
        row("unsigned of a negative number", "intParameter", "-1", 0U, { notConverted });
        // 4294967295 in the row above is the largest unsigned 32-bit value; one more gives 0 with
        // a warning rather than being clamped or wrapped.
        row("unsigned past 32 bits", "intParameter", "4294967296", 0U, { notConverted });
        row("unsigned of a huge double", "intParameter", "1e300", 0U, { notConverted });
        // Fractions are rounded, not cut: 2.5 gives 3, and without a warning.
        row("unsigned of a fraction", "intParameter", "2.5", 3U);
        row("unsigned of a boolean", "intParameter", "true", 1U);
        row("unsigned of text", "intParameter", "\"many\"", 0U, { notConverted });
        row("unsigned of a list", "intParameter", "[1]", 0U, { notConverted });
        row("unsigned of null", "intParameter", "null", 0U, { notConverted });
        row("long of the largest", "longParameter", "9223372036854775807", qint64(9223372036854775807LL));
        // 1e19 is above the largest signed 64-bit value, about 9.22e18, so it is refused like the
        // longer text in the next row.
        row("long past 64 bits", "longParameter", "1e19", qint64(0), { notConverted });
        row("long of text past 64 bits", "longParameter", "\"99999999999999999999\"", qint64(0), { notConverted });

        row("bool of False", "boolParameter", "\"False\"", false);
        // Only the text "false" in any letter case, "0" and the empty text read as false. Any
        // other text is true, even "no".
        row("bool of no", "boolParameter", "\"no\"", true);
        row("bool of 0 text", "boolParameter", "\"0\"", false);
        row("bool of empty text", "boolParameter", "\"\"", false);
        row("bool of a number", "boolParameter", "2", true);
        row("bool of zero", "boolParameter", "0", false);
        row("bool of a boolean", "boolParameter", "false", false);
        // A map or null cannot be converted to a boolean. The result is false, as for a real
        // false, so only the warning tells them apart.
        row("bool of a map", "boolParameter", "{\"a\": true}", false, { notConverted });
        row("bool of null", "boolParameter", "null", false, { notConverted });

        row("pair 4;9", "parameterStringPair", "\"4;9\"", QVariantList { u"4"_s, u"9"_s });
        // A single value fills both halves, and the warning reports it. With three values the
        // first is used twice and the others are dropped.
        row("pair of one value", "parameterStringPair", "\"4\"", QVariantList { u"4"_s, u"4"_s }, { notAPair });
        // One semicolon is enough to make a pair, so the empty second half is accepted without a
        // warning.
        row("pair with a trailing semicolon", "parameterStringPair", "\"4;\"", QVariantList { u"4"_s, QString() });
        row("pair of three values", "parameterStringPair", "\"1;2;3\"", QVariantList { u"1"_s, u"1"_s }, { notAPair });
        row("pair of a number", "parameterStringPair", "5", QVariantList { u"5"_s, u"5"_s }, { notAPair });
        row("pair of a list", "parameterStringPair", "[4, 9]", QVariantList { QString(), QString() }, { notAPair });
        row("unsigned pair", "parameterUIntPair", "\"3;7\"", QVariantList { 3U, 7U });
        row("unsigned pair with blanks", "parameterUIntPair", "\" 3 ; 7 \"", QVariantList { 3U, 7U });
        // The halves are converted separately: 4 is kept although "x" becomes 0.
        row("unsigned pair 4;x", "parameterUIntPair", "\"4;x\"", QVariantList { 4U, 0U }, { notConverted });
        row("unsigned pair of one value", "parameterUIntPair", "\"4\"", QVariantList { 4U, 4U }, { notAPair });
        row("unsigned pair of the largest", "parameterUIntPair", "\"0;4294967295\"", QVariantList { 0U, 4294967295U });
        row("unsigned pair past 32 bits", "parameterUIntPair", "\"1;4294967296\"", QVariantList { 1U, 0U },
            { notConverted });
        row("unsigned pair of negatives", "parameterUIntPair", "\"-1;2\"", QVariantList { 0U, 2U }, { notConverted });
        // Two warnings: the list is not a pair, and the empty texts that result are not numbers.
        // The conversion is reported once, not once per half.
        row("unsigned pair of a list", "parameterUIntPair", "[4, 9]", QVariantList { 0U, 0U },
            { notAPair, notConverted });
        row("signed pair", "parameterIntPair", "\"-3;7\"", QVariantList { -3, 7 });
        // -2147483649 is one below the 32-bit range and becomes 0, while 2147483647, the upper
        // limit, is kept.
        row("signed pair past 32 bits", "parameterIntPair", "\"-2147483649;2147483647\"",
            QVariantList { 0, 2147483647 }, { notConverted });

        row("list", "splitStringIntoList", "\"[2;4;8]\"", texts({ "2", "4", "8" }));
        row("list with an empty item", "splitStringIntoList", "\"[2;4;;8]\"", texts({ "2", "4", "8" }));
        row("empty list", "splitStringIntoList", "\"[]\"", QStringList());
        row("list without brackets", "splitStringIntoList", "\"ab\"", QStringList());
        // The brackets are not treated alike: a missing opening bracket is tolerated, a missing
        // closing one gives an empty list.
        row("list without opening bracket", "splitStringIntoList", "\"2;4]\"", texts({ "2", "4" }));
        row("list without closing bracket", "splitStringIntoList", "\"[2;4\"", QStringList());
        row("list closed before it opens", "splitStringIntoList", "\"2]x[4\"", QStringList());
        // Blanks belong to the items in a text list. The integer readers accept them, as "[ -1; 2
        // ]" below shows.
        row("list items keep their blanks", "splitStringIntoList", "\"[2; 4]\"", texts({ "2", " 4" }));
        row("lists", "splitStringIntoLists", "\"[[1;2];[3;4]]\"", lists({ texts({ "1", "2" }), texts({ "3", "4" }) }));
        row("lists with blanks", "splitStringIntoLists", "\"[[1;2] ; [3]]\"",
            lists({ texts({ "1", "2" }), texts({ "3" }) }));
        // Taking the first and last bracket as the outer pair leaves "1;2];[3;4". As in the
        // single-list rows, the piece without an opening bracket is read and the one without a
        // closing bracket is empty.
        row("lists without outer brackets", "splitStringIntoLists", "\"[1;2];[3;4]\"",
            lists({ texts({ "1", "2" }), {} }));
        row("no lists", "splitStringIntoLists", "\"[]\"", lists({}));
        // What the joiner writes for no lists.
        row("blanks alone", "splitStringIntoLists", "\"[  ]\"", lists({}));

        // Items that do not fit stay in place as 0, so the positions of the others do not shift.
        // One warning covers both the overflowing number and the "x".
        row("integers", "splitStringIntoListOfInt", "\"[1;99999999999;x]\"", QVariantList { 1, 0, 0 }, { listItems });
        row("integers with blanks", "splitStringIntoListOfInt", "\"[ -1; 2 ]\"", QVariantList { -1, 2 });
        row("integer lists", "splitStringIntoListOfIntsList", "\"[[1;x]; [-2]]\"",
            QVariantList { QVariantList { 1, 0 }, QVariantList { -2 } }, { listItems });
        row("join", "joinListOfIntIntoString", "[1, 2, 3]", u"[1; 2; 3]"_s);
        row("join nothing", "joinListOfIntIntoString", "[]", u"[]"_s);
        // The outer brackets are padded with a blank on each side and the inner ones are not. With
        // no lists at all, only the two blanks remain: "[  ]".
        row("join lists", "joinListOfIntsListIntoString", "[[1, 2], [3]]", u"[ [1; 2]; [3] ]"_s);
        row("join an empty list", "joinListOfIntsListIntoString", "[[]]", u"[ [] ]"_s);
        row("join no lists", "joinListOfIntsListIntoString", "[]", u"[  ]"_s);
    }

    void readsAndWrites()
    {
        QFETCH(QString, reader);
        QFETCH(QByteArray, input);
        QFETCH(QVariant, expected);
        QFETCH(QStringList, warnings);
        // For a null input the variant still gets a "count" of 1, so the missing-parameter rows
        // run on a variant that does have parameters.
        const TestVariant variant(nullptr, variantWithCount(input.isNull() ? QByteArray("1") : input));
        // Announced before the read, since ignoreMessage applies to messages still to come. Each
        // call stands for one message, and the test fails if it does not arrive.
        for (const QString &warning : std::as_const(warnings))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        const QVariant result = read(variant, reader, input);
        // QVariant finds 12U and qint64 12 equal, so the type is compared on its own to catch a
        // reader that returns the wrong number type.
        QCOMPARE(result.metaType(), expected.metaType());
        QCOMPARE(result, expected);
    }

    // Checks the codec as a round trip instead of by fixed text. The rows include a negative
    // number, the largest 32-bit value, an empty inner list and no lists at all.
    void writtenListsReadBack_data()
    {
        QTest::addColumn<QVariantList>("lists");
        QTest::newRow("one list") << QVariantList { QVariantList { 1, -2, 2147483647 } };
        QTest::newRow("several lists") << QVariantList { QVariantList { 1, 2 }, QVariantList { 3 }, QVariantList {} };
        QTest::newRow("no lists") << QVariantList {};
    }

    void writtenListsReadBack()
    {
        QFETCH(QVariantList, lists);
        const QString text = TestVariant::joinListOfIntsListIntoString(lists);
        QCOMPARE(TestVariant::splitStringIntoListOfIntsList(text), lists);
        // When there are no lists, value(0) gives an invalid variant and so an empty list, which
        // makes the last row also check that "[]" reads back as empty.
        const QVariantList first = lists.value(0).toList();
        QCOMPARE(TestVariant::splitStringIntoListOfInt(TestVariant::joinListOfIntIntoString(first)), first);
    }

    // The first parameter has the id "count", equal to the name asked for, but no definition, so
    // it must be passed over. Of the two with the id "p-count" the first one wins, giving 2 and
    // not 3.
    void readersSkipParametersWithoutDefinition()
    {
        const TestVariant variant(nullptr,
            QJsonDocument::fromJson(R"({"test_id": "7a4e2c10-5d3b-4f8a-b1c9-0e6d2f8a3b01",
            "test_variant_parameters": [{"test_parameter_id": "count", "value": "1"},
                {"test_parameter_id": "p-count", "value": "2"}, {"test_parameter_id": "p-count", "value": "3"}]})")
                .object());
        // Not the one whose id is the name, and the first of two with the definition.
        QCOMPARE(variant.intParameter(QLatin1String("count")), 2U);
        // Names compare exactly.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^The parameter \"Count\" was not found"_s));
        // "Count" differs from the defined name only in letter case and is treated as missing: a
        // warning and 0.
        QCOMPARE(variant.intParameter(QLatin1String("Count")), 0U);
    }

    void withoutCatalogueNoParameterIsFound()
    {
        // Built while the lookups still exist, then read after they are gone. The definition is
        // therefore looked up at the time of the read and not remembered from construction.
        const TestVariant variant(nullptr, variantWithCount("1"));
        m_lookups.reset();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^The parameter \"count\" was not found"_s));
        // Without a definition the result is an invalid QVariant, although the variant itself
        // still holds the value 1.
        QVERIFY(!variant.parameterValue(QLatin1String("count")).isValid());
    }

private:
    // Held by pointer so that a test can end the lookups early, as
    // withoutCatalogueNoParameterIsFound does; resetting it again in cleanup() then does nothing.
    std::unique_ptr<FakeModelLookups> m_lookups;
};

// No test here needs a window or a GUI application, so the main function creates only a
// QCoreApplication.
QTEST_GUILESS_MAIN(TestVariantReadersTest)
#include "test_variant_readers_test.moc"
