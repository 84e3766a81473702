import QtQuick

// Ends the current timed phase at once.
Rectangle {
    implicitWidth: label.implicitWidth + 32
    implicitHeight: label.implicitHeight + 16
    radius: 4
    color: mouseArea.pressed ? "#c9d3dd" : "#e3e8ee"
    border.color: "#1d2a38"

    Text {
        id: label

        anchors.centerIn: parent
        text: qsTr("Skip")
        color: "#1d2a38"
        font.pixelSize: 16
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        onClicked: statement.clicked()
    }
}
