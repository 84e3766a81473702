import QtQuick

// Each circle is a rounded square of its geometry. Once the question is completed a circle may take
// its correction colour, and the distractors turn semi-transparent.
Item {
    id: root

    readonly property bool completed: statement.questionCompleted

    implicitWidth: statement.width
    implicitHeight: statement.height

    Repeater {
        model: statement.circles

        Rectangle {
            readonly property bool marked: root.completed && modelData.borderColorWhenCompleted.valid

            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            radius: modelData.cornerRadius
            color: modelData.backgroundColor
            border.width: modelData.borderWidth
            border.color: marked ? modelData.borderColorWhenCompleted : modelData.borderColor
            opacity: root.completed && modelData.semiTransparentWhenCompleted ? 0.5 : 1

            Text {
                anchors.fill: parent
                anchors.margins: modelData.borderMargins
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: modelData.text
                color: modelData.borderColor
                font.pixelSize: 20
                font.bold: true
            }
        }
    }
}
