import QtQuick

// The elapsed share of the followed object, left to right.
Rectangle {
    implicitWidth: 320
    implicitHeight: 8
    radius: height / 2
    color: "#d5dce4"

    Rectangle {
        width: parent.width * Math.max(0, Math.min(1, statement.progress))
        height: parent.height
        radius: parent.radius
        color: "#2f6fb2"
    }
}
