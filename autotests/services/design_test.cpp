/*
 * Checks what Services::Design gives the interface: stored preferences, font sizes, spacings and
 * colours. A data-driven test takes its rows from the method of the same name ending in _data, and
 * init() empties the settings store before each row, so a row sees only what it writes itself.
 * Results are compared at up to four places: the getters, the change signals caught by QSignalSpy,
 * the keys in Misc::Settings, and Core::DesignFeed, from which painted items read. The store must
 * be redirected in initTestCase() before any settings object is built.
 */
#include "services/design.h"

#include <cmath>
#include <limits>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "core/design_feed.h"
#include "misc/design_colors.h"
#include "misc/settings.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Services::Design;

namespace {

// A question with a fixed score. The score is signed and the maximum unsigned, as in the base
// class, so a row can set a negative score against a maximum beyond the range of int.
class FakeQuestion final : public Core::Questions::Question
{
public:
    FakeQuestion(int score, unsigned int maxScore)
        : m_score(score)
        , m_maxScore(maxScore)
    { }

    int score() const override { return m_score; }
    unsigned int maxScore() const override { return m_maxScore; }

private:
    int m_score;
    unsigned int m_maxScore;
};

// Colours computed elsewhere may round one step apart.
bool closeTo(QColor actual, QColor expected)
{
    // Each colour channel may be off by one, so an expected red of 0xca accepts 0xc9 to 0xcb.
    // Alpha must match exactly.
    return qAbs(actual.red() - expected.red()) <= 1 && qAbs(actual.green() - expected.green()) <= 1
        && qAbs(actual.blue() - expected.blue()) <= 1 && actual.alpha() == expected.alpha();
}

} // namespace

class DesignTest : public QObject
{
    Q_OBJECT

private slots:
    // A settings store of this run alone.
    void initTestCase()
    {
        QVERIFY(m_configHome.isValid());
        // Comes before the first Misc::Settings of the run. Otherwise init() would clear the store
        // of the user who runs the tests.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configHome.path()));
    }

    void init()
    {
        TestSupport::failOnUnexpectedWarnings();
        // Runs before each data row too. Without it, the row "nothing stored" could read values
        // left over from an earlier test.
        Misc::Settings().clear();
    }

    void readsThePreferences_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<double>("userFontRatio");
        QTest::addColumn<double>("testZoom");
        QTest::addColumn<uint>("stanineClassPrecision");
        QTest::newRow("nothing stored") << QVariantMap() << 1.0 << 1.0 << 0u;
        // A stored z of 0.8 is passed over while the key t is absent, and the zoom stays 1.0. The
        // next row adds t as false, and the same 0.8 counts.
        QTest::newRow("zoom never saved") << QVariantMap { { u"z"_s, 0.8 } } << 1.0 << 1.0 << 0u;
        QTest::newRow("zoom saved") << QVariantMap { { u"z"_s, 0.8 }, { u"t"_s, false } } << 1.0 << 0.8 << 0u;
        QTest::newRow("ratio and precision") << QVariantMap { { u"s"_s, 1.5 }, { u"j"_s, 3u } } << 1.5 << 1.0 << 3u;
    }

    void readsThePreferences()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(double, userFontRatio);
        QFETCH(double, testZoom);
        QFETCH(uint, stanineClassPrecision);
        {
            // The values are written before Design exists, so the getters below show what a newly
            // built Design reads.
            Misc::Settings settings;
            for (auto it = stored.cbegin(); it != stored.cend(); ++it)
                settings.setValue(it.key(), it.value());
        }
        const Design design;
        QCOMPARE(design.userFontRatio(), userFontRatio);
        QCOMPARE(design.testZoom(), testZoom);
        QCOMPARE(design.stanineClassPrecision(), stanineClassPrecision);
    }

    void savesEveryPreferenceAtEachChange()
    {
        {
            Misc::Settings settings;
            settings.setValue(u"z"_s, 0.8);
        }
        Design design;
        // Building a Design does not write t by itself; that waits for the first change.
        QVERIFY(!Misc::Settings().contains(u"t"_s));
        // One changed preference stores the others as well. The z of 0.8 written above turns into
        // 1.0, because without t it was not taken over as the zoom.
        design.setStanineClassPrecision(2);
        const Misc::Settings settings;
        QCOMPARE(settings.value(u"j"_s).toUInt(), 2u);
        QCOMPARE(settings.value(u"s"_s).toDouble(), 1.0);
        QCOMPARE(settings.value(u"z"_s).toDouble(), 1.0);
        QCOMPARE(settings.value(u"t"_s).toBool(), false);
        design.setUserFontRatio(1.25);
        QCOMPARE(Misc::Settings().value(u"s"_s).toDouble(), 1.25);
        design.setTestZoom(0.6);
        // A second Design gives 0.6 only if t was stored too. With z alone it would fall back to
        // 1.0, as the row "zoom never saved" shows.
        QCOMPARE(Design().testZoom(), 0.6);
    }

    void keepsTheTestZoomInRange_data()
    {
        // The zoom is held between 0.5 and 1.0: 2.0 becomes 1.0, 0.2 becomes 0.5, and 0.75 stays
        // as it is.
        QTest::addColumn<double>("written");
        QTest::addColumn<double>("stored");
        QTest::newRow("above") << 2.0 << 1.0;
        QTest::newRow("below") << 0.2 << 0.5;
        QTest::newRow("inside") << 0.75 << 0.75;
        // Comparisons with NaN are false, so a plain clamp would let it through. The lower bound
        // is expected instead.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0.5;
    }

    void keepsTheTestZoomInRange()
    {
        QFETCH(double, written);
        QFETCH(double, stored);
        Design design;
        QSignalSpy testZoomChanged(&design, &Design::testZoomChanged);
        design.setTestZoom(written);
        // The repeated call must stay silent. For NaN this needs the comparison to use the limited
        // value, since NaN differs even from itself.
        design.setTestZoom(written);
        QCOMPARE(design.testZoom(), stored);
        // The zoom starts at 1.0. Writing 2.0 is limited to 1.0 and changes nothing, so no signal
        // comes; writing 0.2 moves it to 0.5 once, so one comes.
        QCOMPARE(testZoomChanged.size(), stored == 1.0 ? 0 : 1);
        if (!testZoomChanged.isEmpty())
            QCOMPARE(testZoomChanged.at(0).at(0).toDouble(), stored);
        // The default of 1.0 serves the row "above", where nothing changes and the key may be
        // absent.
        QCOMPARE(Misc::Settings().value(u"z"_s, 1.0).toDouble(), stored);
    }

    void ignoresUnchangedPreferences()
    {
        Design design;
        QSignalSpy fontRatioChanged(&design, &Design::fontRatioChanged);
        QSignalSpy precisionChanged(&design, &Design::stanineClassPrecisionChanged);
        // This double is distinct from 1.0, so only a comparison with a tolerance counts it as
        // unchanged.
        design.setUserFontRatio(1.0 + 1e-14);
        design.setStanineClassPrecision(0);
        QCOMPARE(fontRatioChanged.size(), 0);
        QCOMPARE(precisionChanged.size(), 0);
        // An unchanged value must not touch the store either, because one write would bring in the
        // other preferences too.
        QVERIFY(Misc::Settings().allKeys().isEmpty());
    }

    void scalesTheFontsByTheUserRatio()
    {
        Design design;
        QSignalSpy fontRatioChanged(&design, &Design::fontRatioChanged);
        QCOMPARE(design.normalFontSize(), 12.0);
        design.setUserFontRatio(1.5);
        QCOMPARE(fontRatioChanged.size(), 1);
        const QList<double> sizes { design.tinyFontSize(), design.smallFontSize(), design.normalFontSize(),
            design.leadFontSize(), design.bigFontSize(), design.hugeFontSize(), design.cosmicFontSize(),
            design.subtitleFontSize(), design.titleFontSize() };
        // These are the base sizes times 1.5, in the order of the list above: the normal size goes
        // from 12 to 18, and the tiny one from 7 to 10.5.
        const QList<double> expected { 10.5, 13.5, 18, 24, 33, 54, 108, 30, 33 };
        QCOMPARE(sizes, expected);
        // Painted items read the sizes below this layer.
        QCOMPARE(Core::DesignFeed::normalFontSize(), 18.0);
        QCOMPARE(Core::DesignFeed::leadFontSize(), 24.0);
    }

    // The offscreen screen has 96 logical dots per inch.
    void scalesTheSpacingsByTheScreen()
    {
        Design design;
        // Spacings are scaled from 72 units per inch to the screen's 96, a factor of 4/3. The
        // medium spacing of 18 thus becomes 24, and 36 at the factor of 2 set below.
        QCOMPARE(design.scaleFactor(), 96.0 / 72.0);
        QCOMPARE(design.mediumSpacing(), 24.0);
        QSignalSpy scaleFactorChanged(&design, &Design::scaleFactorChanged);
        design.setScaleFactor(2);
        // Unlike the preferences, the scale factor signals again when the same value is set, hence
        // two signals.
        design.setScaleFactor(2);
        QCOMPARE(scaleFactorChanged.size(), 2);
        QCOMPARE(scaleFactorChanged.at(0).at(0).toDouble(), 2.0);
        QCOMPARE(Core::DesignFeed::scaleFactor(), 2.0);
        const QList<double> spacings { design.noSpacing(), design.tinySpacing(), design.smallSpacing(),
            design.mediumSpacing(), design.bigSpacing() };
        QCOMPARE(spacings, (QList<double> { 0, 16, 24, 36, 52 }));
    }

    void publishesTheConstantColours()
    {
        const Design design;
        // The names are those of Qt properties and are looked up at run time, as QML does. A
        // renamed property therefore compiles but fails here.
        const QList<std::pair<const char *, QColor>> colours {
            { "altRedColor", Misc::DesignColors::altRedColor() },
            { "blueColor", Misc::DesignColors::blueColor() },
            { "lightGreenColor", QColor(0x32, 0xcd, 0x32) },
            { "lightRedColor", QColor(0xff, 0x63, 0x47) },
            { "primaryColor", QColor(0x00, 0x91, 0xd9) },
            { "secondaryColor", QColor(0xdd, 0x1a, 0x20) },
            { "verifiedAnswerColor", QColor(0x32, 0xcd, 0x32, 110) },
            { "halfVerifiedAnswerColor", QColor(0xff, 0x90, 0x13, 110) },
            { "unverifiedAnswerColor", QColor(0xff, 0x63, 0x47, 110) },
        };
        // rgba() includes alpha, so the 110 of the answer colours is checked along with red, green
        // and blue.
        for (const auto &[name, colour] : colours)
            QCOMPARE(design.property(name).value<QColor>().rgba(), colour.rgba());
    }

    void signalsOnlyChangedColours()
    {
        Design design;
        // The colour starts out invalid, so setting black counts as a change. Black twice and
        // white once then give two signals.
        QVERIFY(!design.foregroundColor().isValid());
        QSignalSpy colorsChanged(&design, &Design::colorsChanged);
        design.setForegroundColor(Qt::black);
        design.setForegroundColor(Qt::black);
        design.setBackgroundColor(Qt::white);
        QCOMPARE(colorsChanged.size(), 2);
        QCOMPARE(design.foregroundColor(), QColor(Qt::black));
        QCOMPARE(Core::DesignFeed::foregroundColor(), QColor(Qt::black));
        QCOMPARE(Core::DesignFeed::backgroundColor(), QColor(Qt::white));
        design.setDisabledLowColor(Qt::gray);
        QCOMPARE(Core::DesignFeed::disabledLowColor(), QColor(Qt::gray));
        // These colours are not preferences: setting them leaves the store empty.
        QVERIFY(Misc::Settings().allKeys().isEmpty());
    }

    // Red for the lowest classes, through green in the middle, to blue for the highest.
    void coloursTheStanineClasses_data()
    {
        QTest::addColumn<double>("stanineClass");
        QTest::addColumn<QColor>("colour");
        // Classes outside 1 to 9 take the colour of the nearest end: 0 looks like 1, and 12 like
        // 9.
        QTest::newRow("0") << 0.0 << QColor(0xb2, 0x12, 0x12);
        QTest::newRow("1") << 1.0 << QColor(0xb2, 0x12, 0x12);
        QTest::newRow("2") << 2.0 << QColor(0xca, 0x4b, 0x0d);
        // Fractions are blended between their neighbours. Green lies halfway between 0x4b (75) and
        // 0x88 (136), about 105 or 0x69, and blue between 0x0d and 0x09, which is 0x0b.
        QTest::newRow("2.5") << 2.5 << QColor(0xca, 0x69, 0x0b);
        QTest::newRow("3") << 3.0 << QColor(0xca, 0x88, 0x09);
        QTest::newRow("4") << 4.0 << QColor(0xb5, 0xb2, 0x04);
        QTest::newRow("5") << 5.0 << QColor(0x71, 0xb2, 0x00);
        QTest::newRow("6") << 6.0 << QColor(0x1c, 0xb2, 0x1a);
        QTest::newRow("7") << 7.0 << QColor(0x21, 0xb2, 0x88);
        QTest::newRow("8") << 8.0 << QColor(0x25, 0x75, 0xb2);
        QTest::newRow("9") << 9.0 << QColor(0x12, 0x12, 0xb2);
        QTest::newRow("12") << 12.0 << QColor(0x12, 0x12, 0xb2);
    }

    void coloursTheStanineClasses()
    {
        QFETCH(double, stanineClass);
        QFETCH(QColor, colour);
        const QColor actual = Design().colorForClass(stanineClass);
        // QCOMPARE would demand equal colours, so closeTo() decides and the message names both.
        QVERIFY2(closeTo(actual, colour), qPrintable(actual.name() + u" instead of "_s + colour.name()));
    }

    void coloursAQuestionByItsScore_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<uint>("maxScore");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("full score") << 3 << 3u << Misc::DesignColors::verifiedAnswerColor();
        // Zero out of zero counts as a full score, not as a missing one.
        QTest::newRow("nothing to score") << 0 << 0u << Misc::DesignColors::verifiedAnswerColor();
        QTest::newRow("partly right") << 1 << 3u << Misc::DesignColors::halfVerifiedAnswerColor();
        QTest::newRow("no score") << 0 << 3u << Misc::DesignColors::unverifiedAnswerColor();
        QTest::newRow("negative score") << -2 << 3u << Misc::DesignColors::unverifiedAnswerColor();
        // Converted to unsigned, -1 becomes 4294967295, equal to this maximum. A comparison in
        // unsigned arithmetic would colour the question as fully right.
        QTest::newRow("negative against a huge maximum")
            << -1 << std::numeric_limits<uint>::max() << Misc::DesignColors::unverifiedAnswerColor();
    }

    void coloursAQuestionByItsScore()
    {
        QFETCH(int, score);
        QFETCH(uint, maxScore);
        QFETCH(QColor, colour);
        FakeQuestion question(score, maxScore);
        QCOMPARE(Design().backgroundColorForQuestion(&question), colour);
    }

    // A null question is allowed and gives a fully transparent colour.
    void marksNothingWithoutAQuestion() { QCOMPARE(Design().backgroundColorForQuestion(nullptr).alpha(), 0); }

private:
    // Lives as long as the test object, so the store's directory stays until the last test and is
    // then removed.
    QTemporaryDir m_configHome;
};

// Design reads the screen's resolution, so the run needs the GUI application that QTEST_MAIN
// creates.
QTEST_MAIN(DesignTest)
#include "design_test.moc"
