import QtQuick

// The members of a composite statement or answer in the flow that it asks for, by the window's
// orientation: top to bottom (1), one under the other and as wide as the composite, or left to right
// (0), as many to a row as fit the width, at most the maximum number of columns (-1 for no limit),
// each member at its own width unless it is wider than a row, the rows centred. Its own implicit size
// comes from the members' implicit sizes, never from the widths it gives them, so that composites nest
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
    readonly property int naturalColumns: maximumColumns > 0 ? Math.min(maximumColumns, members.length) : members.length
    property var members: []

    // Lays out the item of a member, made in the container.
    function place(item) {
        item.width = Qt.binding(function () {
            return root.across ? Math.min(item.implicitWidth, root.width) : root.width;
        });
        members = members.concat([item]);
    }

    // The widest row of columns members, of their implicit widths.
    function widestRow(columns) {
        let widest = 0;
        let row = 0;
        for (let i = 0; i < members.length; ++i) {
            row += (i % columns === 0 ? 0 : spacing) + members[i].implicitWidth;
            widest = Math.max(widest, row);
            if (i % columns === columns - 1)
                row = 0;
        }
        return widest;
    }

    // As many columns as the members, in their order, fit the width, and at least one.
    function fittingColumns() {
        let columns = Math.max(1, naturalColumns);
        while (columns > 1 && widestRow(columns) > width)
            --columns;
        return columns;
    }

    implicitWidth: {
        if (across)
            return widestRow(Math.max(1, naturalColumns));
        let widest = 0;
        for (let i = 0; i < members.length; ++i)
            widest = Math.max(widest, members[i].implicitWidth);
        return widest;
    }
    implicitHeight: grid.height

    // Across, the grid is as wide as its widest row and centred; down, as wide as the composite.
    Grid {
        id: grid

        x: root.across ? Math.max(0, (root.width - width) / 2) : 0
        width: root.across ? undefined : root.width
        columns: root.across ? root.fittingColumns() : 1
        spacing: root.spacing
    }
}
