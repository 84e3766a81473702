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

    // The style's header would show the title a second time.
    header: null

    // The title and the text in one column as wide as the dialog: wrapped labels as header and content
    // make their heights depend on each other.
    contentItem: Column {
        spacing: Design.smallSpacing

        Label {
            width: parent.width
            visible: text !== ""
            text: dialog.title
            wrapMode: Text.Wrap
            color: Design.foregroundColor
            font.pointSize: Design.subtitleFontSize
            font.bold: true
        }

        Label {
            width: parent.width
            text: dialog.text
            wrapMode: Text.Wrap
            color: Design.foregroundColor
            font.pointSize: Design.normalFontSize
        }
    }

    footer: Row {
        layoutDirection: Qt.RightToLeft
        padding: Design.mediumSpacing
        topPadding: Design.smallSpacing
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
