import QtQuick
import QtQuick.Controls
import Services

// The seconds before the first question, with what they count down to.
Column {
    id: countdown

    required property Item host

    anchors.centerIn: parent
    visible: host.stage === "countdown"
    spacing: Design.smallSpacing

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Starting in")
        color: Design.disabledLowColor
        font.pointSize: Design.subtitleFontSize
    }

    Label {
        objectName: "countdownLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        text: countdown.host.countdown
        color: Design.foregroundColor
        font.pointSize: Design.hugeFontSize
    }
}
