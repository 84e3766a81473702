import QtQuick

// The text of an option.
Text {
    text: answer.text
    wrapMode: Text.WordWrap
    color: "#1d2a38"
    font.pixelSize: 16
}
