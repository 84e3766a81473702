#include "models/test_variant.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "models/test_variant_parameter.h"

namespace {

// Definitions of the test "t1": parameter ids and their names.
QString definitionName(const QString &testId, const QString &testParameterId)
{
    if (testId != QLatin1String("t1"))
        return {};
    if (testParameterId == QLatin1String("p-rows"))
        return QStringLiteral("rows");
    if (testParameterId == QLatin1String("p-flag"))
        return QStringLiteral("flag");
    if (testParameterId == QLatin1String("p-rows-again"))
        return QStringLiteral("rows");
    return {};
}

QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

QJsonObject withValue(const char *valueJson)
{
    return parse(QByteArray(R"({"id": "v1", "test_id": "t1", "test_variant_parameters": [
        {"test_parameter_id": "p-rows", "value": )"
        + QByteArray(valueJson) + "}]}")
                     .constData());
}

} // namespace

class TestVariantTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void readsFieldsAndParametersInOrder()
    {
        const Models::TestVariant variant(nullptr, parse(R"({
            "id": "v1", "test_id": "t1", "questions_maximum": -1, "names": {"en": "Short", "fr": "Court"},
            "test_variant_parameters": [
                {"test_parameter_id": "p-rows", "value": "12"},
                {"test_parameter_id": "unknown", "value": 3},
                {"test_parameter_id": "p-rows-again", "value": "99"},
                {"test_parameter_id": "p-flag", "value": true}]})"),
            &definitionName);
        QCOMPARE(variant.id(), QStringLiteral("v1"));
        QCOMPARE(variant.testId(), QStringLiteral("t1"));
        QCOMPARE(variant.questionsMaximum(), quint32(4294967295U));
        QCOMPARE(variant.names().value(QStringLiteral("fr")), QStringLiteral("Court"));
        QCOMPARE(variant.parameters().size(), 4);
        QCOMPARE(variant.parameters().at(1)->testParameterId(), QStringLiteral("unknown"));
        QCOMPARE(variant.parameters().at(1)->parent(), &variant);
        // The first parameter with the name wins.
        QCOMPARE(variant.parameterValue(QLatin1String("rows")), QVariant(QStringLiteral("12")));
        QCOMPARE(variant.boolParameter(QLatin1String("flag")), true);
    }

    void missingKeysReadAsDefaults()
    {
        const Models::TestVariant variant(nullptr, parse(R"({"id": 5, "questions_maximum": 2.5})"), &definitionName);
        QVERIFY(variant.id().isEmpty());
        QVERIFY(variant.testId().isEmpty());
        QCOMPARE(variant.questionsMaximum(), quint32(0));
        QVERIFY(variant.parameters().isEmpty());
    }

    void parameterValuesKeepTheirJsonType_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("text") << QByteArray(R"("4;9")") << QVariant(QStringLiteral("4;9"));
        QTest::newRow("integer") << QByteArray("5") << QVariant(qint64(5));
        QTest::newRow("integral double") << QByteArray("5.0") << QVariant(qint64(5));
        QTest::newRow("big integer") << QByteArray("9007199254740993") << QVariant(qint64(9007199254740993LL));
        QTest::newRow("lowest integer") << QByteArray("-9223372036854775808")
                                        << QVariant(std::numeric_limits<qint64>::min());
        QTest::newRow("fraction") << QByteArray("2.5") << QVariant(2.5);
        QTest::newRow("boolean") << QByteArray("false") << QVariant(false);
        QTest::newRow("list") << QByteArray("[1, \"a\"]") << QVariant(QVariantList { qint64(1), QStringLiteral("a") });
        QTest::newRow("null") << QByteArray("null") << QVariant();
    }

    void parameterValuesKeepTheirJsonType()
    {
        QFETCH(QByteArray, json);
        QFETCH(QVariant, expected);
        const Models::TestVariant variant(nullptr, withValue(json.constData()), &definitionName);
        const QVariant value = variant.parameterValue(QLatin1String("rows"));
        QCOMPARE(value.metaType(), expected.metaType());
        QCOMPARE(value, expected);
    }

    void typedReadersUseTheStandardConversion_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<quint32>("integer");
        QTest::addColumn<bool>("flag");
        QTest::newRow("text 12") << QByteArray(R"("12")") << quint32(12) << true;
        QTest::newRow("text -3") << QByteArray(R"("-3")") << quint32(0) << true;
        QTest::newRow("text False") << QByteArray(R"("False")") << quint32(0) << false;
        QTest::newRow("text no") << QByteArray(R"("no")") << quint32(0) << true;
        QTest::newRow("text 0") << QByteArray(R"("0")") << quint32(0) << false;
        QTest::newRow("empty text") << QByteArray(R"("")") << quint32(0) << false;
        QTest::newRow("number") << QByteArray("7") << quint32(7) << true;
        QTest::newRow("boolean") << QByteArray("true") << quint32(1) << true;
    }

    void typedReadersUseTheStandardConversion()
    {
        QFETCH(QByteArray, json);
        QFETCH(quint32, integer);
        QFETCH(bool, flag);
        const Models::TestVariant variant(nullptr, withValue(json.constData()), &definitionName);
        QCOMPARE(variant.intParameter(QLatin1String("rows")), integer);
        QCOMPARE(variant.boolParameter(QLatin1String("rows")), flag);
    }

    void missingParameterWarnsOnceAndReadsEmpty()
    {
        const Models::TestVariant variant(nullptr, parse(R"({"id": "v1", "test_id": "t1", "names": {"en": "A"},
            "test_variant_parameters": [{"test_parameter_id": "unknown", "value": "1"}]})"),
            &definitionName);
        const QString expected = QStringLiteral(R"(The parameter "columns" was not found for the )"
                                                R"(Models::TestVariant(0x%1, id = "v1", name = QMap(("en", "A"))))")
                                     .arg(quintptr(&variant), 0, 16);
        QTest::ignoreMessage(QtWarningMsg, qUtf8Printable(expected));
        QVERIFY(!variant.parameterValue(QLatin1String("columns")).isValid());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The parameter \"columns\"")));
        QCOMPARE(variant.intParameter(QLatin1String("columns")), quint32(0));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The parameter \"columns\"")));
        QCOMPARE(variant.boolParameter(QLatin1String("columns")), false);
    }

    void withoutDefinitionsNoParameterIsFound()
    {
        const Models::TestVariant variant(nullptr, withValue("1"), {});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The parameter \"rows\"")));
        QVERIFY(!variant.parameterValue(QLatin1String("rows")).isValid());
    }

    void nullVariantPrintsAsNullptr()
    {
        QString text;
        QDebug(&text) << static_cast<const Models::TestVariant *>(nullptr);
        QCOMPARE(text, QStringLiteral("nullptr "));
    }
};

QTEST_GUILESS_MAIN(TestVariantTest)
#include "test_variant_test.moc"
