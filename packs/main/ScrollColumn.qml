import QtQuick
import QtQuick.Controls

// A column that scrolls when it is taller than its place, and brings into view what the keyboard
// reaches in it, so that Tab and the arrows never leave the focus out of sight.
Flickable {
    id: scroller

    default property alias content: column.data
    property alias spacing: column.spacing

    // Scrolls the least that shows the item whole (its top when it is taller than the view).
    function reveal(item) {
        if (!item || !column.visible)
            return;
        const top = item.mapToItem(column, 0, 0).y;
        if (top < contentY)
            contentY = top;
        else if (top + item.height > contentY + height)
            contentY = Math.min(top, top + item.height - height);
    }

    contentWidth: width
    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    Connections {
        target: scroller.Window.window

        function onActiveFocusItemChanged() {
            const focused = scroller.Window.window.activeFocusItem;
            for (let item = focused; item; item = item.parent) {
                if (item === column) {
                    scroller.reveal(focused);
                    return;
                }
            }
        }
    }

    Column {
        id: column

        // Clear of the scroll bar, which shows over the right edge.
        width: scroller.width - (scroller.contentHeight > scroller.height ? 12 : 0)
    }
}
