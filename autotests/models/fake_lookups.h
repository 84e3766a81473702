#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QPointer>
#include <QString>

#include "models/lookups.h"
#include "models/selection.h"
#include "models/test.h"
#include "models/test_variant.h"
#include "models/user.h"

// Stand-ins shared by the tests of the models.
namespace ModelFixtures {

inline const QString calculationTestId = QStringLiteral("7a4e2c10-5d3b-4f8a-b1c9-0e6d2f8a3b01");
inline const QString attentionTestId = QStringLiteral("7a4e2c10-5d3b-4f8a-b1c9-0e6d2f8a3b02");

// autotests/data/models/catalogue.json: two selections sharing the attention test.
inline QJsonArray catalogueJson()
{
    QFile file(QStringLiteral(TRIVOLA_TEST_DATA_DIR "/models/catalogue.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The catalogue fixture cannot be read");
    return QJsonDocument::fromJson(file.readAll()).array();
}

// The services as the models see them, installed for the fixture's lifetime: a catalogue, a rule
// that derives durations, a signed-in user and a list of variants, none of them owned but the
// catalogue.
class FakeLookups final : public Models::Lookups
{
public:
    using DurationRule = std::function<std::optional<qint64>(const Models::Test &, const Models::TestVariant &)>;

    FakeLookups() { install(this); }
    ~FakeLookups() override { install(nullptr); }

    // Replaces the catalogue, deleting the former one as the catalogue service does.
    void setCatalogue(const QJsonArray &selections)
    {
        m_selections.clear();
        for (const QJsonValue &selection : selections)
            m_selections.push_back(std::make_unique<Models::Selection>(selection.toObject()));
    }
    Models::Selection *selection(std::size_t index) const { return m_selections.at(index).get(); }

    void setDurationRule(DurationRule rule) { m_durationRule = std::move(rule); }
    void setSignedInUser(Models::User *user) { m_signedInUser = user; }

    // Emits testVariantsFetched, as the variant service does after a fetch.
    void setTestVariants(const QList<Models::TestVariant *> &variants)
    {
        m_testVariants = variants;
        emit testVariantsFetched();
    }

    Models::Test *findTestById(const QString &testId) const override
    {
        for (const auto &selection : m_selections) {
            for (Models::Test *test : selection->tests()) {
                if (test->id() == testId)
                    return test;
            }
        }
        return nullptr;
    }

    std::optional<qint64> derivedDuration(const Models::Test &test, const Models::TestVariant &variant) const override
    {
        return m_durationRule ? m_durationRule(test, variant) : std::nullopt;
    }

    Models::User *signedInUser() const override { return m_signedInUser; }
    QList<Models::TestVariant *> testVariants() const override { return m_testVariants; }

private:
    std::vector<std::unique_ptr<Models::Selection>> m_selections;
    DurationRule m_durationRule;
    QPointer<Models::User> m_signedInUser;
    QList<Models::TestVariant *> m_testVariants;
};

} // namespace ModelFixtures
