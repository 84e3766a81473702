import QtQuick

// The cells of the matrix row by row in square frames of the grid's lines, each cell shown by its
// own scene and centred; an empty position is an empty frame.
Grid {
    id: root

    readonly property real cellSize: 36

    columns: Math.max(1, statement.colCount)

    Repeater {
        model: statement.rowCount * statement.colCount

        Rectangle {
            id: cell

            required property int index
            property Item shown: null

            width: root.cellSize
            height: root.cellSize
            color: "#ffffff"
            border.color: "#1d2a38"
            border.width: Math.max(1, statement.borderWidth / 2)

            Component.onCompleted: {
                const part = index < statement.statements.length ? statement.statements[index] : null;
                shown = part ? part.createVisualItem(cell) : null;
                if (shown)
                    shown.anchors.centerIn = cell;
            }
        }
    }
}
