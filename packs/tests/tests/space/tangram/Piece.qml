import QtQuick

// A tile: its picture on its colour, with its letter when it is lettered.
Rectangle {
    property var tile
    property bool lettered: false

    width: 44
    height: 44
    color: tile.color.valid ? tile.color : "#f7f9fb"
    border.color: "#9aa8b6"

    Image {
        anchors.fill: parent
        anchors.margins: 4
        source: parent.tile.imagePath
    }

    Text {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 2
        visible: parent.lettered
        text: parent.tile.letter
        color: "#1d2a38"
        font.pixelSize: 14
        font.bold: true
    }
}
