/*
 * Switches the application's language and turns numbers, durations and multilingual map properties
 * into text for display. A new name passed to setDesiredLocaleName leads to applyLocale, which
 * replaces both translators, makes the locale the application's default and only then notifies
 * listeners; the name is saved last. The static helpers hold no state: those that depend on the
 * language read the default QLocale, so they follow the last locale applied. Durations, degrees
 * and intervals keep the same digits and separators in every language.
 */
#include "services/localization.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QTranslator>
#include <QVariantMap>

#include "misc/settings.h"

using namespace Qt::StringLiterals;

namespace Services {

namespace {

const QString desiredLocaleNameKey = u"o"_s;
const QString applicationTranslationsDirectory = u":/i18n/"_s;
// Differs from every stored name, so that the first setting applies a locale.
const QString unsetLocaleName = u"undefined"_s;

constexpr qint64 millisecondsPerSecond = 1000;
constexpr qint64 millisecondsPerMinute = 60 * millisecondsPerSecond;
constexpr qint64 millisecondsPerHour = 60 * millisecondsPerMinute;

// Pads but never cuts: 7 gives "07", 123 gives "123".
QString twoDigits(qint64 number)
{
    return u"%1"_s.arg(number, 2, 10, QLatin1Char('0'));
}

// A negative duration keeps its digits and carries the minus sign in front.
QString withSignOf(qlonglong duration, const QString &magnitude)
{
    return duration < 0 ? Localization::withMinusSign(u"-"_s) + magnitude : magnitude;
}

qlonglong magnitudeOf(qlonglong duration)
{
    return duration < 0 ? -duration : duration;
}

// The text of a map from language codes to texts: in the current language, else in English, else in
// French; empty for anything else than such a map.
QString textInCurrentLanguage(const QVariant &value)
{
    // The exact type is required, so a value that could merely be converted to a map gives an
    // empty text.
    if (value.metaType() != QMetaType::fromType<QVariantMap>())
        return {};
    const QVariantMap texts = value.toMap();
    // An empty text counts as missing, and the next language is tried.
    for (const QString &language : { Localization::currentLanguage(), u"en"_s, u"fr"_s }) {
        const QString text = texts.value(language).toString();
        if (!text.isEmpty())
            return text;
    }
    return {};
}

} // namespace

// No locale is applied here: the translators stay null until the first call of
// setDesiredLocaleName.
Localization::Localization()
    : m_desiredLocaleName(unsetLocaleName)
{ }

Localization::~Localization()
{
    removeTranslators();
}

void Localization::setQmlEngine(QQmlEngine *engine)
{
    m_engine = engine;
}

QString Localization::currentLanguage()
{
    const QString name = QLocale().bcp47Name();
    // Without a hyphen indexOf gives -1, and left(-1) returns the whole name: "fr" stays "fr".
    return name.left(name.indexOf(u'-'));
}

QString Localization::desiredLocaleName() const
{
    return m_desiredLocaleName;
}

void Localization::setDesiredLocaleName(const QString &desiredLocaleName)
{
    // A null name equals an empty one.
    if (m_desiredLocaleName == desiredLocaleName)
        return;
    m_desiredLocaleName = desiredLocaleName;
    // Sent before the locale is applied: a directly connected slot sees the new name but still the
    // old default locale.
    emit desiredLocaleNameChanged();
    // QLocale reads an empty name as the C locale; the user asked for the system's.
    applyLocale(desiredLocaleName.isEmpty() ? QLocale::system() : QLocale(desiredLocaleName));
    Misc::Settings().setValue(desiredLocaleNameKey, desiredLocaleName);
}

QStringList Localization::availableLocaleNames(bool withSystemDefault)
{
    QStringList names;
    if (withSystemDefault)
        names.append(QString());
    names.append(u"en"_s);
    // Sorted by name, so the order after "en" is stable; "pt.qm" yields "pt".
    const QStringList files = QDir(applicationTranslationsDirectory).entryList({ u"*.qm"_s }, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        // English, the language of the texts, has a translation of its plural forms too.
        if (const QString name = file.chopped(3); !names.contains(name))
            names.append(name);
    }
    return names;
}

QString Localization::translateProperty(const QObject *object, const QString &propertyName)
{
    if (!object)
        return {};
    return textInCurrentLanguage(object->property(propertyName.toLatin1().constData()));
}

QString Localization::translateProperty(const QObject *object, QLatin1String propertyName)
{
    if (!object)
        return {};
    // A Latin-1 view need not end with a null character.
    return textInCurrentLanguage(object->property(QByteArray(propertyName.data(), propertyName.size()).constData()));
}

bool Localization::lessByLocalizedNames(const QObject *a, const QObject *b)
{
    const QLatin1String names("names");
    // Equal names give false in both directions, as a sort's ordering must; an object without
    // names compares as an empty text.
    return QString::localeAwareCompare(translateProperty(a, names), translateProperty(b, names)) < 0;
}

QString Localization::formatDuration(qlonglong duration)
{
    const qlonglong magnitude = magnitudeOf(duration);
    // Whole units only, the rest is dropped: 3725999 ms is 62 minutes and 3725 - 62 * 60 = 5
    // seconds, then 1 hour, written "01:02:05"; 65000 ms stays below the hour and gives "1:05".
    const qint64 minutes = magnitude / millisecondsPerMinute;
    const qint64 seconds = magnitude / millisecondsPerSecond - minutes * 60;
    if (magnitude < millisecondsPerHour)
        return withSignOf(duration, u"%1:%2"_s.arg(minutes).arg(twoDigits(seconds)));
    const qint64 hours = magnitude / millisecondsPerHour;
    return withSignOf(
        duration, u"%1:%2:%3"_s.arg(twoDigits(hours), twoDigits(minutes - hours * 60), twoDigits(seconds)));
}

QString Localization::formatDurationLong(qlonglong duration)
{
    const qlonglong magnitude = magnitudeOf(duration);
    const qint64 minutes = magnitude / millisecondsPerMinute;
    const qint64 seconds = magnitude / millisecondsPerSecond - minutes * 60;
    // 65043 ms is 1 minute, 5 seconds and a remainder of 43, padded to "1:05.043"; 3725000 ms
    // gives "62:05.000".
    return withSignOf(duration,
        u"%1:%2.%3"_s.arg(minutes)
            .arg(twoDigits(seconds))
            .arg(magnitude % millisecondsPerSecond, 3, 10, QLatin1Char('0')));
}

QString Localization::withMinusSign(QString text)
{
    // Replaces every hyphen in the text, not just a leading one, so both ends of an interval are
    // covered.
    return text.replace(u'-', u"\u2212 "_s);
}

QString Localization::formatInteger(int number)
{
    return withMinusSign(QLocale().toString(number));
}

QString Localization::formatInteger(int number, bool forceSign)
{
    // Zero counts as positive here and gets the sign too; a negative number takes the plain form,
    // which shows its own.
    if (number >= 0 && forceSign) {
        const QLocale locale;
        return locale.positiveSign() + u' ' + locale.toString(number);
    }
    return formatInteger(number);
}

QString Localization::formatUnsigned(quint32 number)
{
    return withMinusSign(QLocale().toString(number));
}

QString Localization::formatDegrees(double value)
{
    // A place marker without L ignores the locale, so the decimal separator is a dot in every
    // language.
    return withMinusSign(u"%1 \u00B0"_s.arg(value, 0, 'g', QLocale::FloatingPointShortest));
}

QString Localization::formatInterval(std::pair<int, int> range)
{
    return withMinusSign(u"[%1; %2]"_s.arg(range.first).arg(range.second));
}

void Localization::applyLocale(const QLocale &locale)
{
    // The old translators go first, so translations of two languages are never installed together.
    removeTranslators();
    QLocale::setDefault(locale);
    const QLocale current;

    m_applicationTranslator = std::make_unique<QTranslator>();
    // The C locale of a system without a language set speaks English, and needs its plural forms too.
    const QLocale translated = current.language() == QLocale::C ? QLocale(QLocale::English) : current;
    // With no file name and no prefix, the locale's names alone are tried, such as pt_BR.qm and
    // then pt.qm.
    if (m_applicationTranslator->load(translated, QString(), QString(), applicationTranslationsDirectory)) {
        QCoreApplication::installTranslator(m_applicationTranslator.get());
    } else {
        qCInfo(lc()) << "Failed to load APP" << m_applicationTranslator.get() << "for the locale of BCP47"
                     << current.bcp47Name() << "with system locales =" << current.uiLanguages();
        m_applicationTranslator.reset();
    }

    m_qtTranslator = std::make_unique<QTranslator>();
    if (m_qtTranslator->load(current, u"qt"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(m_qtTranslator.get());
    } else {
        qCInfo(lc()) << "Failed to load QT" << m_qtTranslator.get() << "for the locale of BCP47" << current.bcp47Name()
                     << "with system locales =" << current.uiLanguages();
        m_qtTranslator.reset();
    }

    // Listeners and scenes are told only once both translators are settled, or they would fetch
    // texts in the old language.
    emit currentLocaleChanged();
    if (m_engine)
        m_engine->retranslate();
    qCInfo(lc()) << "Changed locale to" << current << QCoreApplication::translate("SettingsForm", "Language");
}

void Localization::removeTranslators()
{
    if (m_applicationTranslator)
        QCoreApplication::removeTranslator(m_applicationTranslator.get());
    m_applicationTranslator.reset();
    if (m_qtTranslator)
        QCoreApplication::removeTranslator(m_qtTranslator.get());
    m_qtTranslator.reset();
}

} // namespace Services
