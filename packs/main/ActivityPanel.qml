import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Services

// A card over the window for one activity of the bar: modal, so that the scene behind takes no input
// and Tab stays in the card. Escape and Close close it, after asking when that would lose the user's
// work; a sign-out or an expired session closes it at once and it forgets what it showed. Its content
// scrolls when the window is too small for it; its buttons keep their places at the bottom: Close on
// the left, the actions on the right with the primary one last. The item itself stays in the scene,
// shown while the card is open; the card's own items are in the window only then.
Item {
    id: panel

    property string title: ""
    property string closeButtonName: ""
    // When not empty, what closing would lose: the card asks before it closes.
    property string discardQuestion: ""
    // What has the focus when the card opens.
    property Item initialFocus: null
    default property alias content: body.data
    property alias actions: actionRow.data
    // Open, also while a service's dialog has the card step aside.
    readonly property bool opened: card.opened || steppedAside
    // A dialog that a service shows over the scene (a card would cover it): the card closes while it is
    // there and opens again after it.
    property QtObject serviceDialog: null
    property bool steppedAside: false
    // Why the card's last act failed, as the service says it, shown above the buttons; "Try again"
    // retries it when the card can.
    property string failure: ""
    property bool canRetry: false
    // A test asked for from the card, until it exists; then that test, until it goes. Guarded: null once
    // the test is deleted, whatever deleted it.
    property bool starting: false
    property bool awaitingReturn: false
    property QtObject startedInstance: null

    // The card's own state goes: the account it belonged to is gone.
    signal forget
    // The card opens again after a test that it started.
    signal returned
    signal retry

    function open() {
        card.open();
    }

    function close() {
        card.close();
    }

    // Starts a test with the function given: the card makes way for the test and opens again once it has
    // gone, so that Back on its briefing and the end of its result return here.
    function startTest(start) {
        failure = "";
        starting = true;
        start();
    }

    function requestClose() {
        if (discardQuestion === "")
            card.close();
        else
            discardDialog.open();
    }

    // Scrolls the content so that the item that took the focus shows whole.
    function reveal(item) {
        let inside = item;
        while (inside && inside !== body)
            inside = inside.parent;
        if (!inside)
            return;
        const view = scroll.contentItem;
        const top = item.mapToItem(body, 0, 0).y;
        if (top < view.contentY)
            view.contentY = top;
        else if (top + item.height > view.contentY + view.height)
            view.contentY = Math.min(top, top + item.height - view.height);
    }

    function dismiss() {
        steppedAside = false;
        failure = "";
        starting = false;
        awaitingReturn = false;
        startedInstance = null;
        discardDialog.close();
        card.close();
        forget();
    }

    visible: opened

    onStartedInstanceChanged: {
        if (startedInstance || !awaitingReturn)
            return;
        awaitingReturn = false;
        // A test that took its place on screen keeps the card closed.
        if (InstanceHandler.coreInstance)
            return;
        returned();
        card.open();
    }

    Connections {
        target: typeof InstanceHandler !== "undefined" ? InstanceHandler : null

        function onInstanceCreated() {
            if (!panel.starting)
                return;
            panel.starting = false;
            panel.awaitingReturn = true;
            panel.startedInstance = InstanceHandler.coreInstance;
            card.close();
        }
        function onInstanceCreationFailure(errorString) {
            if (!panel.starting)
                return;
            panel.starting = false;
            panel.failure = errorString;
        }
    }

    Connections {
        target: typeof SessionHandler !== "undefined" ? SessionHandler : null

        function onLogoutSuccess() {
            panel.dismiss();
        }
        function onSessionExpired() {
            panel.dismiss();
        }
    }

    ConfirmDialog {
        id: discardDialog

        objectName: panel.objectName + "Discard"
        title: qsTr("Close without sending?")
        text: panel.discardQuestion
        confirmText: qsTr("Discard")
        onConfirmed: {
            card.close();
            panel.forget();
        }
    }

    Popup {
        id: card

        parent: Overlay.overlay
        anchors.centerIn: parent
        width: parent ? Math.min(parent.width - 2 * Design.bigSpacing, 28 * Design.bigSpacing) : 0
        // While it is open the card does not shrink, so that its buttons stay where they are when some of
        // its content goes (the Send of a poll that was the last one, say).
        property real heldHeight: 0

        height: parent ? Math.min(Math.max(implicitHeight, heldHeight), parent.height - 2 * Design.mediumSpacing) : 0
        onAboutToShow: heldHeight = 0
        onImplicitHeightChanged: {
            if (opened)
                heldHeight = Math.max(heldHeight, implicitHeight);
        }
        modal: true
        focus: true
        closePolicy: Popup.NoAutoClose
        padding: Design.mediumSpacing

        onOpened: {
            heldHeight = implicitHeight;
            // Without a field to start in, the card itself takes the keys, Escape among them.
            (panel.initialFocus ? panel.initialFocus : column).forceActiveFocus(Qt.TabFocusReason);
        }

        background: Rectangle {
            radius: Design.tinySpacing
            color: Design.backgroundColor
            border.color: Design.mediumLowColor
        }

        Overlay.modal: Rectangle {
            color: Qt.rgba(Design.foregroundColor.r, Design.foregroundColor.g, Design.foregroundColor.b, 0.45)
        }

        contentItem: ColumnLayout {
            id: column

            objectName: panel.objectName + "Card"
            spacing: Design.smallSpacing

            Keys.onEscapePressed: event => {
                event.accepted = true;
                panel.requestClose();
            }

            Label {
                Layout.fillWidth: true
                text: panel.title
                wrapMode: Text.Wrap
                color: Design.foregroundColor
                font.pointSize: Design.titleFontSize
            }

            ScrollView {
                id: scroll

                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitHeight: body.implicitHeight
                contentWidth: availableWidth
                clip: true

                Column {
                    id: body

                    width: scroll.availableWidth
                    spacing: Design.smallSpacing
                }
            }

            // The note sized by the card, not by its own text, which wraps to the card's width.
            Item {
                Layout.fillWidth: true
                implicitHeight: errorNote.implicitHeight
                visible: panel.failure !== ""

                ErrorNote {
                    id: errorNote

                    objectName: panel.objectName + "Error"
                    width: parent.width
                    text: panel.failure
                    retryVisible: panel.canRetry
                    onRetry: {
                        panel.failure = "";
                        panel.retry();
                    }
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.topMargin: Design.smallSpacing
                implicitHeight: Math.max(closeButton.implicitHeight, actionRow.implicitHeight)

                ActionButton {
                    id: closeButton

                    objectName: panel.closeButtonName
                    anchors.left: parent.left
                    text: qsTr("Close")
                    onClicked: panel.requestClose()
                }

                Row {
                    id: actionRow

                    anchors.right: parent.right
                    spacing: Design.smallSpacing
                }
            }

            Connections {
                target: card.opened ? column.Window.window : null

                function onActiveFocusItemChanged() {
                    if (column.Window.window.activeFocusItem)
                        panel.reveal(column.Window.window.activeFocusItem);
                }
            }
        }
    }

    Connections {
        target: DialogSpawner

        function onNeedShowDialog() {
            panel.serviceDialog = DialogSpawner.currentDialogData;
            if (panel.serviceDialog && card.opened) {
                panel.steppedAside = true;
                card.close();
            }
        }
    }

    Connections {
        target: panel.serviceDialog

        function onClosed() {
            panel.serviceDialog = null;
            if (panel.steppedAside) {
                panel.steppedAside = false;
                card.open();
            }
        }
    }
}
