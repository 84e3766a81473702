/*
 * Supplies the model fixture and the ids that tests look for in it.
 */
#include "support/model_catalogue.h"

#include <QJsonDocument>

#include "support/fixture_file.h"

using namespace Qt::StringLiterals;

namespace TestSupport::ModelCatalogue {

QString calculationTestId()
{
    return u"7a4e2c10-5d3b-4f8a-b1c9-0e6d2f8a3b01"_s;
}

QString attentionTestId()
{
    return u"7a4e2c10-5d3b-4f8a-b1c9-0e6d2f8a3b02"_s;
}

QJsonArray selections()
{
    // Text that is not a JSON array yields an empty array, not an error.
    return QJsonDocument::fromJson(fixtureFile("models", "catalogue.json")).array();
}

} // namespace TestSupport::ModelCatalogue
