#include "misc/text_functions.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTest>

#include "support/unexpected_warnings.h"

class TextFunctionsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void removesDiacritics_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("ligatures and sharp s")
            << QStringLiteral("Œuvre Ärger straße") << QStringLiteral("OEuvre Arger strase");
        QTest::newRow("every upper letter") << QStringLiteral("ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝŸ¥ŠŽŒ")
                                            << QStringLiteral("AAAAAAAECEEEEIIIIDNOOOOOOUUUUYYYSZOE");
        QTest::newRow("every lower letter") << QStringLiteral("àáâãäåæçèéêëìíîïðñòóôõöøùúûüýÿšžœßµ")
                                            << QStringLiteral("aaaaaaaeceeeeiiiionoooooouuuuyyszoesu");
        QTest::newRow("kept characters") << QStringLiteral("×÷Þþ€ abc-1") << QStringLiteral("×÷Þþ€ abc-1");
        QTest::newRow("empty") << QString() << QString();
    }

    void removesDiacritics()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(Misc::removeDiacritics(text), folded);
    }

    void clampsRanges_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("clampedFirst");
        QTest::addColumn<int>("clampedSecond");
        QTest::newRow("low end") << -20 << 3 << 10 << -10 << 3;
        QTest::newRow("both ends") << 50 << -50 << 10 << 10 << -10;
        QTest::newRow("inside") << -4 << 4 << 10 << -4 << 4;
    }

    void clampsRanges()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, limit);
        QFETCH(int, clampedFirst);
        QFETCH(int, clampedSecond);
        QCOMPARE(Misc::clampRange({ first, second }, limit), std::make_pair(clampedFirst, clampedSecond));
    }

    void placesTextOnCircle()
    {
        const QFont font;
        const QSizeF size = QFontMetricsF(font).size(0, QStringLiteral("N"));
        QCOMPARE(Misc::textRectOnCircle(QStringLiteral("N"), font, QPointF(10, 20), 0, 1.3).center(), QPointF(10, 20));
        const QRectF east = Misc::textRectOnCircle(QStringLiteral("N"), font, QPointF(10, 20), 100, 0);
        QCOMPARE(east.center(), QPointF(110, 20));
        QCOMPARE(east.size(), size);
    }

    void writesImageTags()
    {
        QCOMPARE(Misc::imageTag(QStringLiteral("image://shapes/1")), QStringLiteral("<img src=\"image://shapes/1\">"));
    }
};

QTEST_MAIN(TextFunctionsTest)
#include "text_functions_test.moc"
