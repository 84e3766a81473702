import QtQuick

// The matrix of the pieces' coloured copies, row after row.
Grid {
    objectName: "matrix"
    columns: statement.matrixWidth
    spacing: 2

    Repeater {
        model: statement.tiles

        Piece {
            tile: modelData
        }
    }
}
