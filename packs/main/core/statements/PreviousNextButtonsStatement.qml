import QtQuick

Row {
    spacing: 16

    component BrowseButton: Rectangle {
        id: button

        property alias text: label.text
        signal clicked

        width: label.implicitWidth + 32
        height: label.implicitHeight + 16
        radius: 4
        color: mouseArea.pressed ? "#c9d3dd" : "#e3e8ee"
        border.color: "#1d2a38"

        Text {
            id: label

            anchors.centerIn: parent
            color: "#1d2a38"
            font.pixelSize: 16
        }

        MouseArea {
            id: mouseArea

            anchors.fill: parent
            onClicked: button.clicked()
        }
    }

    // A statement without button texts still shows which way each button goes.
    BrowseButton {
        text: statement.previousButtonText || "\u2190"
        onClicked: statement.previousButtonClicked()
    }

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: statement.centerText
        color: "#1d2a38"
        font.pixelSize: 16
    }

    BrowseButton {
        text: statement.nextButtonText || "\u2192"
        onClicked: statement.nextButtonClicked()
    }
}
