/*
 * Builds a variant's JSON from the arguments and reads it into an object parented to the store,
 * which deletes it on its own destruction.
 */
#include "support/variant_store.h"

#include <QJsonObject>

#include "models/test_variant.h"

using namespace Qt::StringLiterals;

namespace TestSupport {

Models::TestVariant *VariantStore::add(
    const QString &testId, qint64 questionsMaximum, qint64 allottedTimeMs, QStringView name)
{
    // The id counts the variants already owned: variant-0, then variant-1.
    const QJsonObject json { { u"id"_s, u"variant-%1"_s.arg(m_owner.children().size()) }, { u"test_id"_s, testId },
        { u"questions_maximum"_s, questionsMaximum }, { u"allotted_time_ms"_s, allottedTimeMs },
        { u"names"_s, QJsonObject { { u"en"_s, name.toString() } } } };
    return new Models::TestVariant(&m_owner, json);
}

} // namespace TestSupport
