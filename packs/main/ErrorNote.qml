import QtQuick
import QtQuick.Controls
import Services

// A failure told where the user acted, in plain words, with a way to try again.
Rectangle {
    id: note

    property alias text: message.text
    property bool retryVisible: false

    signal retry

    visible: text !== ""
    implicitWidth: row.implicitWidth + 2 * Design.smallSpacing
    implicitHeight: Math.max(message.implicitHeight, retryButton.visible ? retryButton.implicitHeight : 0)
                    + 2 * Design.smallSpacing
    radius: Design.tinySpacing
    color: Qt.lighter(Design.lightRedColor, 1.6)
    border.color: Design.altRedColor

    Row {
        id: row

        anchors {
            fill: parent
            margins: Design.smallSpacing
        }
        spacing: Design.smallSpacing

        Label {
            id: message

            width: parent.width - (retryButton.visible ? retryButton.width + row.spacing : 0)
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.Wrap
            color: Design.foregroundColor
            font.pointSize: Design.normalFontSize
        }

        ActionButton {
            id: retryButton

            objectName: note.objectName + "Retry"
            anchors.verticalCenter: parent.verticalCenter
            visible: note.retryVisible
            text: qsTr("Try again")
            onClicked: note.retry()
        }
    }
}
