import QtQuick
import QtQuick.Window

Window {
    id: mainWindow

    objectName: "mainWindow"
    width: 1280
    height: 800
    visible: true
    title: Qt.application.name
    color: "#f4f6f8"

    Text {
        anchors.centerIn: parent
        text: Qt.application.name + " " + Qt.application.version
        font.pixelSize: 32
        color: "#1d2a38"
    }
}
