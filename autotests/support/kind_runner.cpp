#include "support/kind_runner.h"

#include <QJsonArray>
#include <QJsonValue>

#include "core/questions/question.h"
#include "core/tests/test.h"
#include "models/test_variant.h"

namespace TestSupport {

namespace {

QJsonObject variantJsonOf(const QVariantMap &parameters, quint32 questionsMaximum)
{
    QJsonArray values;
    for (auto it = parameters.begin(); it != parameters.end(); ++it)
        values.append(QJsonObject { { QStringLiteral("test_parameter_id"), it.key() },
            { QStringLiteral("value"), QJsonValue::fromVariant(it.value()) } });
    return QJsonObject { { QStringLiteral("questions_maximum"), static_cast<qint64>(questionsMaximum) },
        { QStringLiteral("test_variant_parameters"), values } };
}

} // namespace

KindRunner::KindRunner(Core::Tests::Test &kind, quint64 seed, QJsonObject variantJson)
    : m_kind(kind)
    , m_random(seed)
    , m_owner(std::make_unique<QObject>())
{
    if (!variantJson.contains(QLatin1String("test_id")))
        variantJson.insert(QStringLiteral("test_id"), kind.uuid().toString(QUuid::WithoutBraces));
    m_variant = new Models::TestVariant(
        m_owner.get(), variantJson, [](const QString &, const QString &testParameterId) { return testParameterId; });
}

KindRunner::KindRunner(Core::Tests::Test &kind, quint64 seed, const QVariantMap &parameters, quint32 questionsMaximum)
    : KindRunner(kind, seed, variantJsonOf(parameters, questionsMaximum))
{ }

KindRunner::~KindRunner()
{
    // Questions may refer to the variant: they go first.
    for (Core::Questions::Question *question : m_questions)
        delete question;
}

Core::Tests::Test &KindRunner::kind() const
{
    return m_kind;
}

const Models::TestVariant *KindRunner::variant() const
{
    return m_variant;
}

Core::Tests::RandomSource &KindRunner::random()
{
    return m_random;
}

Core::Questions::Question *KindRunner::next()
{
    for (int draw = 0; draw < maximumFailedDraws; ++draw) {
        if (auto *question = m_kind.generate(m_variant, m_random, m_questions)) {
            m_questions.push_back(question);
            return question;
        }
    }
    return nullptr;
}

std::vector<Core::Questions::Question *> KindRunner::next(std::size_t count)
{
    std::vector<Core::Questions::Question *> questions;
    while (questions.size() < count) {
        auto *question = next();
        if (!question)
            break;
        questions.push_back(question);
    }
    return questions;
}

const std::vector<Core::Questions::Question *> &KindRunner::questions() const
{
    return m_questions;
}

} // namespace TestSupport
