import QtQuick

// A text in the size of its role: big, huge (one sign to remember), normal, instruction, lead (the
// word asked about, centred) or long (a text to read), wrapped to the width it is given. Its implicit
// width is that of the text on one line, measured apart, so that it never follows the width given:
// composites lay out on it. Picture paths in the text are relative to this component, from which
// "../../" reaches the packs' root.
Item {
    readonly property alias text: shown.text
    readonly property alias baseUrl: shown.baseUrl

    implicitWidth: oneLine.implicitWidth
    implicitHeight: shown.implicitHeight

    StatementText {
        id: oneLine

        visible: false
        wrapMode: Text.NoWrap
    }

    StatementText {
        id: shown

        width: parent.width
    }

    component StatementText: Text {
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
}
