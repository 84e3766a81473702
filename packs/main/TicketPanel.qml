import QtQuick
import QtQuick.Controls
import Core 1.0 as Engine
import Services

// A message to the support team; about the test on screen, with its screenshot, when one runs. That
// test is paused while the form is open, so that writing costs none of its time.
ActivityPanel {
    id: panel

    property bool sent: false
    // Whether the copy was asked for, as it was when the message went.
    property bool sentWithCopy: false
    property QtObject pausedInstance: null

    objectName: "ticketPanel"
    closeButtonName: "closeTicketButton"
    title: qsTr("Report a problem")
    initialFocus: subjectField.text === "" ? subjectField : messageArea
    canRetry: true
    discardQuestion: !sent && messageArea.text.trim() !== ""
                     ? qsTr("Your message to the support team has not been sent. It will be lost.") : ""

    // The screenshot is taken here, before the form covers the window.
    function start(aboutTheTestOnScreen) {
        if (aboutTheTestOnScreen && InstanceHandler.coreInstance)
            TicketSubmitter.createFromInstance();
        else
            TicketSubmitter.create();
    }

    function clearForm() {
        failure = "";
        sent = false;
        messageArea.clear();
        TicketSubmitter.subject = "";
    }

    onOpenedChanged: {
        if (opened) {
            pausedInstance = InstanceHandler.coreInstance;
            if (pausedInstance)
                pausedInstance.pauseWithReason(Engine.Instance.SupportFormOpened);
        } else {
            if (pausedInstance)
                pausedInstance.resumeWithReason(Engine.Instance.SupportFormOpened);
            pausedInstance = null;
        }
    }
    onForget: clearForm()
    onRetry: TicketSubmitter.submit()

    Connections {
        target: TicketSubmitter

        function onTicketCreated() {
            panel.failure = "";
            panel.sent = false;
            messageArea.clear();
            panel.open();
        }
        function onTicketSubmitted() {
            panel.sentWithCopy = TicketSubmitter.sendMessageCopyToUser;
            panel.sent = true;
        }
        function onTicketSubmitError(errorString) {
            panel.failure = errorString;
        }
    }

    TextField {
        id: subjectField

        objectName: "ticketSubjectField"
        width: parent.width
        enabled: !panel.sent
        placeholderText: qsTr("Subject")
        text: TicketSubmitter.subject
        font.pointSize: Design.normalFontSize
        onTextEdited: TicketSubmitter.subject = text
    }

    TextArea {
        id: messageArea

        objectName: "ticketMessageArea"
        width: parent.width
        height: Math.max(implicitHeight, 5 * Design.bigSpacing)
        enabled: !panel.sent
        placeholderText: qsTr("What happened?")
        wrapMode: TextEdit.Wrap
        font.pointSize: Design.normalFontSize
        // Tab leaves the message, as in every other field, instead of typing a tab into it.
        KeyNavigation.priority: KeyNavigation.BeforeItem
        KeyNavigation.tab: screenshotBox.visible ? screenshotBox : copyBox
        KeyNavigation.backtab: subjectField
        onTextChanged: TicketSubmitter.message = text

        background: Rectangle {
            radius: Design.tinySpacing / 2
            color: Qt.lighter(Design.backgroundColor, 1.02)
            border.width: messageArea.activeFocus ? 2 : 1
            border.color: messageArea.activeFocus ? Design.primaryColor : Design.mediumLowColor
        }
    }

    CheckBox {
        id: screenshotBox

        objectName: "attachScreenshotBox"
        visible: TicketSubmitter.hasScreenshot
        enabled: !panel.sent
        text: qsTr("Attach a screenshot of the test")
        checked: TicketSubmitter.attachScreenshot
        font.pointSize: Design.normalFontSize
        background: FocusFrame {}
        onToggled: TicketSubmitter.attachScreenshot = checked
    }

    CheckBox {
        id: copyBox

        objectName: "copyToUserBox"
        enabled: !panel.sent
        text: qsTr("Send me a copy")
        checked: TicketSubmitter.sendMessageCopyToUser
        font.pointSize: Design.normalFontSize
        background: FocusFrame {}
        onToggled: TicketSubmitter.sendMessageCopyToUser = checked
    }

    CheckBox {
        objectName: "notifyUserBox"
        enabled: !panel.sent
        text: qsTr("Tell me when the team answers")
        checked: TicketSubmitter.notifyUserOnNewMessage
        font.pointSize: Design.normalFontSize
        background: FocusFrame {}
        onToggled: TicketSubmitter.notifyUserOnNewMessage = checked
    }

    Label {
        objectName: "ticketStatusLabel"
        width: parent.width
        visible: panel.sent
        text: !panel.sent ? ""
                          : panel.sentWithCopy
                            ? qsTr("Your message went to the support team, and a copy to %1.").arg(SessionHandler.email)
                            : qsTr("Your message went to the support team.")
        wrapMode: Text.Wrap
        color: Design.foregroundColor
        font.pointSize: Design.normalFontSize
    }

    actions: ActionButton {
        objectName: "sendTicketButton"
        visible: !panel.sent
        primary: true
        text: qsTr("Send")
        enabled: TicketSubmitter.isValid
        onClicked: {
            panel.failure = "";
            TicketSubmitter.submit();
        }
    }
}
