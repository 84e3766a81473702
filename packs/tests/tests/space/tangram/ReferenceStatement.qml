import QtQuick

// The ten lettered pieces, in two rows.
Grid {
    objectName: "pieces"
    columns: 5
    spacing: 6

    Repeater {
        model: statement.tiles

        Piece {
            tile: modelData
            lettered: true
        }
    }
}
