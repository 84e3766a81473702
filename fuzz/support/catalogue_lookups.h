#pragma once

#include <memory>
#include <vector>

#include <QJsonArray>
#include <QList>

#include "models/lookups.h"

namespace Models {
class Selection;
}

namespace Fuzz {

// The services as the models see them, installed for the object's lifetime: a catalogue read from JSON and
// owned, the variants given (not owned), a signed-in user given or none, and no duration derived.
class CatalogueLookups final : public Models::Lookups
{
public:
    explicit CatalogueLookups(const QJsonArray &selections);
    ~CatalogueLookups() override;
    Q_DISABLE_COPY_MOVE(CatalogueLookups)

    const std::vector<std::unique_ptr<Models::Selection>> &selections() const;
    void setTestVariants(const QList<Models::TestVariant *> &variants);
    void setSignedInUser(Models::User *user);

    Models::Test *findTestById(const QString &testId) const override;
    std::optional<qint64> derivedDuration(const Models::Test &test, const Models::TestVariant &variant) const override;
    Models::User *signedInUser() const override;
    QList<Models::TestVariant *> testVariants() const override;

private:
    std::vector<std::unique_ptr<Models::Selection>> m_selections;
    QList<Models::TestVariant *> m_testVariants;
    Models::User *m_signedInUser = nullptr;
};

} // namespace Fuzz
