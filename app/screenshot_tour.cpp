/*
 * Drives the main window through scripted steps and saves PNG images of them. A fetched catalogue
 * starts run after a delay; run calls capture once per step, and capture goes through the sizes
 * and languages, calling the step's prepare before a shot and its finish after it. The steps find
 * scene items by object name and keep their order, since the edit step needs the preview form to
 * be there. Waiting is done in nested event loops, so scene objects can change or vanish during a
 * wait.
 */
#include "app/screenshot_tour.h"

#include <array>

#include <QEventLoop>
#include <QImage>
#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QTimer>

#include "app/application.h"
#include "app/find_item_by_object_name.h"
#include "models/test.h"
#include "models/test_variant.h"
#include "services/instance_handler.h"
#include "services/localization.h"
#include "services/selection_fetcher.h"
#include "services/test_variant_handler.h"

using namespace Qt::StringLiterals;

namespace {

// Sizes of the saved images in device pixels; capture divides them by the window's pixel ratio.
constexpr std::array windowSizes { QSize(1242, 2688), QSize(1242, 2208), QSize(2732, 2048) };
const QString previewedTestId = u"1e8f6d17-2e3c-4716-bdae-88ef144f8aa7"_s;
const QString editedTestVariantId = u"d2a240bc-7302-4503-be28-76afa0b153b0"_s;
const QString takenTestVariantId = u"afc45095-73fd-458b-ad0b-512cfccf2072"_s;

// The scenes, timers and replies go on while the tour waits.
void wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Waits for the condition, ten seconds at most; whether it holds.
bool waitUntil(const std::function<bool()> &condition)
{
    // The condition is tested before the first wait and once more after the last: 200 waits of 50
    // ms make the limit. Only the nominal waits are counted, so slow event handling can stretch
    // the real time.
    for (int waited = 0; !condition(); waited += 50) {
        if (waited >= 10000)
            return false;
        wait(50);
    }
    return true;
}

// Skipped when the scene lacks the item or the function.
bool invoke(const QString &objectName, const char *function, const QVariant &argument = {})
{
    QQuickItem *item = Misc::findItemByObjectName(objectName);
    if (!item)
        return false;
    if (!argument.isValid())
        return QMetaObject::invokeMethod(item, function);
    // An untyped parameter of a QML function is a QVariant, so the argument has to be passed as
    // one for the call to match.
    return QMetaObject::invokeMethod(item, function, Q_ARG(QVariant, argument));
}

// The scene takes the copy over; a copy that no scene took is deleted.
void editCopy(const Models::TestVariant *variant)
{
    Models::TestVariant *copy = variant->makeCopy();
    if (!invoke(u"testPreviewForm"_s, "needEditTestVariant", QVariant::fromValue<QObject *>(copy)))
        delete copy;
}

QString fileName(const QString &language, const QImage &image, const QString &stepName)
{
    return u"screenshot_%1_%2x%3@%4x_%5.png"_s.arg(language)
        .arg(image.width())
        .arg(image.height())
        .arg(QString::number(image.devicePixelRatio(), 'g', QLocale::FloatingPointShortest), stepName);
}

} // namespace

ScreenshotTour::ScreenshotTour(Services::InstanceHandler *instanceHandler, Services::SelectionFetcher *selectionFetcher,
    Services::TestVariantHandler *testVariantHandler)
    : m_instanceHandler(instanceHandler)
    , m_selectionFetcher(selectionFetcher)
    , m_testVariantHandler(testVariantHandler)
{ }

bool ScreenshotTour::takeScreenshots() const
{
    return m_takeScreenshots;
}

void ScreenshotTour::setTakeScreenshots(bool yes)
{
    if (m_takeScreenshots == yes)
        return;
    m_takeScreenshots = yes;
    emit takeScreenshotsChanged();
}

void ScreenshotTour::onSelectionsFetched()
{
    if (!m_takeScreenshots)
        return;
    // Cleared before the timer starts, so that a second catalogue arriving within the two seconds,
    // or during the tour, does not start another one.
    setTakeScreenshots(false);
    // The tour as context: a timer outliving it would run on a destroyed object.
    QTimer::singleShot(2000, Qt::CoarseTimer, this, [this] { run(); });
}

void ScreenshotTour::run()
{
    // The condition is checked anew for each size and language: a shot is skipped while the list
    // is not in the scene.
    capture(u"1_test_list"_s, [] { return Misc::findItemByObjectName(u"swtf"_s) != nullptr; });

    if (QObject *test = previewedTest())
        invoke(u"swtf"_s, "needPreviewTest", QVariant::fromValue(test));
    capture(u"2_psychometric_instructions"_s);

    // The form is looked up before the copy is made, so no variant is copied for a scene that
    // cannot take it.
    if (const Models::TestVariant *variant = m_testVariantHandler->findTestVariantById(editedTestVariantId);
        variant && Misc::findItemByObjectName(u"testPreviewForm"_s))
        editCopy(variant);
    capture(u"3_fuel_truck_customization"_s);

    // Each shot gets an instance of its own: prepare creates it and finish abandons it, so the
    // next size or language starts afresh.
    capture(
        u"4_psychometric_test"_s, [this] { return startTakenTest(); },
        [] {
            if (invoke(u"instanceForm"_s, "abandonInstance"))
                wait(1000);
        });

    QCoreApplication::exit(0);
}

QObject *ScreenshotTour::previewedTest() const
{
    if (Models::Test *test = m_selectionFetcher->findTestById(previewedTestId))
        return test;
    // A catalogue without that test still shows a preview: of the taken variant's test, or the first.
    if (const Models::TestVariant *variant = m_testVariantHandler->findTestVariantById(takenTestVariantId)) {
        if (Models::Test *test = m_selectionFetcher->findTestById(variant->testId()))
            return test;
    }
    const QList<Models::Test *> &tests = m_selectionFetcher->allTests();
    return tests.isEmpty() ? nullptr : tests.constFirst();
}

bool ScreenshotTour::startTakenTest()
{
    Models::TestVariant *variant = m_testVariantHandler->findTestVariantById(takenTestVariantId);
    if (!variant)
        return false;
    m_instanceHandler->createInstance(nullptr, variant);
    // The shot shows a question being answered: past the briefing and its countdown.
    QQuickItem *panel = Misc::findItemByObjectName(u"instancePanel"_s);
    // Without a panel the condition stays false and the wait runs out, so the code below may use
    // the pointer without a null check. A timeout still answers true: the instance has been
    // created, and only a true answer lets finish abandon it.
    if (!waitUntil([panel] { return panel && panel->property("stage").toString() == "briefing"_L1; }))
        return true;
    invoke(u"instancePanel"_s, "begin");
    waitUntil([panel] { return panel->property("stage").toString() == "running"_L1; });
    return true;
}

void ScreenshotTour::capture(
    const QString &stepName, const std::function<bool()> &prepare, const std::function<void()> &finish)
{
    QQuickWindow *window = Application::mainWindow();
    Services::Localization *localization = Application::localization();
    if (!window || !localization)
        return;
    const QRect geometry = window->geometry();
    // Set before resizing, so that where the platform honours the hint, the window manager does
    // not hold the window to the screen's size.
    window->setFlag(Qt::BypassWindowManagerHint, true);

    for (const QSize size : windowSizes) {
        const qreal ratio = window->devicePixelRatio();
        // Window geometry is in device-independent pixels: at ratio 2, 1242 by 2688 becomes 621 by
        // 1344.
        window->setGeometry(0, 0, qRound(size.width() / ratio), qRound(size.height() / ratio));
        wait(250);
        const QStringList languages = Services::Localization::availableLocaleNames(false);
        const QString rememberedLanguage = localization->desiredLocaleName();
        for (const QString &language : languages) {
            localization->setDesiredLocaleName(language);
            // Asked for again after each stretch in which events ran, as the old pointer may no
            // longer be the main window.
            window = Application::mainWindow();
            if (!window || (prepare && !prepare()))
                continue;
            wait(1000);
            window = Application::mainWindow();
            if (!window)
                continue;
            // Rounding can miss the wanted size: at ratio 1.25, 1242 becomes 993.6, rounded to
            // 994, which is 1242.5 device pixels. Scaling makes the image exactly 1242 wide.
            const QImage image = window->grabWindow().scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            if (!image.isNull())
                image.save(fileName(language, image, stepName), "PNG");
            if (finish)
                finish();
        }
        // Restored after each size, so the next size, the next step and the user's own setting
        // start from the language that was chosen before.
        localization->setDesiredLocaleName(rememberedLanguage);
        window = Application::mainWindow();
        if (!window)
            return;
    }
    window->setFlag(Qt::BypassWindowManagerHint, false);
    window->setGeometry(geometry);
}
