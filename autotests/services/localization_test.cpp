#include "services/localization.h"

#include <QLocale>
#include <QTest>

using Services::Localization;

class LocalizationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void formatsNumbers_data()
    {
        QTest::addColumn<QString>("formatted");
        QTest::addColumn<QString>("expected");
        const QString minus = QStringLiteral("\u2212 ");
        QTest::newRow("negative integer") << Localization::formatInteger(-1234) << minus + u"1,234"_qs;
        QTest::newRow("forced sign of 0") << Localization::formatInteger(0, true) << u"+ 0"_qs;
        QTest::newRow("forced sign of 7") << Localization::formatInteger(7, true) << u"+ 7"_qs;
        QTest::newRow("forced sign of -3") << Localization::formatInteger(-3, true) << minus + u"3"_qs;
        QTest::newRow("unsigned") << Localization::formatUnsigned(4000000000u) << u"4,000,000,000"_qs;
        QTest::newRow("negative degrees") << Localization::formatDegrees(-12.5) << minus + u"12.5 \u00B0"_qs;
        QTest::newRow("right angle") << Localization::formatDegrees(90) << u"90 \u00B0"_qs;
        QTest::newRow("degrees not localized") << Localization::formatDegrees(1234.25) << u"1234.25 \u00B0"_qs;
        QTest::newRow("interval") << Localization::formatInterval({-5, 10}) << u"[\u2212 5; 10]"_qs;
        QTest::newRow("interval not localized") << Localization::formatInterval({1000, 2000}) << u"[1000; 2000]"_qs;
        QTest::newRow("no hyphen") << Localization::withMinusSign(u"abc"_qs) << u"abc"_qs;
        QTest::newRow("hyphen") << Localization::withMinusSign(u"a-b"_qs) << u"a\u2212 b"_qs;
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
        QCOMPARE(Localization::formatInteger(-1234), QStringLiteral("\u2212 1\u202F234"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
};

QTEST_GUILESS_MAIN(LocalizationTest)
#include "localization_test.moc"
