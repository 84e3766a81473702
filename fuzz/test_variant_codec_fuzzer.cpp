// The codec of the variants' parameter values and its readers. The input is a parameter's value as a variant
// reply holds it: parsed as JSON when it is a JSON value, else taken as text. Every parameter reader of
// Models::TestVariant reads it, every list splitter reads the input's text, and the text maps' readers read
// it as a map of languages. What a joiner writes must read back as what it was written from.

#include <cstddef>
#include <cstdint>
#include <memory>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>

#include "fuzz/support/fuzz_environment.h"
#include "models/test_variant.h"
#include "models/text_map_functions.h"
#include "support/fake_model_lookups.h"

using namespace Qt::StringLiterals;
using Models::TestVariant;

namespace {

const QString TestId = u"7a4e2c10-5d3b-4f8a-b1c9-0e6d2f8a3b01"_s;
const QString ParameterId = u"p-value"_s;
constexpr QLatin1StringView ParameterName("value");

std::unique_ptr<TestSupport::FakeModelLookups> lookups;

// One test whose one parameter the variants give their value.
QJsonArray catalogue()
{
    const QJsonObject parameter { { "id"_L1, ParameterId }, { "name"_L1, ParameterName }, { "type"_L1, u"string"_s } };
    const QJsonObject test { { "id"_L1, TestId }, { "parameters"_L1, QJsonArray { parameter } } };
    return { QJsonObject { { "id"_L1, u"s"_s }, { "tests"_L1, QJsonArray { test } } } };
}

QJsonValue valueOf(const QByteArray &input)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson("[" + input + "]", &error);
    if (error.error == QJsonParseError::NoError && document.array().size() == 1)
        return document.array().at(0);
    return QString::fromUtf8(input);
}

void readParameter(const QJsonValue &value)
{
    const QJsonObject json { { "id"_L1, u"v"_s }, { "test_id"_L1, TestId },
        { "test_variant_parameters"_L1,
            QJsonArray { QJsonObject { { "test_parameter_id"_L1, ParameterId }, { "value"_L1, value } } } } };
    const TestVariant variant(nullptr, json);
    const QLatin1String name(ParameterName.data(), ParameterName.size());
    variant.parameterValue(name);
    variant.boolParameter(name);
    variant.intParameter(name);
    variant.longParameter(name);
    variant.parameterStringPair(name);
    variant.parameterUIntPair(name);
    variant.parameterIntPair(name);
    variant.toJson();
}

void readLists(const QString &text)
{
    TestVariant::splitStringIntoList(text);
    TestVariant::splitStringIntoLists(text);
    const QVariantList integers = TestVariant::splitStringIntoListOfInt(text);
    if (TestVariant::splitStringIntoListOfInt(TestVariant::joinListOfIntIntoString(integers)) != integers)
        qFatal("A list of integers does not read back as written");
    const QVariantList lists = TestVariant::splitStringIntoListOfIntsList(text);
    if (TestVariant::splitStringIntoListOfIntsList(TestVariant::joinListOfIntsListIntoString(lists)) != lists)
        qFatal("Lists of integers do not read back as written");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::setUpEnvironment();
    lookups = std::make_unique<TestSupport::FakeModelLookups>(catalogue());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QJsonValue value = valueOf(input);
    readParameter(value);
    readLists(QString::fromUtf8(input));
    Models::localizedText(Models::textsFromJson(value));
    Models::textsToJson(Models::textsFromJson(value));
    return 0;
}
