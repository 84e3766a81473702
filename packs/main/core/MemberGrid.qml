import QtQuick

// The members of a composite statement or answer in the flow that it asks for, by the window's
// orientation: top to bottom (1), one under the other and as wide as the composite, or left to right
// (0), in rows of at most the maximum number of columns (-1 for no limit), each member at its own
// width, all narrowed in the same ratio when the widest row does not fit. Its own implicit size comes
// from the members' implicit sizes, never from the widths it gives them, so that composites nest
// without a loop.
Item {
    id: root

    required property QtObject composite
    property real spacing: Math.max(0, composite.spacing)
    // Where the members' items are made.
    readonly property Item container: grid
    readonly property bool landscape: Window.width >= Window.height
    readonly property bool across: (landscape ? composite.landscapeFlow : composite.portraitFlow) === 0
    readonly property int maximumColumns: landscape ? composite.landscapeMaximumColumns : composite.portraitMaximumColumns
    property var members: []

    // Lays out the item of a member, made in the container.
    function place(item) {
        item.width = Qt.binding(function () {
            if (!root.across)
                return root.width;
            return item.implicitWidth * Math.min(1, root.width / Math.max(1, root.implicitWidth));
        });
        members = members.concat([item]);
    }

    implicitWidth: {
        let widest = 0;
        let row = 0;
        for (let i = 0; i < members.length; ++i) {
            if (!members[i].visible)
                continue;
            if (!across) {
                widest = Math.max(widest, members[i].implicitWidth);
                continue;
            }
            row += (i % grid.columns === 0 ? 0 : spacing) + members[i].implicitWidth;
            widest = Math.max(widest, row);
            if (i % grid.columns === grid.columns - 1)
                row = 0;
        }
        return widest;
    }
    implicitHeight: grid.height

    Grid {
        id: grid

        width: root.width
        columns: root.across ? Math.max(1, root.maximumColumns > 0 ? Math.min(root.maximumColumns, root.members.length) : root.members.length) : 1
        spacing: root.spacing
    }
}
