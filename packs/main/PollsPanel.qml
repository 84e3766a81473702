import QtQuick
import QtQuick.Controls
import Services

// The polls that the server asks the user to answer, the first one first; the list is fetched again
// after each answer. An answer chosen and not sent stays chosen when the card closes.
ActivityPanel {
    id: panel

    readonly property var poll: PollHandler.polls.length > 0 ? PollHandler.polls[0] : null
    property string answer: ""

    objectName: "pollsPanel"
    closeButtonName: "closePollsButton"
    title: qsTr("A question for you")
    initialFocus: choices.count > 0 ? choices.itemAt(0) : freeAnswerField.visible ? freeAnswerField : null

    onPollChanged: clearAnswer()
    onForget: clearAnswer()

    function clearAnswer() {
        answer = "";
        freeAnswerField.clear();
    }

    Label {
        objectName: "pollQuestionLabel"
        width: parent.width
        text: panel.poll ? panel.poll.question : qsTr("No question for now. Thank you!")
        wrapMode: Text.Wrap
        color: Design.foregroundColor
        font.pointSize: Design.subtitleFontSize
    }

    Repeater {
        id: choices

        model: panel.poll ? panel.poll.choices : []

        delegate: RadioButton {
            required property string modelData
            required property int index

            objectName: "pollChoice" + index
            width: parent.width
            text: modelData
            checked: panel.answer === modelData
            font.pointSize: Design.normalFontSize
            background: FocusFrame {}
            onToggled: {
                freeAnswerField.clear();
                panel.answer = modelData;
            }
        }
    }

    TextField {
        id: freeAnswerField

        objectName: "pollFreeAnswerField"
        width: parent.width
        visible: panel.poll !== null && panel.poll.allowFreeAnswer
        placeholderText: qsTr("Your own answer")
        font.pointSize: Design.normalFontSize
        onTextEdited: panel.answer = text
        onAccepted: {
            if (sendButton.enabled)
                sendButton.clicked();
        }
    }

    actions: ActionButton {
        id: sendButton

        objectName: "sendPollAnswerButton"
        visible: panel.poll !== null
        primary: true
        text: qsTr("Send")
        enabled: panel.answer.trim() !== ""
        onClicked: PollHandler.sendAnswer(panel.poll, panel.answer)
    }
}
