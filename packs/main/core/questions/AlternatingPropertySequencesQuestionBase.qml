import QtQuick

// The grid of the chain: the candidate clicks the items one by one; an empty cell stays blank.
Grid {
    id: grid

    // As wide as the room the scene gives, up to a comfortable size, so that no column falls off a small window.
    readonly property real cellWidth: parent && parent.width > 0
        ? Math.min(112, (parent.width - (columns - 1) * spacing) / Math.max(1, columns)) : 112

    rows: question.rowCount
    columns: question.columnCount
    spacing: 6

    Repeater {
        // By index: a model of objects would choke on the empty cells, which are null.
        model: question.items.length

        Rectangle {
            readonly property var modelData: question.items[index]

            width: grid.cellWidth
            height: 56
            radius: 4
            visible: modelData !== null
            color: modelData && modelData.checked ? "#2f6fb2" : "#e3e8ee"
            border.color: "#1d2a38"

            Column {
                anchors.centerIn: parent

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: modelData ? modelData.element : ""
                    color: modelData && modelData.checked ? "#ffffff" : "#1d2a38"
                    font.pixelSize: 16
                }

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: question.completed
                    text: modelData ? modelData.hint : ""
                    color: "#5b6b7b"
                    font.pixelSize: 11
                }
            }

            MouseArea {
                anchors.fill: parent
                enabled: !question.completed
                onClicked: question.tryToCheckItem(index)
            }
        }
    }
}
