import QtQuick
import QtQuick.Controls
import Services

// The polls that the server asks the user to answer, the first one first; the list is fetched again
// after each answer.
Rectangle {
    id: panel

    property bool opened: false
    readonly property var poll: PollHandler.polls.length > 0 ? PollHandler.polls[0] : null
    property string answer: ""

    objectName: "pollsPanel"
    visible: opened
    color: Design.backgroundColor

    onPollChanged: {
        answer = "";
        freeAnswerField.clear();
    }

    // Nothing behind the panel takes input while it shows.
    MouseArea {
        anchors.fill: parent
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Design.bigSpacing, 640)
        spacing: Design.smallSpacing

        Label {
            text: qsTr("A question for you")
            color: Design.foregroundColor
            font.pointSize: Design.titleFontSize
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
            model: panel.poll ? panel.poll.choices : []

            delegate: RadioButton {
                required property string modelData
                required property int index

                objectName: "pollChoice" + index
                text: modelData
                checked: panel.answer === modelData
                font.pointSize: Design.normalFontSize
                onClicked: {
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
        }

        Row {
            spacing: Design.smallSpacing

            Button {
                objectName: "sendPollAnswerButton"
                text: qsTr("Send")
                enabled: panel.poll !== null && panel.answer.trim() !== ""
                font.pointSize: Design.normalFontSize
                onClicked: PollHandler.sendAnswer(panel.poll, panel.answer)
            }

            Button {
                objectName: "closePollsButton"
                text: qsTr("Close")
                font.pointSize: Design.normalFontSize
                onClicked: panel.opened = false
            }
        }
    }
}
