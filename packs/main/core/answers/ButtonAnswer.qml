import QtQuick

// A button of an answer, pressed with the mouse, or with Space or Enter once it has the focus, which its
// ring shows.
Rectangle {
    id: root

    function press() {
        answer.clicked();
    }

    implicitWidth: label.implicitWidth + 24
    implicitHeight: label.implicitHeight + 12
    radius: 4
    activeFocusOnTab: true
    color: mouseArea.pressed ? "#c9d3dd" : "#e3e8ee"
    border.color: activeFocus ? "#2f7fd0" : "#1d2a38"
    border.width: activeFocus ? 2 : 1

    Keys.onPressed: function (event) {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            root.press();
            event.accepted = true;
        }
    }

    Text {
        id: label

        anchors.centerIn: parent
        text: answer.text
        color: "#1d2a38"
        font.pixelSize: 14
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        onClicked: root.press()
    }
}
