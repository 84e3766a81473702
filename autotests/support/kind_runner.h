#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include <QJsonObject>
#include <QObject>
#include <QVariantMap>

#include "core/tests/random_source.h"

namespace Core::Questions {
class Question;
}
namespace Core::Tests {
class Test;
}
namespace Models {
class TestVariant;
}

namespace TestSupport {

// Runs a test kind without instance or scene: a fixed seed, a variant read from JSON, and question
// after question generated with the questions made so far, as an instance asks for them. The variant's
// test is the definition given, as the server sends it; without one, each parameter's
// "test_parameter_id" in the variant JSON is the parameter's name, and "test_id" defaults to the kind's
// UUID. While runners live, the lookups of the models and of the engine are theirs: a catalogue with a
// test per test id (the definition given, or one whose parameters are named after their ids), the
// durations that the runners' kinds derive, and the runners' kinds by UUID, so that a Core::Instance of
// a runner's variant runs the runner's kind. The runner owns the questions.
class KindRunner final
{
    Q_DISABLE_COPY_MOVE(KindRunner)

public:
    // Consecutive null questions after which the kind counts as exhausted.
    static constexpr int maximumFailedDraws = 100;

    KindRunner(Core::Tests::Test &kind, quint64 seed, QJsonObject variantJson, QJsonObject testDefinition = {});
    // Parameters by name, with their values as JSON would carry them ("5" or 5).
    KindRunner(Core::Tests::Test &kind, quint64 seed, const QVariantMap &parameters, quint32 questionsMaximum = 0);
    ~KindRunner();

    // The variant JSON of those parameters by name, as the second constructor reads them.
    static QJsonObject variantJson(
        const QVariantMap &parameters, quint32 questionsMaximum, std::optional<qint64> allottedTimeMs = {});

    Core::Tests::Test &kind() const;
    const QJsonObject &testDefinition() const;
    Models::TestVariant *variant() const;
    Core::Tests::RandomSource &random();

    // The next question, asked again while the kind returns null, up to maximumFailedDraws times; null
    // once the kind is exhausted. What the kind logs several times over the draws is passed on once:
    // a warning of exhaustion is one warning.
    Core::Questions::Question *next();
    // Up to count more questions; fewer when the kind is exhausted.
    std::vector<Core::Questions::Question *> next(std::size_t count);
    // Every question generated so far, in order: what the kind receives as its previous questions.
    const std::vector<Core::Questions::Question *> &questions() const;

private:
    Core::Tests::Test &m_kind;
    Core::Tests::RandomSource m_random;
    const QJsonObject m_testDefinition;
    std::unique_ptr<QObject> m_owner;
    Models::TestVariant *m_variant;
    std::vector<Core::Questions::Question *> m_questions;
};

} // namespace TestSupport
