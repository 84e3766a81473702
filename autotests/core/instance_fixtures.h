#pragma once

#include <memory>
#include <vector>

#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUuid>

#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/lookups.h"
#include "core/questions/statements_answers_question.h"
#include "core/questions/timed_question.h"
#include "core/statements/textual_statement.h"
#include "core/tests/random_source.h"
#include "core/tests/test.h"
#include "models/test_variant.h"

// Stand-ins shared by the tests of the running instances.
namespace Fixtures {

// The catalogue and the bank of a test, installed for the fixture's lifetime.
class FakeLookups final : public Core::Lookups
{
public:
    FakeLookups() { install(this); }
    ~FakeLookups() override { install(nullptr); }
    Q_DISABLE_COPY_MOVE(FakeLookups)

    void addTest(const QString &testId, const QUuid &uuid) { m_tests.insert(testId, uuid); }
    void addKind(Core::Tests::Test *kind) { m_kinds.insert(kind->uuid(), kind); }

    QUuid findTestUuid(const QString &testId) const override { return m_tests.value(testId); }
    Core::Tests::Test *findTestKind(const QUuid &uuid) const override { return m_kinds.value(uuid); }

private:
    QMap<QString, QUuid> m_tests;
    QMap<QUuid, Core::Tests::Test *> m_kinds;
};

// Sums of two digits, a single choice between the sum and a wrong value. A question completes when
// it is left and lets the user go on; with a question time it comes in a timed question.
class SumKind final : public Core::Tests::Test
{
public:
    explicit SumKind(QUuid uuid)
        : m_uuid(uuid)
    { }

    QUuid uuid() const override { return m_uuid; }
    int canGenerateAhead() const override { return generateAhead; }

    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override
    {
        variants.push_back(variant);
        previousCounts.push_back(previousQuestions.size());
        ++calls;
        if (failingDraws < 0 || (failingDraws > 0 && calls % (failingDraws + 1) != 0))
            return nullptr;
        const int a = random.uniformInt(1, 9);
        const int b = random.uniformInt(1, 9);
        auto *question = new Core::Questions::StatementsAnswersQuestion(
            new Core::Statements::TextualStatement(
                QStringLiteral("%1 + %2").arg(a).arg(b), Core::Statements::TextualStatement::Big),
            new Core::Answers::CompositeAnswer(Core::Answers::CompositeAnswer::wrapInCheckableAnswers,
                { new Core::Answers::TextualAnswer(QString::number(a + b), true),
                    new Core::Answers::TextualAnswer(QString::number(a + b + 1), false) },
                Core::Answers::CompositeAnswer::SingleChoice, 0.0));
        question->setCompleteOnLeave(1);
        Core::Questions::Question *made = question;
        if (questionTime > 0)
            made = new Core::Questions::TimedQuestion(question, questionTime);
        made->allowGoingToNext();
        return made;
    }

    int generateAhead = -1;
    // 0: every draw gives a question; n > 0: n empty draws before each question; negative: none ever.
    int failingDraws = 0;
    qint64 questionTime = 0;
    int calls = 0;
    std::vector<const Models::TestVariant *> variants;
    std::vector<std::size_t> previousCounts;

private:
    const QUuid m_uuid;
};

// Variants read from JSON, owned by the store.
class VariantStore final
{
public:
    Models::TestVariant *add(const QString &testId, qint64 questionsMaximum, qint64 allottedTimeMs,
        const QString &name = QStringLiteral("Default variant"))
    {
        const QJsonObject json { { QStringLiteral("id"), QStringLiteral("variant-%1").arg(m_owner.children().size()) },
            { QStringLiteral("test_id"), testId }, { QStringLiteral("questions_maximum"), questionsMaximum },
            { QStringLiteral("allotted_time_ms"), allottedTimeMs },
            { QStringLiteral("names"), QJsonObject { { QStringLiteral("en"), name } } } };
        return new Models::TestVariant(&m_owner, json);
    }

private:
    QObject m_owner;
};

} // namespace Fixtures
