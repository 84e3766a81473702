import QtQuick

// The two bars side by side, each as high as its value, on one base line.
Item {
    id: root

    readonly property real barHeight: 260

    implicitWidth: bars.implicitWidth
    implicitHeight: barHeight

    Row {
        id: bars

        height: root.barHeight
        spacing: 80

        Repeater {
            model: [statement.leftBarValue, statement.rightBarValue]

            Rectangle {
                objectName: index === 0 ? "leftBar" : "rightBar"
                anchors.bottom: parent.bottom
                width: 60
                height: root.barHeight * modelData
                color: "#0091d9"
                border.color: "#1d2a38"
            }
        }
    }
}
