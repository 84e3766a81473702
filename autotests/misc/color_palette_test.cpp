/*
 * Pins the palette to ten exact colours in a fixed order, so a changed, moved or missing entry
 * fails here.
 */
#include "misc/color_palette.h"

#include <QTest>

#include "support/unexpected_warnings.h"

class ColorPaletteTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void holdsTenOpaqueColours()
    {
        const QList<QColor> expected { QColor(0xdd, 0x1a, 0x20), QColor(0x82, 0x5a, 0x2c), QColor(0x00, 0x91, 0xd9),
            QColor(0x32, 0xcd, 0x32), QColor(0xff, 0x90, 0x13), QColor(0xe4, 0x00, 0xab), QColor(0x99, 0x00, 0xff),
            QColor(0xff, 0xbf, 0x13), QColor(0xc0, 0xc0, 0xc0), QColor(0x80, 0x80, 0x80) };
        const auto &palette = Misc::colorPalette();
        // The size must be checked before the loop: a failed QCOMPARE leaves the test, so a longer
        // palette never indexes past the ten expected colours.
        QCOMPARE(palette.size(), size_t(10));
        for (size_t index = 0; index < palette.size(); ++index) {
            QCOMPARE(palette.at(index).rgba(), expected.at(qsizetype(index)).rgba());
            QCOMPARE(palette.at(index).alpha(), 255);
        }
    }
};

QTEST_GUILESS_MAIN(ColorPaletteTest)
#include "color_palette_test.moc"
