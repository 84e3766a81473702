#pragma once

#include <memory>

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>

class QColor;

namespace Core::Questions {
class Question;
}

namespace TestSupport {

// A white window of a QML engine with an empty host item, where the tests of statements and of the
// test kinds create the items of what they render, grab and click.
class SceneHost final
{
    Q_DISABLE_COPY_MOVE(SceneHost)

public:
    enum class Frame {
        // The host fills the window.
        Bare,
        // The host is the running screen's question area in a window of that size: inside the margins,
        // below the run's header and above its buttons, scrolling when the question is taller, as the
        // program's running screen (packs/main/InstanceRunning.qml) lays it out.
        QuestionArea,
    };

    explicit SceneHost(QSize size = { 400, 300 }, Frame frame = Frame::Bare);
    ~SceneHost();

    // Shows the window; false when it has no host or is not exposed.
    bool show();
    // The scene of the question, made in the host and as wide as it (in a question area also as high,
    // the area growing to the scene's implicit height), as the instance's scene makes it; null when the
    // question makes no item.
    QQuickItem *showQuestion(Core::Questions::Question *question);
    // Gives the keyboard to the window's key sink, as the page running an instance keeps it, so that
    // the keys reach the scene only through its handleKey.
    void keepKeys();
    // The window as drawn once the pending changes are rendered.
    QImage grab();

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem *host = nullptr;
};

// Channels within tolerance, for antialiased and blended pixels.
bool near(const QColor &actual, const QColor &expected, int tolerance = 24);
// How many pixels of the rectangle are near the colour.
int pixelsNear(const QImage &image, const QRect &rect, const QColor &colour, int tolerance = 40);

} // namespace TestSupport
