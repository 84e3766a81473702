/*
 * Shows a PixmapViewItem in a 200 x 200 window and compares its implicit size and the pixels of
 * the grabbed frame with what was set. init() builds a new white window before a test, with the
 * item at (10, 10), so the item's own pixel (x, y) is read at (x + 10, y + 10). White at a place
 * means that the item painted nothing there.
 */
#include "misc/pixmap_view_item.h"

#include <memory>

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "support/unexpected_warnings.h"

using Misc::PixmapViewItem;

namespace {

QPixmap filled(QSize size, QColor color)
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

} // namespace

class PixmapViewItemTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestSupport::failOnUnexpectedWarnings();
        m_window = std::make_unique<QQuickWindow>();
        m_window->setColor(Qt::white);
        m_window->resize(200, 200);
        m_item = new PixmapViewItem(m_window->contentItem());
        m_item->setPosition({ 10, 10 });
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // m_item keeps its old value here; the next init() replaces it before a test uses it.
    void cleanup() { m_window.reset(); }

    void takesThePixmapsSizeAsImplicitSize()
    {
        QCOMPARE(m_item->implicitWidth(), 0.0);
        QCOMPARE(m_item->implicitHeight(), 0.0);
        QSignalSpy pixmapChanged(m_item, &PixmapViewItem::pixmapChanged);
        const QPixmap pixmap = filled({ 30, 20 }, Qt::red);
        m_item->setPixmap(pixmap);
        m_item->setPixmap(pixmap);
        // Setting an equal pixmap signals again: two calls, two signals.
        QCOMPARE(pixmapChanged.size(), 2);
        QCOMPARE(m_item->implicitWidth(), 30.0);
        QCOMPARE(m_item->implicitHeight(), 20.0);
        m_item->setPixmap(QPixmap());
        QCOMPARE(m_item->implicitWidth(), 0.0);
    }

    void paintsThePixmapUnscaledAtTheTopLeft()
    {
        m_item->setSize({ 60, 60 });
        m_item->setPixmap(filled({ 30, 20 }, Qt::red));
        const QImage image = grab();
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::red));
        // The pixmap covers 10 to 39 across and 10 to 29 down, so this is its last pixel. The
        // white points after it lie inside the 60 x 60 item, where a scaled pixmap would show.
        QCOMPARE(image.pixelColor(39, 29), QColor(Qt::red));
        QCOMPARE(image.pixelColor(41, 15), QColor(Qt::white));
        QCOMPARE(image.pixelColor(15, 31), QColor(Qt::white));
        QCOMPARE(image.pixelColor(9, 9), QColor(Qt::white));
    }

    void clipsToASmallerItem()
    {
        m_item->setPixmap(filled({ 30, 20 }, Qt::red));
        m_item->setSize({ 10, 10 });
        const QImage image = grab();
        QCOMPARE(image.pixelColor(19, 19), QColor(Qt::red));
        // The pixmap would reach this point, but the item ends at 19.
        QCOMPARE(image.pixelColor(25, 15), QColor(Qt::white));
        QCOMPARE(image.pixelColor(15, 25), QColor(Qt::white));
    }

    void repaintsANewPixmapOfTheSameSize()
    {
        m_item->setSize({ 30, 20 });
        m_item->setPixmap(filled({ 30, 20 }, Qt::red));
        QCOMPARE(grab().pixelColor(20, 20), QColor(Qt::red));
        // Neither size changes here, so the new pixmap itself has to cause the repaint.
        m_item->setPixmap(filled({ 30, 20 }, Qt::blue));
        QCOMPARE(grab().pixelColor(20, 20), QColor(Qt::blue));
    }

    void paintsNothingWithoutAPixmap()
    {
        m_item->setSize({ 30, 20 });
        QCOMPARE(grab().pixelColor(20, 20), QColor(Qt::white));
    }

private:
    QImage grab() { return m_window->grabWindow().convertToFormat(QImage::Format_RGB32); }

    std::unique_ptr<QQuickWindow> m_window;
    PixmapViewItem *m_item = nullptr;
};

QTEST_MAIN(PixmapViewItemTest)
#include "pixmap_view_item_test.moc"
