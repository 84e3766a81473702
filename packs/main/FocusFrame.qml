import QtQuick
import QtQuick.Templates as T
import Services

// The ring around a check box or a radio button that has the keyboard focus, as buttons have theirs.
Rectangle {
    property T.AbstractButton control: parent

    anchors.fill: parent
    anchors.margins: -Design.tinySpacing / 2
    visible: control.visualFocus
    radius: Design.tinySpacing / 2
    color: "transparent"
    border.width: 2
    border.color: Design.foregroundColor
}
