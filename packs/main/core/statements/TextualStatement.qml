import QtQuick

// A text alone, in the size of its role: big, huge, normal, instruction, lead or long.
Text {
    readonly property var pixelSizes: [24, 36, 18, 18, 28, 16]

    text: statement.text
    wrapMode: Text.WordWrap
    color: "#1d2a38"
    font.pixelSize: pixelSizes[statement.role] || 18
    font.bold: statement.role !== 5
}
