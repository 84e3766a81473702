#include "support/kind_runner.h"

#include <algorithm>
#include <set>

#include <QJsonArray>
#include <QJsonValue>
#include <QMap>
#include <QMutex>
#include <QStringList>
#include <QThread>

#include "core/questions/question.h"
#include "core/tests/test.h"
#include "models/test_variant.h"
#include "models/test_variant_parameter.h"
#include "support/fake_engine_lookups.h"
#include "support/fake_model_lookups.h"

using namespace Qt::StringLiterals;

namespace TestSupport {

namespace {

// Installed while at least one runner lives, in place of the lookups installed before the first. Its
// catalogue has one test per test id of the live runners' variants: the runner's definition, or one
// with a definition of each of their parameter ids, named after the id, so that runners of different
// parameters can live side by side.
class RunnerLookups final
{
    Q_DISABLE_COPY_MOVE(RunnerLookups)

public:
    static void enter(const KindRunner *runner)
    {
        if (!s_instance)
            s_instance = new RunnerLookups;
        s_instance->m_runners.push_back(runner);
        s_instance->rebuild();
    }

    static void leave(const KindRunner *runner)
    {
        std::erase(s_instance->m_runners, runner);
        if (!s_instance->m_runners.empty()) {
            s_instance->rebuild();
            return;
        }
        Models::Lookups *const previousModelLookups = s_instance->m_previousModelLookups;
        Core::Lookups *const previousEngineLookups = s_instance->m_previousEngineLookups;
        delete s_instance;
        s_instance = nullptr;
        Models::Lookups::install(previousModelLookups);
        Core::Lookups::install(previousEngineLookups);
    }

private:
    RunnerLookups()
        : m_previousModelLookups(Models::Lookups::installed())
        , m_previousEngineLookups(Core::Lookups::installed())
    {
        m_models.setDurationRule(
            [this](const Models::Test &, const Models::TestVariant &variant) -> std::optional<qint64> {
                for (const KindRunner *runner : m_runners) {
                    if (runner->variant() == &variant)
                        return runner->kind().derivedDuration(&variant);
                }
                return std::nullopt;
            });
    }

    void rebuild()
    {
        QMap<QString, QStringList> parameterIds;
        QMap<QString, QJsonObject> definitions;
        m_engine.clear();
        for (const KindRunner *runner : m_runners) {
            m_engine.addKind(&runner->kind(), runner->variant()->testId());
            if (!runner->testDefinition().isEmpty()) {
                definitions.insert(runner->variant()->testId(), runner->testDefinition());
                continue;
            }
            QStringList &ids = parameterIds[runner->variant()->testId()];
            for (const Models::TestVariantParameter *parameter : runner->variant()->parameters()) {
                if (!ids.contains(parameter->testParameterId()))
                    ids.append(parameter->testParameterId());
            }
        }
        QJsonArray tests;
        for (const QJsonObject &definition : std::as_const(definitions))
            tests.append(definition);
        for (auto it = parameterIds.begin(); it != parameterIds.end(); ++it) {
            if (definitions.contains(it.key()))
                continue;
            QJsonArray parameters;
            for (const QString &id : std::as_const(it.value()))
                parameters.append(QJsonObject { { u"id"_s, id }, { u"name"_s, id } });
            tests.append(QJsonObject { { u"id"_s, it.key() }, { u"parameters"_s, parameters } });
        }
        // The variants look their definitions up at each use: nothing keeps the old catalogue's.
        m_models.setCatalogue(QJsonArray { QJsonObject { { u"tests"_s, tests } } });
    }

    static inline RunnerLookups *s_instance = nullptr;
    Models::Lookups *const m_previousModelLookups;
    Core::Lookups *const m_previousEngineLookups;
    FakeModelLookups m_models;
    FakeEngineLookups m_engine;
    std::vector<const KindRunner *> m_runners;
};

// While it lives, passes each distinct message of its thread once: a kind that is exhausted says so at
// every draw, and the runner draws up to maximumFailedDraws times, as the engine does. Messages of
// other threads pass unchanged. Installed and removed under the lock that every message takes, so a
// thread that logs meanwhile never meets a handler half set up or gone.
class RepeatFilter final
{
    Q_DISABLE_COPY_MOVE(RepeatFilter)

public:
    RepeatFilter()
    {
        const QMutexLocker locker(&s_mutex);
        s_active = this;
        s_previous = qInstallMessageHandler(&filter);
    }

    ~RepeatFilter()
    {
        const QMutexLocker locker(&s_mutex);
        qInstallMessageHandler(s_previous);
        s_active = nullptr;
    }

private:
    // A thread that entered before the filter went finds it gone and passes its message on.
    static void filter(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        const QMutexLocker locker(&s_mutex);
        if (s_active && QThread::currentThread() == s_active->m_thread && !s_active->m_seen.insert(message).second)
            return;
        s_previous(type, context, message);
    }

    static inline QMutex s_mutex;
    static inline RepeatFilter *s_active = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
    QThread *const m_thread = QThread::currentThread();
    std::set<QString> m_seen;
};

} // namespace

KindRunner::KindRunner(Core::Tests::Test &kind, quint64 seed, QJsonObject variantJson, QJsonObject testDefinition)
    : m_kind(kind)
    , m_random(seed)
    , m_testDefinition(std::move(testDefinition))
    , m_owner(std::make_unique<QObject>())
{
    if (!variantJson.contains(QLatin1String("test_id")))
        variantJson.insert(u"test_id"_s, kind.uuid().toString(QUuid::WithoutBraces));
    m_variant = new Models::TestVariant(m_owner.get(), variantJson);
    RunnerLookups::enter(this);
}

KindRunner::KindRunner(Core::Tests::Test &kind, quint64 seed, const QVariantMap &parameters, quint32 questionsMaximum)
    : KindRunner(kind, seed, variantJson(parameters, questionsMaximum))
{ }

QJsonObject KindRunner::variantJson(
    const QVariantMap &parameters, quint32 questionsMaximum, std::optional<qint64> allottedTimeMs)
{
    QJsonArray values;
    for (auto it = parameters.begin(); it != parameters.end(); ++it)
        values.append(
            QJsonObject { { u"test_parameter_id"_s, it.key() }, { u"value"_s, QJsonValue::fromVariant(it.value()) } });
    QJsonObject json { { u"questions_maximum"_s, static_cast<qint64>(questionsMaximum) },
        { u"test_variant_parameters"_s, values } };
    if (allottedTimeMs)
        json.insert(u"allotted_time_ms"_s, *allottedTimeMs);
    return json;
}

KindRunner::~KindRunner()
{
    // Questions may refer to the variant: they go first.
    for (Core::Questions::Question *question : m_questions)
        delete question;
    RunnerLookups::leave(this);
}

Core::Tests::Test &KindRunner::kind() const
{
    return m_kind;
}

const QJsonObject &KindRunner::testDefinition() const
{
    return m_testDefinition;
}

Models::TestVariant *KindRunner::variant() const
{
    return m_variant;
}

Core::Tests::RandomSource &KindRunner::random()
{
    return m_random;
}

Core::Questions::Question *KindRunner::next()
{
    const RepeatFilter once;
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
