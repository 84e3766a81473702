import QtQuick

// The typed answer. The field has the keyboard at once unless the answer says otherwise; then a click
// on it, or the first key typed, gives it the keyboard, so that no key typed is lost. Once the
// question is completed it shows whether it was right and, if not, the accepted answer.
FocusScope {
    // Gives the field the keyboard with the text typed as its first keys; false once the answer is closed.
    function typeIn(text) {
        if (answer.completed || input.activeFocus || text.length === 0 || text < " ")
            return false;
        input.forceActiveFocus();
        input.insert(input.cursorPosition, text);
        answer.userInput = input.text;
        return true;
    }

    Keys.onPressed: event => event.accepted = typeIn(event.text)

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row

        spacing: 12

        Rectangle {
            width: Math.max(120, input.font.pixelSize * 0.8 * Math.max(1, answer.expectedNumberOfDigitsVisually) + 16)
            height: input.implicitHeight + 16
            radius: 4
            color: answer.completed ? (answer.verified ? "#c8e6c9" : "#ffcdd2") : "#ffffff"
            border.color: input.activeFocus ? "#2f6fb2" : "#1d2a38"
            border.width: input.activeFocus ? 2 : 1

            TextInput {
                id: input

                objectName: "answerField"
                anchors.fill: parent
                anchors.margins: 8
                verticalAlignment: TextInput.AlignVCenter
                font.pixelSize: 22
                color: "#1d2a38"
                clip: true
                readOnly: answer.completed
                text: answer.userInput
                focus: answer.focusInitially
                onTextEdited: answer.userInput = text
            }

            MouseArea {
                anchors.fill: parent
                onClicked: input.forceActiveFocus()
            }
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: answer.completed && !answer.verified && answer.trueAnswers.length > 0
            text: answer.trueAnswers.length > 0 ? answer.trueAnswers[0] : ""
            color: "#2e7d32"
            font.pixelSize: 20
        }
    }
}
