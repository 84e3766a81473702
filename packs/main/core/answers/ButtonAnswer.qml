import QtQuick
import "../.."

// A button of an answer, pressed with the mouse or Space and Enter.
ActionButton {
    text: answer.text
    onClicked: answer.clicked()
}
