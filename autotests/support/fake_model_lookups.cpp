/*
 * Answers the models' lookups by calling stored functions, so that fixed data and a running
 * service take the same path. Each setter replaces one of these functions; for the catalogue read
 * from JSON, the stored function searches the selections that this object owns.
 */
#include "support/fake_model_lookups.h"

#include <QJsonObject>
#include <QPointer>

#include "models/selection.h"
#include "models/test.h"
#include "models/user.h"

namespace TestSupport {

FakeModelLookups::FakeModelLookups(const QJsonArray &catalogue)
{
    setCatalogue(catalogue);
    install(this);
}

FakeModelLookups::~FakeModelLookups()
{
    if (installed() == this)
        install(nullptr);
}

void FakeModelLookups::setCatalogue(const QJsonArray &selections)
{
    // Pointers that selection() gave out before are invalid from here on.
    m_selections.clear();
    for (const QJsonValue &selection : selections)
        m_selections.push_back(std::make_unique<Models::Selection>(selection.toObject()));
    // The selections are searched anew at each call, and the first test with the id wins when
    // several share it. Capturing this is sound because the class can be neither copied nor moved.
    m_tests = [this](const QString &testId) -> Models::Test * {
        for (const auto &selection : m_selections) {
            for (Models::Test *test : selection->tests()) {
                if (test->id() == testId)
                    return test;
            }
        }
        return nullptr;
    };
}

std::size_t FakeModelLookups::selectionCount() const
{
    return m_selections.size();
}

Models::Selection *FakeModelLookups::selection(std::size_t index) const
{
    // An index past the end throws std::out_of_range; the selection returned stays owned by this
    // object.
    return m_selections.at(index).get();
}

void FakeModelLookups::setTestSource(TestSource source)
{
    // The selections read from JSON are dropped, so selectionCount() is 0 while a source answers.
    m_selections.clear();
    m_tests = std::move(source);
}

void FakeModelLookups::setDurationRule(DurationRule rule)
{
    m_durationRule = std::move(rule);
}

void FakeModelLookups::setSignedInUser(Models::User *user)
{
    // The QPointer turns null when the user is deleted, where a plain pointer in the lambda would
    // be left dangling.
    m_user = [user = QPointer<Models::User>(user)] { return user.data(); };
}

void FakeModelLookups::setUserSource(UserSource source)
{
    m_user = std::move(source);
}

void FakeModelLookups::setTestVariants(const QList<Models::TestVariant *> &variants)
{
    // The lambda holds its own copy of the list but not the variants, which must live as long as
    // they can be asked for.
    m_variants = [variants] { return variants; };
    // Emitted after the new list is in place, so that a receiver calling testVariants() at once
    // gets the new variants.
    emit testVariantsFetched();
}

void FakeModelLookups::setVariantSource(VariantSource source)
{
    m_variants = std::move(source);
}

Models::Test *FakeModelLookups::findTestById(const QString &testId) const
{
    // Calling an empty std::function throws, so an unset source has to be caught before the call.
    return m_tests ? m_tests(testId) : nullptr;
}

std::optional<qint64> FakeModelLookups::derivedDuration(
    const Models::Test &test, const Models::TestVariant &variant) const
{
    return m_durationRule ? m_durationRule(test, variant) : std::nullopt;
}

Models::User *FakeModelLookups::signedInUser() const
{
    return m_user ? m_user() : nullptr;
}

QList<Models::TestVariant *> FakeModelLookups::testVariants() const
{
    return m_variants ? m_variants() : QList<Models::TestVariant *>();
}

} // namespace TestSupport
