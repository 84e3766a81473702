/*
 * Picks a display text from a map of translations and converts such maps from and to JSON objects.
 */
#include "models/text_map_functions.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace Models {

QString localizedText(const QVariantMap &texts)
{
    const QString locale = QLocale().bcp47Name();
    // Without a "-", indexOf gives -1 and left(-1) keeps the whole name, so "fr" stays "fr".
    const QString currentLanguage = locale.left(locale.indexOf(u'-'));
    for (const QString &language : { currentLanguage, u"en"_s, u"fr"_s }) {
        // A missing language and a blank text both read as empty here, so either falls through to
        // the next language.
        const QString text = texts.value(language).toString();
        if (!text.isEmpty())
            return text;
    }
    return {};
}

QVariantMap textsFromJson(const QJsonValue &value)
{
    QVariantMap texts;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        texts.insert(it.key(), it.value().toString());
    return texts;
}

QJsonObject textsToJson(const QVariantMap &texts)
{
    QJsonObject object;
    for (auto it = texts.begin(); it != texts.end(); ++it)
        object.insert(it.key(), it.value().toString());
    return object;
}

} // namespace Models
