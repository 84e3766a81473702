/*
 * Answers the models' lookups from data held in memory: the constructor builds the catalogue and
 * installs the object, the setters supply the variants and user, and the overrides read them back.
 */
#include "fuzz/support/catalogue_lookups.h"

#include <QJsonObject>

#include "models/selection.h"
#include "models/test.h"

namespace Fuzz {

CatalogueLookups::CatalogueLookups(const QJsonArray &selections)
{
    // An element that is not an object still yields a selection, built from an empty object.
    for (const QJsonValue &selection : selections)
        m_selections.push_back(std::make_unique<Models::Selection>(selection.toObject()));
    install(this);
}

CatalogueLookups::~CatalogueLookups()
{
    // Runs before the members are destroyed, so the selections go once this object is uninstalled.
    install(nullptr);
}

const std::vector<std::unique_ptr<Models::Selection>> &CatalogueLookups::selections() const
{
    return m_selections;
}

void CatalogueLookups::setTestVariants(const QList<Models::TestVariant *> &variants)
{
    // Stored before the signal, so a directly connected slot already reads the new list.
    m_testVariants = variants;
    emit testVariantsFetched();
}

void CatalogueLookups::setSignedInUser(Models::User *user)
{
    m_signedInUser = user;
}

Models::Test *CatalogueLookups::findTestById(const QString &testId) const
{
    // With duplicate ids, the first in catalogue order wins.
    for (const auto &selection : m_selections) {
        for (Models::Test *test : selection->tests()) {
            if (test->id() == testId)
                return test;
        }
    }
    return nullptr;
}

std::optional<qint64> CatalogueLookups::derivedDuration(const Models::Test &, const Models::TestVariant &) const
{
    return std::nullopt;
}

Models::User *CatalogueLookups::signedInUser() const
{
    return m_signedInUser;
}

QList<Models::TestVariant *> CatalogueLookups::testVariants() const
{
    return m_testVariants;
}

} // namespace Fuzz
