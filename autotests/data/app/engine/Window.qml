import QtQuick
import QtQuick.Window

// A scene whose top-level object is a window, hidden until the engine shows it.
Window {
    width: 200
    height: 120
    color: "#00ff00"
}
