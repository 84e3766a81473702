import QtQuick

// The text of an option, wrapped to the width it is given; its implicit width is that of the text on
// one line, measured apart, so that it never follows the width given.
Item {
    readonly property alias text: shown.text

    implicitWidth: oneLine.implicitWidth
    implicitHeight: shown.implicitHeight

    OptionText {
        id: oneLine

        visible: false
        wrapMode: Text.NoWrap
    }

    OptionText {
        id: shown

        width: parent.width
    }

    component OptionText: Text {
        text: answer.text
        wrapMode: Text.WordWrap
        color: "#1d2a38"
        font.pixelSize: 16
    }
}
