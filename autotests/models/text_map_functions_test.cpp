/*
 * Checks how a JSON object of texts keyed by language becomes a map and back, and which text is
 * picked from that map. The rows show the order of choice: the language of the default locale,
 * then English, then French, then an empty string. The default locale is shared by the whole
 * process, so it is saved once and put back after every data row.
 */
#include "models/text_map_functions.h"

#include <QJsonObject>
#include <QLocale>
#include <QTest>

#include "support/json_text.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using TestSupport::jsonValue;

class TextMapFunctionsTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_locale = QLocale(); }
    void init() { TestSupport::failOnUnexpectedWarnings(); }
    void cleanup() { QLocale::setDefault(m_locale); }

    void picksTheCurrentLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("texts");
        QTest::addColumn<QString>("text");
        QTest::newRow("English before French")
            << u"de_DE"_s << QByteArray(R"({"fr": "Calcul", "en": "Calculation"})") << u"Calculation"_s;
        QTest::newRow("French alone") << u"de_DE"_s << QByteArray(R"({"fr": "Calcul"})") << u"Calcul"_s;
        QTest::newRow("current language first")
            << u"de_DE"_s << QByteArray(R"({"de": "Rechnen", "en": "Calculation"})") << u"Rechnen"_s;
        QTest::newRow("language of a regional locale")
            << u"pt_BR"_s << QByteArray(R"({"pt": "Cálculo", "en": "Calculation"})") << u"Cálculo"_s;
        // An empty text does not stop the search: "de" and "en" are both present but empty, so the
        // choice falls through to "Calcul".
        QTest::newRow("empty text counts as none")
            << u"de_DE"_s << QByteArray(R"({"de": "", "en": "", "fr": "Calcul"})") << u"Calcul"_s;
        QTest::newRow("other languages only") << u"de_DE"_s << QByteArray(R"({"es": "Cálculo"})") << QString();
    }

    void picksTheCurrentLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QByteArray, texts);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(Models::localizedText(Models::textsFromJson(jsonValue(texts))), text);
    }

    void readsAndWritesTexts()
    {
        // Reading keeps the key of a value that is not text and gives it an empty string, so "fr"
        // and "de" stay in the map.
        QCOMPARE(Models::textsFromJson(jsonValue(R"({"en": "A", "fr": 5, "de": null})")),
            QVariantMap({ { u"en"_s, u"A"_s }, { u"fr"_s, QString() }, { u"de"_s, QString() } }));
        QVERIFY(Models::textsFromJson(jsonValue(R"("A")")).isEmpty());
        QVERIFY(Models::textsFromJson(jsonValue(R"(["A"])")).isEmpty());
        // Writing converts instead of dropping: the number 5 goes out as the text "5", although
        // reading a 5 gives an empty text.
        QCOMPARE(Models::textsToJson(QVariantMap({ { u"en"_s, u"A"_s }, { u"fr"_s, 5 } })),
            jsonValue(R"({"en": "A", "fr": "5"})").toObject());
    }

private:
    QLocale m_locale;
};

QTEST_GUILESS_MAIN(TextMapFunctionsTest)
#include "text_map_functions_test.moc"
