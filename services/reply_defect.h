#pragma once

#include <QLatin1StringView>
#include <QString>

class QJsonDocument;
class QJsonValue;

namespace Services {

// Why a reply holds no member under key that defect accepts, as a short reason for the log: a body that is
// no JSON object first, then the member's own defect prefixed with the key. Empty when it holds one.
QString memberDefect(const QJsonDocument &reply, QLatin1StringView key, QString (*defect)(const QJsonValue &));

} // namespace Services
