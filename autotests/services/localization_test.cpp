/*
 * Checks the choice of the user's language and what follows from it: the installed translations,
 * the saved name, the texts of QML scenes, and the formatting of durations and numbers. The tests
 * share process-wide state, namely the default QLocale, the translators of the application and a
 * settings store in a temporary directory. The store is redirected once before the first test, and
 * the default locale is put back to en-US before each test or data row. Data functions compute or
 * list the rows, and the slot of the same name checks them one at a time. The last test leaves the
 * class aside and reads the translation sources themselves.
 */
#include "services/localization.h"

#include <memory>

#include <QDir>
#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "misc/settings.h"
#include "support/qml_creation.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Services::Localization;

namespace {

// The system's locale of this test is pt-BR (see the test's environment).
const QString systemLocaleName = u"pt_BR"_s;

// This must stay the same literal as in qtTranslation(), because the tests compare the two to tell
// whether Qt's own texts are translated.
QString qtSourceText()
{
    return u"Displays version information."_s;
}

// The context belongs to Qt, not to the application, so a translation found here comes from Qt's
// catalogue. With no matching translator the lookup returns the source text.
QString qtTranslation()
{
    return QCoreApplication::translate("QCommandLineParser", "Displays version information.");
}

// A plain QObject declares no "names", so this makes a dynamic property. An invalid QVariant makes
// none, which is how the "no property" row gets an object without it. The caller owns the object.
std::unique_ptr<QObject> withNames(const QVariant &names)
{
    auto object = std::make_unique<QObject>();
    object->setProperty("names", names);
    return object;
}

// The %1, %2... of a text, in order.
QStringList placeholders(const QString &text)
{
    // Just one digit is matched, so the %n of plural texts is not collected. Repeated placeholders
    // are kept, which makes their number count in a comparison.
    QStringList found;
    QRegularExpressionMatchIterator it = QRegularExpression(u"%\\d"_s).globalMatch(text);
    while (it.hasNext())
        found.append(it.next().captured());
    // Sorting lets a translation change the word order: "%2 of %1" and "%1: %2" both give %1, %2.
    found.sort();
    return found;
}

} // namespace

class LocalizationTest : public QObject
{
    Q_OBJECT

private slots:
    // A settings store of this run alone.
    void initTestCase()
    {
        // The variable has to be set before the first use of Misc::Settings, or the run could read
        // and write the settings of the user. The system locale is checked here because the tests
        // of an empty name expect Portuguese. A failure in this slot keeps the tests from running.
        QVERIFY(m_configHome.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configHome.path()));
        QCOMPARE(QLocale::system().name(), systemLocaleName);
    }

    // Runs before each data row but after the _data function, so a _data function that depends on
    // the default locale has to set it itself.
    void init()
    {
        TestSupport::failOnUnexpectedWarnings();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void installsTheTranslationsOfTheChosenLanguage_data()
    {
        // The name is what gets chosen, the language is the expected two-letter code, and the word
        // is the expected translation of "Language".
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("word");
        QTest::newRow("German") << u"de"_s << u"de"_s << u"Sprache"_s;
        QTest::newRow("Spanish") << u"es"_s << u"es"_s << u"Idioma"_s;
        QTest::newRow("French") << u"fr"_s << u"fr"_s << u"Langue"_s;
        QTest::newRow("Portuguese") << u"pt"_s << u"pt"_s << u"Idioma"_s;
        // A name with a territory uses the translations of its language: "fr_CA" gives "fr" and
        // "Langue", while the desired and the saved name stay "fr_CA".
        QTest::newRow("French of Canada") << u"fr_CA"_s << u"fr"_s << u"Langue"_s;
    }

    void installsTheTranslationsOfTheChosenLanguage()
    {
        QFETCH(QString, name);
        QFETCH(QString, language);
        QFETCH(QString, word);
        Localization localization;
        // The spies must exist before the call, as they record just the signals sent after their
        // construction.
        QSignalSpy desiredLocaleNameChanged(&localization, &Localization::desiredLocaleNameChanged);
        QSignalSpy currentLocaleChanged(&localization, &Localization::currentLocaleChanged);
        // An announced message must come before the test function ends, otherwise Qt Test reports
        // a failure. This line therefore also checks that the log ends with the translated word.
        QTest::ignoreMessage(
            QtInfoMsg, QRegularExpression(u"^Changed locale to QLocale\\(.*\\) \""_s + word + u"\"$"_s));
        localization.setDesiredLocaleName(name);
        QCOMPARE(localization.desiredLocaleName(), name);
        QCOMPARE(desiredLocaleNameChanged.size(), 1);
        QCOMPARE(currentLocaleChanged.size(), 1);
        QCOMPARE(Localization::currentLanguage(), language);
        QCOMPARE(QCoreApplication::translate("SettingsForm", "Language"), word);
        // The application's catalogue alone would not change this text, so Qt's must have been
        // loaded too.
        QVERIFY(qtTranslation() != qtSourceText());
        // A new Settings object reads the name back, so the value has to have reached the store.
        QCOMPARE(Misc::Settings().value(u"o"_s).toString(), name);
    }

    // English is the language of the texts but for their plural forms.
    void installsTheEnglishPluralForms()
    {
        Localization localization;
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Changed locale to .* \"Language\"$"_s));
        localization.setDesiredLocaleName(u"en"_s);
        QCOMPARE(QCoreApplication::translate("SettingsForm", "Language"), u"Language"_s);
        // Without the English catalogue the lookup would still fill in the number but keep the raw
        // form, giving "1 question(s)".
        QCOMPARE(QCoreApplication::translate("InstanceBriefing", "%n question(s)", nullptr, 1), u"1 question"_s);
        QCOMPARE(QCoreApplication::translate("InstanceBriefing", "%n question(s)", nullptr, 12), u"12 questions"_s);
        QCOMPARE(Localization::currentLanguage(), u"en"_s);
        // English has a catalogue like the other languages, yet it may appear just once in the
        // list.
        QCOMPARE(Localization::availableLocaleNames(false).count(u"en"_s), 1);
        // A system without a language set.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Failed to load QT .* \"en\" with system locales"_s));
        // Both messages are announced before the call that sends them. The failed search for Qt's
        // texts does not stop the change: the application's plural forms are still there, so 12
        // gives "12 questions".
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Changed locale to .* \"Language\"$"_s));
        localization.setDesiredLocaleName(u"C"_s);
        QCOMPARE(QCoreApplication::translate("InstanceBriefing", "%n question(s)", nullptr, 12), u"12 questions"_s);
    }

    // The inner block destroys the Localization before the lookups. Its translators are installed
    // in the whole application, so any left behind would change the texts seen by later tests.
    void removesTheTranslationsItInstalled()
    {
        {
            Localization localization;
            QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Changed locale to "_s));
            localization.setDesiredLocaleName(u"fr"_s);
        }
        QCOMPARE(QCoreApplication::translate("SettingsForm", "Language"), u"Language"_s);
        QCOMPARE(qtTranslation(), qtSourceText());
    }

    void ignoresTheCurrentName()
    {
        Localization localization;
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Changed locale to "_s));
        localization.setDesiredLocaleName(u"de"_s);
        // The saved name is removed so that a second write would show: after the repeated call the
        // key must still be missing. The spies come after the first call for the same reason, and
        // count the repeated one alone.
        Misc::Settings().remove(u"o"_s);
        QSignalSpy desiredLocaleNameChanged(&localization, &Localization::desiredLocaleNameChanged);
        QSignalSpy currentLocaleChanged(&localization, &Localization::currentLocaleChanged);
        localization.setDesiredLocaleName(u"de"_s);
        QCOMPARE(desiredLocaleNameChanged.size(), 0);
        QCOMPARE(currentLocaleChanged.size(), 0);
        QVERIFY(!Misc::Settings().contains(u"o"_s));
    }

    // The start-up reads "o" as empty when it was never saved: that is the system's locale, not C.
    void choosesTheSystemLocaleForAnEmptyName_data()
    {
        QTest::addColumn<QString>("name");
        // QString compares null and empty as equal but isNull() tells them apart, so both need a
        // row.
        QTest::newRow("null") << QString();
        QTest::newRow("empty") << u""_s;
    }

    void choosesTheSystemLocaleForAnEmptyName()
    {
        QFETCH(QString, name);
        Localization localization;
        // The message is expected on the first call of a new object, so its initial state must not
        // count as an empty name already chosen. "Idioma" follows from the pt_BR system locale.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Changed locale to .* \"Idioma\"$"_s));
        localization.setDesiredLocaleName(name);
        // The default locale keeps the territory, "pt_BR", whereas the current language is cut
        // down to "pt".
        QCOMPARE(QLocale().name(), systemLocaleName);
        QCOMPARE(Localization::currentLanguage(), u"pt"_s);
        // This accepts a saved empty text as well as a missing key, since both read as an empty
        // string.
        QCOMPARE(Misc::Settings().value(u"o"_s).toString(), QString());
        // An empty name after a null one is the same name.
        QSignalSpy desiredLocaleNameChanged(&localization, &Localization::desiredLocaleNameChanged);
        // Passes the kind of empty name that the row did not use, so the change is tried from null
        // to empty and from empty to null.
        localization.setDesiredLocaleName(name.isNull() ? u""_s : QString());
        QCOMPARE(desiredLocaleNameChanged.size(), 0);
    }

    void retranslatesTheScenesAtOnce()
    {
        // Destruction runs in reverse order: the Localization that was given the engine goes
        // first, then the scene, and the engine last.
        QQmlEngine engine;
        const std::unique_ptr<QObject> scene = TestSupport::createFromQml(
            engine, "import QtQml\nQtObject { property string text: qsTranslate(\"SettingsForm\", \"Language\") }");
        QVERIFY(scene);
        Localization localization;
        // The engine has to be known before the language changes. The scene was created earlier,
        // so its text can follow only if the binding is evaluated again.
        localization.setQmlEngine(&engine);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Changed locale to "_s));
        localization.setDesiredLocaleName(u"de"_s);
        QCOMPARE(scene->property("text").toString(), u"Sprache"_s);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Changed locale to "_s));
        localization.setDesiredLocaleName(u"fr"_s);
        QCOMPARE(scene->property("text").toString(), u"Langue"_s);
    }

    void listsTheAvailableLocales()
    {
        // By default the list starts with the entry for the system's locale. English follows, then
        // the other languages by their codes.
        const QStringList withSystem = Localization::availableLocaleNames();
        QCOMPARE(withSystem, (QStringList { QString(), u"en"_s, u"de"_s, u"es"_s, u"fr"_s, u"pt"_s }));
        // The comparison above would also accept an empty string, so null is checked separately.
        QVERIFY(withSystem.constFirst().isNull());
        QCOMPARE(
            Localization::availableLocaleNames(false), (QStringList { u"en"_s, u"de"_s, u"es"_s, u"fr"_s, u"pt"_s }));
    }

    void namesTheCurrentLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("pt-BR") << QLocale(QLocale::Portuguese, QLocale::Brazil) << u"pt"_s;
        QTest::newRow("fr-FR") << QLocale(QLocale::French, QLocale::France) << u"fr"_s;
        QTest::newRow("en-US") << QLocale(QLocale::English, QLocale::UnitedStates) << u"en"_s;
    }

    void namesTheCurrentLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, language);
        // No Localization is created: currentLanguage() is static and has to follow the default
        // locale alone.
        QLocale::setDefault(locale);
        QCOMPARE(Localization::currentLanguage(), language);
    }

    // Read while the language is German.
    void picksTheTextOfTheCurrentLanguage_data()
    {
        QTest::addColumn<QVariant>("names");
        QTest::addColumn<QString>("text");
        // The rows fix the order of choice: the current language, then English, then French. With
        // German current, a map of "fr" and "en" gives the English text.
        QTest::newRow("current language")
            << QVariant(QVariantMap { { u"de"_s, u"Rechnen"_s }, { u"en"_s, u"Calculation"_s } }) << u"Rechnen"_s;
        QTest::newRow("English next") << QVariant(
            QVariantMap { { u"fr"_s, u"Calcul"_s }, { u"en"_s, u"Calculation"_s } })
                                      << u"Calculation"_s;
        QTest::newRow("French last") << QVariant(QVariantMap { { u"fr"_s, u"Calcul"_s } }) << u"Calcul"_s;
        QTest::newRow("empty entry skipped")
            << QVariant(QVariantMap { { u"de"_s, u""_s }, { u"fr"_s, u"Calcul"_s } }) << u"Calcul"_s;
        // Spanish is neither current nor one of the fallbacks, so the result is empty rather than
        // whichever entry exists.
        QTest::newRow("other languages only") << QVariant(QVariantMap { { u"es"_s, u"Cálculo"_s } }) << QString();
        // A property that holds a text instead of a map is not used as the name.
        QTest::newRow("plain text") << QVariant(u"Calcul"_s) << QString();
        QTest::newRow("no property") << QVariant() << QString();
    }

    void picksTheTextOfTheCurrentLanguage()
    {
        QFETCH(QVariant, names);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const auto object = withNames(names);
        // The property name may come as a QLatin1String or a QString, and both must lead to the
        // same text.
        QCOMPARE(Localization::translateProperty(object.get(), QLatin1String("names")), text);
        QCOMPARE(Localization::translateProperty(object.get(), u"names"_s), text);
    }

    void picksTheTextForTheScenes()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        Localization localization;
        // Context properties do not take ownership, so this object and the Localization are
        // declared before the engine and outlive it.
        const auto test = withNames(QVariantMap { { u"fr"_s, u"Calcul"_s }, { u"en"_s, u"Calculation"_s } });
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(u"localization"_s, &localization);
        engine.rootContext()->setContextProperty(u"test"_s, test.get());
        const std::unique_ptr<QObject> scene = TestSupport::createFromQml(engine,
            "import QtQml\n"
            "QtObject {\n"
            "    property string name: localization.translateProperty(test, \"names\")\n"
            "    property string duration: localization.formatDuration(65000)\n"
            "    property string number: localization.formatInteger(-3, true)\n"
            "}\n");
        QVERIFY(scene);
        QCOMPARE(scene->property("name").toString(), u"Calcul"_s);
        QCOMPARE(scene->property("duration").toString(), u"1:05"_s);
        QCOMPARE(scene->property("number").toString(), u"\u2212 3"_s);
    }

    // A null object is a permitted argument and gives an empty text.
    void readsNothingWithoutAnObject() { QCOMPARE(Localization::translateProperty(nullptr, u"names"_s), QString()); }

    void ordersByLocalizedNames()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        const auto calculation = withNames(QVariantMap { { u"fr"_s, u"Calcul"_s } });
        // The English name would sort before "Calcul" and the French one sorts after it, so the
        // order comes out right only if the names of the current language are compared.
        const auto memory = withNames(QVariantMap { { u"fr"_s, u"Mémoire"_s }, { u"en"_s, u"Attention"_s } });
        QVERIFY(Localization::lessByLocalizedNames(calculation.get(), memory.get()));
        QVERIFY(!Localization::lessByLocalizedNames(memory.get(), calculation.get()));
        // An item must not be less than itself, as sorting requires of a strict ordering.
        QVERIFY(!Localization::lessByLocalizedNames(memory.get(), memory.get()));
    }

    void formatsDurations_data()
    {
        QTest::addColumn<QString>("formatted");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing") << Localization::formatDuration(0) << u"0:00"_s;
        // Parts of a second are dropped, not rounded: 59999 ms are 59 whole seconds, hence "0:59"
        // and not "1:00".
        QTest::newRow("just below a minute") << Localization::formatDuration(59999) << u"0:59"_s;
        QTest::newRow("minutes") << Localization::formatDuration(65000) << u"1:05"_s;
        QTest::newRow("just below an hour") << Localization::formatDuration(3599999) << u"59:59"_s;
        // From one hour on, hours are added and each part has two digits. Below that the minutes
        // are not padded.
        QTest::newRow("one hour") << Localization::formatDuration(3600000) << u"01:00:00"_s;
        QTest::newRow("hours") << Localization::formatDuration(3725000) << u"01:02:05"_s;
        // The sign is set before the formatted magnitude, so -65000 reads as 65000 with a minus
        // sign and a space in front.
        QTest::newRow("negative") << Localization::formatDuration(-65000) << u"\u2212 1:05"_s;
        QTest::newRow("negative hours") << Localization::formatDuration(-3725000) << u"\u2212 01:02:05"_s;
        QTest::newRow("long") << Localization::formatDurationLong(65042) << u"1:05.042"_s;
        QTest::newRow("long, milliseconds") << Localization::formatDurationLong(5) << u"0:00.005"_s;
        // The long form never carries minutes into hours: 3725000 ms are 3725 s, which is 62
        // minutes and 5 seconds.
        QTest::newRow("long, no hours") << Localization::formatDurationLong(3725000) << u"62:05.000"_s;
        // The sign must survive even though minutes and seconds are both 0.
        QTest::newRow("long, negative") << Localization::formatDurationLong(-5) << u"\u2212 0:00.005"_s;
    }

    void formatsDurations()
    {
        QFETCH(QString, formatted);
        QFETCH(QString, expected);
        QCOMPARE(formatted, expected);
    }

    void formatsNumbers_data()
    {
        QTest::addColumn<QString>("formatted");
        QTest::addColumn<QString>("expected");
        const QString minus = u"\u2212 "_s;
        // The rows are formatted here, before init() runs, so the grouping commas depend on
        // setting the locale in this function.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QTest::newRow("negative integer") << Localization::formatInteger(-1234) << minus + u"1,234"_s;
        QTest::newRow("forced sign of 0") << Localization::formatInteger(0, true) << u"+ 0"_s;
        QTest::newRow("forced sign of 7") << Localization::formatInteger(7, true) << u"+ 7"_s;
        QTest::newRow("forced sign of -3") << Localization::formatInteger(-3, true) << minus + u"3"_s;
        // This value is above 2147483647, the largest signed 32-bit integer, and would turn
        // negative if it passed through one.
        QTest::newRow("unsigned") << Localization::formatUnsigned(4000000000u) << u"4,000,000,000"_s;
        QTest::newRow("negative degrees") << Localization::formatDegrees(-12.5) << minus + u"12.5 \u00B0"_s;
        QTest::newRow("right angle") << Localization::formatDegrees(90) << u"90 \u00B0"_s;
        // Degrees get no group separator, unlike the integers above: 1234.25 stays "1234.25" even
        // in en-US.
        QTest::newRow("degrees not localized") << Localization::formatDegrees(1234.25) << u"1234.25 \u00B0"_s;
        QTest::newRow("interval") << Localization::formatInterval({ -5, 10 }) << u"[\u2212 5; 10]"_s;
        QTest::newRow("interval not localized") << Localization::formatInterval({ 1000, 2000 }) << u"[1000; 2000]"_s;
        QTest::newRow("no hyphen") << Localization::withMinusSign(u"abc"_s) << u"abc"_s;
        // A hyphen is replaced by U+2212 and a space wherever it stands, not just at the start of
        // a number.
        QTest::newRow("hyphen") << Localization::withMinusSign(u"a-b"_s) << u"a\u2212 b"_s;
    }

    void formatsNumbers()
    {
        QFETCH(QString, formatted);
        QFETCH(QString, expected);
        QCOMPARE(formatted, expected);
    }

    void followsTheDefaultLocale()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        // The separator changes from a comma to U+202F, the narrow no-break space, so the locale
        // is looked up at the time of the call.
        QCOMPARE(Localization::formatInteger(-1234), u"\u2212 1\u202F234"_s);
    }

    // Every text of the application has a translation in each language, with the same placeholders.
    void translatesEveryText_data()
    {
        QTest::addColumn<QString>("file");
        const QDir sources(u"" TRIVOLA_TEST_DATA_DIR "/../../i18n"_s);
        // Sorting by name makes the comparison below independent of the file system. A new
        // language has to be added to that list, or no rows are created.
        const QStringList files = sources.entryList({ u"*.ts"_s }, QDir::Files, QDir::Name);
        // English, the language of the texts, for its plural forms alone.
        QCOMPARE(files, (QStringList { u"de.ts"_s, u"en.ts"_s, u"es.ts"_s, u"fr.ts"_s, u"pt.ts"_s }));
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << sources.filePath(file);
    }

    void translatesEveryText()
    {
        QFETCH(QString, file);
        QFile ts(file);
        QVERIFY(ts.open(QIODevice::ReadOnly));
        QXmlStreamReader reader(&ts);
        QString context;
        QString source;
        int messages = 0;
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (reader.name() == u"TS") {
                // The language declared inside the file must equal its base name, so "de.ts" has
                // to declare "de".
                QCOMPARE(reader.attributes().value(QLatin1String("language")).toString(), QFileInfo(file).baseName());
            } else if (reader.name() == u"name") {
                // The name of a context comes before its messages, and a source before its
                // translation. Both variables therefore describe the current message when its
                // translation is reached.
                context = reader.readElementText();
            } else if (reader.name() == u"source") {
                source = reader.readElementText();
            } else if (reader.name() == u"translation") {
                const QString where = context + u": "_s + source;
                // A finished translation has no type attribute; an unfinished one is marked with
                // it and fails here.
                QVERIFY2(reader.attributes().value(QLatin1String("type")).isEmpty(), qPrintable(where));
                // A plural message holds one numerusform per plural form of the language.
                QStringList forms;
                // The content is read token by token because readElementText() would raise an
                // error at a nested numerusform. Characters are appended, since one text may
                // arrive in several pieces.
                QString text;
                while (!reader.atEnd()
                    && !(reader.readNext() == QXmlStreamReader::EndElement && reader.name() == u"translation")) {
                    if (reader.isStartElement() && reader.name() == u"numerusform")
                        forms.append(reader.readElementText());
                    else if (reader.isCharacters())
                        text += reader.text();
                }
                // A message without plural forms is checked as a single form. With plural forms,
                // the text holds just the white space between them and is not used.
                if (forms.isEmpty())
                    forms.append(text);
                for (const QString &translation : std::as_const(forms)) {
                    QVERIFY2(!translation.isEmpty(), qPrintable(where));
                    // Each plural form is compared by itself, so a placeholder missing from one of
                    // them is enough to fail.
                    QCOMPARE(placeholders(translation), placeholders(source));
                }
                ++messages;
            }
        }
        // The loop also ends at malformed XML, so the error is checked afterwards; otherwise the
        // rest of the file would go unread without notice.
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        // A file without messages would pass the checks above without testing anything.
        QVERIFY(messages > 0);
    }

private:
    // The directory lives as long as the test object and is deleted with it, so the settings store
    // stays available to every test.
    QTemporaryDir m_configHome;
};

// Creates a QCoreApplication, which the translators are installed in, and needs no display.
QTEST_GUILESS_MAIN(LocalizationTest)
#include "localization_test.moc"
