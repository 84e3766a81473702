#pragma once

#include <QString>
#include <QVariantMap>

class QJsonObject;
class QJsonValue;

namespace Models {

// Maps from a language code ("en", "fr", ...) to text, as the server sends names and descriptions.

// The text in the current language (the default locale's, "pt" for pt-BR), else in English, else in
// French; empty when none of the three has a text.
QString localizedText(const QVariantMap &texts);

// The entries of a JSON object as texts, a value that is not a string giving empty text; an empty map
// for any other JSON type.
QVariantMap textsFromJson(const QJsonValue &value);

QJsonObject textsToJson(const QVariantMap &texts);

} // namespace Models
