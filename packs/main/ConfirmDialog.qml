import QtQuick
import QtQuick.Controls
import Services

// Asks before an act that cannot be undone. Escape, the backdrop and Cancel cancel; the focus starts on
// Cancel, so that Enter alone never confirms by surprise.
Dialog {
    id: dialog

    property string text: ""
    property string confirmText: qsTr("Confirm")

    // Whether this showing ended with the confirmation; every other way out cancels.
    property bool confirming: false

    signal confirmed
    signal canceled

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 2 * Design.bigSpacing : 480, 480)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: Design.mediumSpacing
    font.pointSize: Design.normalFontSize

    onAboutToShow: confirming = false
    onOpened: cancelButton.forceActiveFocus(Qt.TabFocusReason)
    onClosed: confirming ? confirmed() : canceled()

    background: Rectangle {
        radius: Design.tinySpacing
        color: Design.backgroundColor
        border.color: Design.mediumLowColor
    }

    header: Label {
        text: dialog.title
        visible: text !== ""
        wrapMode: Text.Wrap
        padding: Design.mediumSpacing
        bottomPadding: 0
        color: Design.foregroundColor
        font.pointSize: Design.subtitleFontSize
        font.bold: true
    }

    contentItem: Label {
        text: dialog.text
        wrapMode: Text.Wrap
        color: Design.foregroundColor
        font.pointSize: Design.normalFontSize
    }

    footer: Row {
        layoutDirection: Qt.RightToLeft
        padding: Design.mediumSpacing
        topPadding: 0
        spacing: Design.smallSpacing

        ActionButton {
            objectName: dialog.objectName + "Confirm"
            primary: true
            text: dialog.confirmText
            KeyNavigation.left: cancelButton
            onClicked: {
                dialog.confirming = true;
                dialog.close();
            }
        }

        ActionButton {
            id: cancelButton

            objectName: dialog.objectName + "Cancel"
            text: qsTr("Cancel")
            onClicked: dialog.close()
        }
    }
}
