import QtQuick
import QtQuick.Window

// A first scene that ends the program as soon as it is shown.
Window {
    visible: true
    width: 200
    height: 100
    Component.onCompleted: Qt.callLater(Qt.quit)
}
