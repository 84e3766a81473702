// A board of stacks on a device that cannot draw instances: an OpenGL 3.0 context, which Mesa gives
// when told to, has no instanced drawing for the framework. The item shows red and says why each time
// it is drawn, and the program goes on.
#include <QGuiApplication>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include "misc/color_palette.h"
#include "misc/shader_library.h"
#include "support/scene_click.h"
#include "support/unexpected_warnings.h"
#include "tests/space/cube_stacks/grid.h"
#include "tests/space/cube_stacks/stack_item.h"

using namespace Qt::StringLiterals;
using Tests::Space::CubeStacks::StackItem;

class StackItemWithoutInstancingTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void showsRedAndGoesOn()
    {
        const QRegularExpression warning(u"^Fatal error: instancing is not supported on this device:"_s);
        QTest::ignoreMessage(QtWarningMsg, warning);
        QQuickWindow window;
        window.setColor(Qt::white);
        window.resize(300, 300);
        auto *item = new StackItem(window.contentItem());
        item->setSize({ 200, 200 });
        auto grid = std::make_shared<Tests::Space::CubeStacks::Grid>(3, 3);
        std::fill(grid->cells.begin(), grid->cells.end(), 2);
        item->grid = grid;
        item->colour = Misc::colorPalette()[1];
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        waitForLayout(&window);
        const QImage shown = window.grabWindow();
        QCOMPARE(shown.pixelColor(100, 100), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(250, 250), QColor(Qt::white));
        // Drawn again, it says so again.
        QTest::ignoreMessage(QtWarningMsg, warning);
        item->angle = 30;
        item->update();
        waitForLayout(&window);
        QCOMPARE(window.grabWindow().pixelColor(100, 100), QColor(Qt::red));
    }

private:
    Misc::ShaderLibrary m_library;
};

int main(int argc, char *argv[])
{
    qputenv("MESA_GL_VERSION_OVERRIDE", "3.0");
    QGuiApplication application(argc, argv);
    StackItemWithoutInstancingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "stack_item_without_instancing_scene_test.moc"
