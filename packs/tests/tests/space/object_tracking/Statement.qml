import QtQuick

// The large upper view around its marked reference picture, and the lettered map beside it with its
// own marked reference; in a narrow window the map goes below and the upper view narrows, so that
// both stay in sight beside the letters.
Grid {
    id: root

    readonly property var views: statement
    // The window's width, 1280 before the scene is in a window.
    readonly property real windowWidth: Window.width > 0 ? Window.width : 1280
    readonly property bool mapBeside: windowWidth >= 1160
    readonly property real topWidth: Math.max(360, Math.min(720, windowWidth - (mapBeside ? 480 : 180)))

    component Field: Rectangle {
        id: field

        property var objects: []
        property real pictureSize: 30
        property bool lettered: false

        color: "#f7f9fb"
        border.color: "#9aa8b6"

        Repeater {
            model: field.objects

            Item {
                x: modelData.position.x * (field.width - field.pictureSize)
                y: modelData.position.y * (field.height - field.pictureSize)
                width: field.pictureSize
                height: field.pictureSize

                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width + 8
                    height: width
                    radius: width / 2
                    visible: modelData.reference
                    color: "transparent"
                    border.color: "#d02a2a"
                    border.width: 3
                }

                Image {
                    anchors.fill: parent
                    source: modelData.imageName
                    sourceSize: Qt.size(width, height)
                }

                Text {
                    anchors.left: parent.right
                    anchors.top: parent.top
                    visible: field.lettered
                    text: modelData.letter
                    color: "#1d2a38"
                    font.pixelSize: 16
                    font.bold: true
                }
            }
        }
    }

    columns: mapBeside ? 2 : 1
    spacing: 12

    Field {
        objectName: "topView"
        width: root.topWidth
        height: root.topWidth * 2 / 3
        objects: root.views.topObjects
    }

    Field {
        objectName: "bottomView"
        width: 220
        height: 220
        pictureSize: 26
        lettered: true
        objects: root.views.bottomObjects
    }
}
