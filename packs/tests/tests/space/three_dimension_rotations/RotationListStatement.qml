import QtQuick

// The rotations to apply, one after the other: the picture of each axis with its angle below it. The
// turn that stands for the side to see the result from is set apart by a frame.
Row {
    spacing: 14

    Repeater {
        model: statement.rotationLabels

        Rectangle {
            id: label

            required property var modelData
            required property int index

            objectName: "rotation" + index
            width: 76
            height: 92
            radius: 4
            color: modelData.povInducedRotation ? "#eef2f6" : "#ffffff"
            border.color: modelData.povInducedRotation ? "#2f7fd0" : "#c8d2dc"
            border.width: modelData.povInducedRotation ? 2 : 1

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 8
                source: "../../646e44a5-a810-442d-a22e-c85c9c1acf03/" + label.modelData.axisImagePath
                sourceSize: Qt.size(48, 48)
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8
                text: label.modelData.angle
                color: "#1d2a38"
                font.pixelSize: 16
                font.bold: true
            }
        }
    }
}
