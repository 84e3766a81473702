import QtQuick
import QtQuick.Window

// A first scene that stays until the program is told to end, and says when it is shown.
Window {
    visible: true
    width: 200
    height: 100
    Component.onCompleted: console.info("Scene shown")
}
