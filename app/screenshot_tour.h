#pragma once

#include <functional>

#include <QObject>

namespace Services {
class InstanceHandler;
class SelectionFetcher;
class TestVariantHandler;
} // namespace Services

// With --take-screenshots: once the first catalogue has arrived, drives the main scene through four
// steps and writes screenshots of each, in three window sizes and every language, into the current
// directory, then quits the application. Until its catalogue, the scene tells the user that it waits
// for a sign-in.
class ScreenshotTour final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScreenshotTour)
    Q_PROPERTY(bool waitingForSignIn READ takeScreenshots NOTIFY takeScreenshotsChanged)

public:
    ScreenshotTour(Services::InstanceHandler *instanceHandler, Services::SelectionFetcher *selectionFetcher,
        Services::TestVariantHandler *testVariantHandler);
    ~ScreenshotTour() override = default;

    bool takeScreenshots() const;
    void setTakeScreenshots(bool yes);

    // Starts the tour two seconds after the first catalogue, when asked to.
    void onSelectionsFetched();
    void run();
    // One step in every size and language; a prepare that answers false skips that shot and its finish.
    void capture(
        const QString &stepName, const std::function<bool()> &prepare = {}, const std::function<void()> &finish = {});

signals:
    void takeScreenshotsChanged();

private:
    // The test of the preview: the tour's own when the catalogue has it, else one that it has.
    QObject *previewedTest() const;
    // Creates an instance of the taken variant and starts it; false without that variant.
    bool startTakenTest();

    Services::InstanceHandler *m_instanceHandler;
    Services::SelectionFetcher *m_selectionFetcher;
    Services::TestVariantHandler *m_testVariantHandler;
    bool m_takeScreenshots = false;
};
