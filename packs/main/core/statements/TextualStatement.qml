import QtQuick

// A text in the size of its role: big, huge (one sign to remember), normal, instruction, lead (the
// word asked about, centred) or long (a text to read). Picture paths in the text are relative to this
// component, from which "../../" reaches the packs' root.
Text {
    readonly property var pixelSizes: [24, 120, 18, 18, 28, 17]

    text: statement.text
    wrapMode: Text.WordWrap
    textFormat: Text.StyledText
    color: "#1d2a38"
    font.pixelSize: pixelSizes[statement.role] || 18
    font.bold: statement.role !== 5
    lineHeight: statement.role === 5 ? 1.2 : 1
    horizontalAlignment: statement.role === 1 || statement.role === 4 ? Text.AlignHCenter : Text.AlignLeft
}
