import QtQuick
import QtQuick.Controls
import Services

// The dialogs that services queue, one at a time, in a modal card: nothing behind it takes a key or a
// click while it shows; Escape, Enter and Close close it, and the keyboard goes back where it was.
Popup {
    id: card

    property DialogData dialog: null
    property Item returnFocus: null

    function finish() {
        const closing = dialog;
        dialog = null;
        if (closing)
            closing.closed();
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent.width - 2 * Design.bigSpacing, 28 * Design.bigSpacing)
    height: Math.min(parent.height - 2 * Design.bigSpacing, implicitHeight)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: Design.mediumSpacing

    onDialogChanged: {
        if (dialog)
            open();
    }
    // The first of a run of queued dialogs notes where the keyboard was; the last one gives it back.
    onAboutToShow: {
        if (!returnFocus && parent && parent.Window.window)
            returnFocus = parent.Window.window.activeFocusItem;
    }
    onOpened: closeButton.forceActiveFocus(Qt.TabFocusReason)
    onClosed: {
        finish();
        if (visible || !returnFocus)
            return;
        const previous = returnFocus;
        returnFocus = null;
        previous.forceActiveFocus();
    }

    background: Rectangle {
        radius: Design.tinySpacing
        color: Design.backgroundColor
        border.color: Design.mediumLowColor
    }

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.5)
    }

    contentItem: Item {
        implicitHeight: column.implicitHeight

        Keys.onReturnPressed: card.close()
        Keys.onEnterPressed: card.close()

        Flickable {
            anchors.fill: parent
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: column

                width: parent.width
                spacing: Design.smallSpacing

                Label {
                    objectName: "dialogTitle"
                    width: parent.width
                    visible: text !== ""
                    text: card.dialog ? card.dialog.title : ""
                    wrapMode: Text.Wrap
                    color: Design.foregroundColor
                    font.pointSize: Design.titleFontSize
                    font.bold: true
                }

                Label {
                    objectName: "dialogSubtitle"
                    width: parent.width
                    visible: text !== ""
                    text: card.dialog ? card.dialog.subtitle : ""
                    wrapMode: Text.Wrap
                    color: Design.disabledLowColor
                    font.pointSize: Design.smallFontSize
                }

                // Texts from the server are shown as they are: a link opens nothing and the engine
                // fetches no remote content.
                Label {
                    objectName: "dialogContent"
                    width: parent.width
                    text: card.dialog ? card.dialog.content : ""
                    textFormat: card.dialog && card.dialog.contentIsHtml ? Text.RichText : Text.PlainText
                    wrapMode: Text.Wrap
                    color: Design.foregroundColor
                    font.pointSize: Design.normalFontSize
                }

                ActionButton {
                    id: closeButton

                    objectName: "dialogCloseButton"
                    anchors.right: parent.right
                    primary: true
                    text: qsTr("Close")
                    onClicked: card.close()
                }
            }
        }
    }
}
