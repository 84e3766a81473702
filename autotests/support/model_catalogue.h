#pragma once

#include <QJsonArray>
#include <QString>

namespace TestSupport::ModelCatalogue {

// autotests/data/models/catalogue.json: two selections that share the attention test.
QJsonArray selections();

QString calculationTestId();
QString attentionTestId();

} // namespace TestSupport::ModelCatalogue
