import QtQuick
import QtQuick.Controls
import Services

// A message to the support team; about the test on screen, with its screenshot, when one runs.
Rectangle {
    id: panel

    property bool opened: false
    property string status: ""
    property bool sent: false

    objectName: "ticketPanel"
    visible: opened
    color: Design.backgroundColor

    // The screenshot is taken here, before the form covers the window.
    function start(aboutTheTestOnScreen) {
        if (aboutTheTestOnScreen && InstanceHandler.coreInstance)
            TicketSubmitter.createFromInstance();
        else
            TicketSubmitter.create();
    }

    Connections {
        target: TicketSubmitter

        function onTicketCreated() {
            panel.status = "";
            panel.sent = false;
            messageArea.text = "";
            panel.opened = true;
        }
        function onTicketSubmitted() {
            panel.sent = true;
            panel.status = qsTr("Your message has been sent. Thank you!");
        }
        function onTicketSubmitError(errorString) {
            panel.status = errorString;
        }
    }

    MouseArea {
        anchors.fill: parent
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Design.bigSpacing, 720)
        spacing: Design.smallSpacing

        Label {
            text: qsTr("Report a problem")
            color: Design.foregroundColor
            font.pointSize: Design.titleFontSize
        }

        TextField {
            objectName: "ticketSubjectField"
            width: parent.width
            placeholderText: qsTr("Subject")
            text: TicketSubmitter.subject
            font.pointSize: Design.normalFontSize
            onTextEdited: TicketSubmitter.subject = text
        }

        ScrollView {
            width: parent.width
            height: 160

            TextArea {
                id: messageArea

                objectName: "ticketMessageArea"
                placeholderText: qsTr("What happened?")
                wrapMode: TextEdit.Wrap
                font.pointSize: Design.normalFontSize
                onTextChanged: TicketSubmitter.message = text
            }
        }

        CheckBox {
            objectName: "attachScreenshotBox"
            visible: TicketSubmitter.hasScreenshot
            text: qsTr("Attach a screenshot of the test")
            checked: TicketSubmitter.attachScreenshot
            font.pointSize: Design.normalFontSize
            onToggled: TicketSubmitter.attachScreenshot = checked
        }

        CheckBox {
            objectName: "copyToUserBox"
            text: qsTr("Send me a copy")
            checked: TicketSubmitter.sendMessageCopyToUser
            font.pointSize: Design.normalFontSize
            onToggled: TicketSubmitter.sendMessageCopyToUser = checked
        }

        CheckBox {
            objectName: "notifyUserBox"
            text: qsTr("Tell me when the team answers")
            checked: TicketSubmitter.notifyUserOnNewMessage
            font.pointSize: Design.normalFontSize
            onToggled: TicketSubmitter.notifyUserOnNewMessage = checked
        }

        Label {
            objectName: "ticketStatusLabel"
            width: parent.width
            visible: text !== ""
            text: panel.status
            wrapMode: Text.Wrap
            color: Design.foregroundColor
            font.pointSize: Design.normalFontSize
        }

        Row {
            spacing: Design.smallSpacing

            Button {
                objectName: "sendTicketButton"
                text: qsTr("Send")
                enabled: TicketSubmitter.isValid && !panel.sent
                font.pointSize: Design.normalFontSize
                onClicked: TicketSubmitter.submit()
            }

            Button {
                objectName: "closeTicketButton"
                text: qsTr("Close")
                font.pointSize: Design.normalFontSize
                onClicked: panel.opened = false
            }
        }
    }
}
