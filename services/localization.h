#pragma once

#include <memory>
#include <utility>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "misc/loggable.h"

class QLocale;
class QQmlEngine;
class QTranslator;

namespace Services {

// The language of the whole application: applies the locale the user chose (or the system's),
// installs the application's and Qt's translations for it, has the scenes translated again and
// remembers the choice. Also picks the current language's text out of the server's multilingual
// texts, and formats durations and numbers; negative signs are written as U+2212 followed by a space.
class Localization final : public QObject, public Misc::Loggable<Localization>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Localization)
    Q_PROPERTY(QString currentLanguage READ currentLanguage NOTIFY currentLocaleChanged)
    Q_PROPERTY(
        QString desiredLocaleName READ desiredLocaleName WRITE setDesiredLocaleName NOTIFY desiredLocaleNameChanged)

public:
    Localization();
    ~Localization() override;

    // The engine whose scenes are translated again after a change of language.
    void setQmlEngine(QQmlEngine *engine);

    // The default locale's language ("pt" for pt-BR).
    static QString currentLanguage();

    QString desiredLocaleName() const;
    // An empty name means the system's locale. Applies the locale and saves the name when it differs.
    void setDesiredLocaleName(const QString &desiredLocaleName);

    // "en" and the languages of the embedded translations, after an empty entry for the system's
    // locale when asked for.
    Q_INVOKABLE static QStringList availableLocaleNames(bool withSystemDefault = true);

    // The text of the object's map property (language code to text) in the current language, else in
    // English, else in French; empty when the property is not such a map.
    Q_INVOKABLE static QString translateProperty(const QObject *object, const QString &propertyName);
    static QString translateProperty(const QObject *object, QLatin1String propertyName);
    // Orders by the localized "names" of the objects.
    static bool lessByLocalizedNames(const QObject *a, const QObject *b);

    // "m:ss" below one hour, "hh:mm:ss" from one hour on.
    Q_INVOKABLE static QString formatDuration(qlonglong duration);
    // "m:ss.zzz", minutes not split into hours.
    Q_INVOKABLE static QString formatDurationLong(qlonglong duration);

    static QString withMinusSign(QString text);
    Q_INVOKABLE static QString formatInteger(int number);
    Q_INVOKABLE static QString formatInteger(int number, bool forceSign);
    static QString formatUnsigned(quint32 number);
    static QString formatDegrees(double value);
    static QString formatInterval(std::pair<int, int> range);

signals:
    void currentLocaleChanged();
    void desiredLocaleNameChanged();

private:
    void applyLocale(const QLocale &locale);
    void removeTranslators();

    QString m_desiredLocaleName;
    std::unique_ptr<QTranslator> m_applicationTranslator;
    std::unique_ptr<QTranslator> m_qtTranslator;
    QPointer<QQmlEngine> m_engine;
};

} // namespace Services
