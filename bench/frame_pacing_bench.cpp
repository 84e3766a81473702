// The frames of a window that shows a scene item, under a display: each frame is asked for by a change of
// the item and timed from the request to the swap, which gives the pacing (median and 99th percentile)
// besides the mean. An empty window sets the floor that the hardware-rendered items add to.

#include <memory>

#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QQuickWindow>

#include "bench/samples.h"
#include "misc/shader_library.h"
#include "tests/space/cube_view/cube_view_item.h"

using Bench::Samples;
using Tests::Space::CubeFaces;
using Tests::Space::CubeViewItem;

namespace {

class FilledFace final : public Tests::Space::CubeFacePainter
{
public:
    using CubeFacePainter::CubeFacePainter;

    void paint(QPainter *painter, const QRectF &rect) override
    {
        painter->fillRect(rect, QColor::fromHsv(face * 60, 200, 230, 200));
        painter->drawText(rect, Qt::AlignCenter, QString::number(face));
    }
};

std::shared_ptr<const CubeFaces> filledFaces()
{
    auto faces = std::make_shared<CubeFaces>();
    for (int face = 0; face < 6; ++face)
        faces->push_back(std::make_unique<FilledFace>(face));
    return faces;
}

// Asks for a frame, after a quarter-degree turn of the cube when there is one, and waits until it is shown.
int nextFrame(QQuickWindow &window, CubeViewItem *cube)
{
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    if (cube) {
        cube->orientation.rotate(0.25f, 0, 1, 0);
        cube->update();
    } else {
        window.update();
    }
    return loop.exec();
}

// Shows the window and its first frames, which make the resources and paint the pictures, then times one
// frame per iteration.
void frames(benchmark::State &state, QQuickWindow &window, CubeViewItem *cube)
{
    window.resize(640, 480);
    window.show();
    for (int frame = 0; frame < 3; ++frame)
        nextFrame(window, cube);
    Samples samples;
    for (auto _ : state)
        samples.time(state, [&] { return nextFrame(window, cube); });
    samples.report(state);
    window.hide();
}

void emptyWindow(benchmark::State &state)
{
    QQuickWindow window;
    frames(state, window, nullptr);
}

void cubeView(benchmark::State &state, CubeViewItem::View view, bool translucent)
{
    QQuickWindow window;
    auto *cube = new CubeViewItem(window.contentItem());
    cube->faces = filledFaces();
    cube->view = view;
    cube->translucent = translucent;
    cube->setSize({ 448, 448 });
    frames(state, window, cube);
}

} // namespace

BENCHMARK(emptyWindow)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK_CAPTURE(cubeView, front, CubeViewItem::FrontView, false)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK_CAPTURE(cubeView, corner, CubeViewItem::CornerView, false)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK_CAPTURE(cubeView, corner_translucent, CubeViewItem::CornerView, true)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    // The renderers draw with the process's library.
    const Misc::ShaderLibrary library;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
