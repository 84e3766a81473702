#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QJsonArray>
#include <QList>
#include <QString>

#include "models/lookups.h"

namespace Models {
class Selection;
}

namespace TestSupport {

// The services as the models see them, installed from construction to destruction in place of those installed before;
// only these are taken back, as the application takes back its own. Each answer is the test's to give, in memory (a
// catalogue read from JSON, a user, a list of variants) or through a source such as a running service; until then the
// catalogue is empty, no duration is derived, nobody is signed in and no variant is held.
class FakeModelLookups final : public Models::Lookups
{
    Q_DISABLE_COPY_MOVE(FakeModelLookups)

public:
    using TestSource = std::function<Models::Test *(const QString &testId)>;
    using DurationRule = std::function<std::optional<qint64>(const Models::Test &, const Models::TestVariant &)>;
    using UserSource = std::function<Models::User *()>;
    using VariantSource = std::function<QList<Models::TestVariant *>()>;

    // With the catalogue read from the selections' JSON, as setCatalogue reads it.
    explicit FakeModelLookups(const QJsonArray &catalogue = {});
    ~FakeModelLookups() override;

    // Replaces the catalogue with the selections read from JSON, deleting the former ones as the catalogue
    // service does.
    void setCatalogue(const QJsonArray &selections);
    std::size_t selectionCount() const;
    Models::Selection *selection(std::size_t index) const;
    // The catalogue is looked up through source instead.
    void setTestSource(TestSource source);

    void setDurationRule(DurationRule rule);

    // Not owned: a user deleted meanwhile is nobody signed in.
    void setSignedInUser(Models::User *user);
    void setUserSource(UserSource source);

    // Emits testVariantsFetched, as the variant service does after a fetch.
    void setTestVariants(const QList<Models::TestVariant *> &variants);
    // The variants are those of source from now on; the source's owner says when they change.
    void setVariantSource(VariantSource source);

    Models::Test *findTestById(const QString &testId) const override;
    std::optional<qint64> derivedDuration(const Models::Test &test, const Models::TestVariant &variant) const override;
    Models::User *signedInUser() const override;
    QList<Models::TestVariant *> testVariants() const override;

private:
    std::vector<std::unique_ptr<Models::Selection>> m_selections;
    TestSource m_tests;
    DurationRule m_durationRule;
    UserSource m_user;
    VariantSource m_variants;
};

} // namespace TestSupport
