#include "support/model_catalogue.h"

#include <QFile>
#include <QJsonDocument>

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
    QFile file(QStringLiteral(TRIVOLA_TEST_DATA_DIR "/models/catalogue.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The catalogue fixture cannot be read");
    return QJsonDocument::fromJson(file.readAll()).array();
}

} // namespace TestSupport::ModelCatalogue
