import QtQuick

// A statements-and-answers question: its texts, then either options to tick, with the mouse or the
// digit keys, or a field to type the answer in. Once the question is completed the options show their
// correction colours and the field whether it was right.
FocusScope {
    id: root

    readonly property var shownQuestion: question

    readonly property var statement: shownQuestion.statement
    // A composite statement shows each of its texts; what holds no text of its own is left out.
    readonly property var texts: {
        if (!statement)
            return [];
        const parts = statement.statements !== undefined ? statement.statements : [statement];
        const shown = [];
        for (let i = 0; i < parts.length; ++i) {
            if (typeof parts[i].text === "string")
                shown.push(parts[i]);
        }
        return shown;
    }
    readonly property var answer: shownQuestion.answer
    readonly property var options: answer && answer.answers !== undefined ? answer.answers : []
    readonly property bool typed: answer !== null && answer.trueAnswers !== undefined
    readonly property bool completed: shownQuestion.completed

    // Selection policy 0 is one choice only: ticking an option unticks the others.
    readonly property bool singleChoice: !answer || answer.selectionPolicy === undefined || answer.selectionPolicy === 0

    function choose(index) {
        if (completed || index < 0 || index >= options.length)
            return;
        for (let i = 0; i < options.length && singleChoice; ++i) {
            if (i !== index && options[i].checkState !== Qt.Unchecked)
                options[i].checkState = Qt.Unchecked;
        }
        options[index].checkState = options[index].checkState === Qt.Checked ? Qt.Unchecked : Qt.Checked;
    }

    implicitWidth: 760
    implicitHeight: content.implicitHeight
    focus: true

    Keys.onPressed: event => {
        if (event.key >= Qt.Key_1 && event.key <= Qt.Key_9 && !root.typed) {
            root.choose(event.key - Qt.Key_1);
            event.accepted = true;
        }
    }

    Column {
        id: content

        width: root.width
        spacing: 16

        Repeater {
            model: root.texts

            Text {
                objectName: "statementText" + index
                width: content.width
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                text: modelData.text
                color: "#1d2a38"
                // Lead is the word asked about, Long a text to read; the other roles read as the
                // question's wording.
                font.pixelSize: modelData.role === 4 ? 28 : modelData.role === 5 ? 17 : 18
                font.bold: modelData.role !== 5
                lineHeight: modelData.role === 5 ? 1.2 : 1
                horizontalAlignment: modelData.role === 4 ? Text.AlignHCenter : Text.AlignLeft
            }
        }

        Column {
            width: parent.width
            spacing: 8
            visible: !root.typed

            Repeater {
                model: root.options

                Rectangle {
                    objectName: "option" + index
                    width: parent.width
                    height: optionText.implicitHeight + 20
                    radius: 4
                    color: mouseArea.containsMouse && !root.completed ? "#eef2f6" : "#ffffff"
                    border.color: "#1d2a38"

                    Rectangle {
                        anchors.fill: parent
                        radius: parent.radius
                        color: modelData.backgroundColor
                    }

                    Text {
                        id: key

                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        text: index + 1
                        color: "#5b6b7b"
                        font.pixelSize: 14
                    }

                    Rectangle {
                        id: box

                        anchors.left: key.right
                        anchors.leftMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        radius: 10
                        color: "#ffffff"
                        border.color: "#1d2a38"

                        Rectangle {
                            anchors.centerIn: parent
                            width: 10
                            height: 10
                            radius: 5
                            visible: modelData.checkState === Qt.Checked
                            color: "#1d2a38"
                        }
                    }

                    Text {
                        id: optionText

                        anchors.left: box.right
                        anchors.leftMargin: 12
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.WordWrap
                        text: modelData.childAnswer ? modelData.childAnswer.text : ""
                        color: "#1d2a38"
                        font.pixelSize: 16
                    }

                    MouseArea {
                        id: mouseArea

                        anchors.fill: parent
                        hoverEnabled: true
                        enabled: !root.completed
                        onClicked: {
                            root.forceActiveFocus();
                            root.choose(index);
                        }
                    }
                }
            }
        }

        Row {
            visible: root.typed
            spacing: 12

            Rectangle {
                width: 220
                height: field.implicitHeight + 16
                radius: 4
                color: root.completed && root.typed ? (root.answer.verified ? "#c8e6c9" : "#ffcdd2") : "#ffffff"
                border.color: field.activeFocus ? "#2f6fb2" : "#1d2a38"

                TextInput {
                    id: field

                    objectName: "answerField"
                    anchors.fill: parent
                    anchors.margins: 8
                    verticalAlignment: TextInput.AlignVCenter
                    font.pixelSize: 20
                    color: "#1d2a38"
                    clip: true
                    readOnly: root.completed
                    focus: root.typed
                    text: root.typed ? root.answer.userInput : ""
                    onTextEdited: root.answer.userInput = text
                }
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.completed && root.typed && !root.answer.verified
                text: root.typed ? root.answer.trueAnswers[0] : ""
                color: "#2e7d32"
                font.pixelSize: 20
            }
        }
    }
}
