#include "models/text_map_functions.h"

#include <QJsonObject>
#include <QLocale>
#include <QTest>

#include "support/json_text.h"
#include "support/unexpected_warnings.h"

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
            << QStringLiteral("de_DE") << QByteArray(R"({"fr": "Calcul", "en": "Calculation"})")
            << QStringLiteral("Calculation");
        QTest::newRow("French alone") << QStringLiteral("de_DE") << QByteArray(R"({"fr": "Calcul"})")
                                      << QStringLiteral("Calcul");
        QTest::newRow("current language first")
            << QStringLiteral("de_DE") << QByteArray(R"({"de": "Rechnen", "en": "Calculation"})")
            << QStringLiteral("Rechnen");
        QTest::newRow("language of a regional locale")
            << QStringLiteral("pt_BR") << QByteArray(R"({"pt": "Cálculo", "en": "Calculation"})")
            << QStringLiteral("Cálculo");
        QTest::newRow("empty text counts as none")
            << QStringLiteral("de_DE") << QByteArray(R"({"de": "", "en": "", "fr": "Calcul"})")
            << QStringLiteral("Calcul");
        QTest::newRow("other languages only")
            << QStringLiteral("de_DE") << QByteArray(R"({"es": "Cálculo"})") << QString();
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
        QCOMPARE(Models::textsFromJson(jsonValue(R"({"en": "A", "fr": 5, "de": null})")),
            QVariantMap({ { QStringLiteral("en"), QStringLiteral("A") }, { QStringLiteral("fr"), QString() },
                { QStringLiteral("de"), QString() } }));
        QVERIFY(Models::textsFromJson(jsonValue(R"("A")")).isEmpty());
        QVERIFY(Models::textsFromJson(jsonValue(R"(["A"])")).isEmpty());
        QCOMPARE(Models::textsToJson(
                     QVariantMap({ { QStringLiteral("en"), QStringLiteral("A") }, { QStringLiteral("fr"), 5 } })),
            jsonValue(R"({"en": "A", "fr": "5"})").toObject());
    }

private:
    QLocale m_locale;
};

QTEST_GUILESS_MAIN(TextMapFunctionsTest)
#include "text_map_functions_test.moc"
