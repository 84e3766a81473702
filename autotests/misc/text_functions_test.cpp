/*
 * Checks the text helpers in Misc: folding accented letters to plain ones, limiting a pair of
 * integers, placing a text rectangle on a circle and building an image tag. The first two run from
 * tables, where a function ending in _data fills the rows that the test of the same name fetches
 * by column name. The rest compute their expectation in place.
 */
#include "misc/text_functions.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTest>

#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;

class TextFunctionsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void removesDiacritics_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("ligatures and sharp s") << u"Œuvre Ärger straße"_s << u"OEuvre Arger strase"_s;
        QTest::newRow("every upper letter")
            << u"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝŸ¥ŠŽŒ"_s << u"AAAAAAAECEEEEIIIIDNOOOOOOUUUUYYYSZOE"_s;
        // Not simply the upper row in lower case: Ð folds to D but ð to o, and ß and µ give a
        // single s and u.
        QTest::newRow("every lower letter")
            << u"àáâãäåæçèéêëìíîïðñòóôõöøùúûüýÿšžœßµ"_s << u"aaaaaaaeceeeeiiiionoooooouuuuyyszoesu"_s;
        QTest::newRow("kept characters") << u"×÷Þþ€ abc-1"_s << u"×÷Þþ€ abc-1"_s;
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
        // Both numbers are limited to -limit..limit separately: -20 becomes -10 while 3 stays.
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
        const QSizeF size = QFontMetricsF(font).size(0, u"N"_s);
        // With radius 0 the angle of 1.3 has no effect, so the text is centred on the circle's
        // centre.
        QCOMPARE(Misc::textRectOnCircle(u"N"_s, font, QPointF(10, 20), 0, 1.3).center(), QPointF(10, 20));
        // Angle 0 points right: the centre moves from x 10 to 110, and the rectangle keeps the
        // size of the text.
        const QRectF east = Misc::textRectOnCircle(u"N"_s, font, QPointF(10, 20), 100, 0);
        QCOMPARE(east.center(), QPointF(110, 20));
        QCOMPARE(east.size(), size);
    }

    void writesImageTags() { QCOMPARE(Misc::imageTag(u"image://shapes/1"_s), u"<img src=\"image://shapes/1\">"_s); }
};

// Font metrics need a GUI application object, so the guiless main would not do here.
QTEST_MAIN(TextFunctionsTest)
#include "text_functions_test.moc"
