import QtQuick

// The typed answer; once the question is completed it shows whether it was right and, if not, the
// accepted answer.
Row {
    spacing: 12

    Rectangle {
        width: input.font.pixelSize * 0.8 * Math.max(1, answer.expectedNumberOfDigitsVisually) + 16
        height: input.implicitHeight + 12
        radius: 4
        color: answer.completed ? (answer.verified ? "#c8e6c9" : "#ffcdd2") : "#ffffff"
        border.color: input.activeFocus ? "#2f6fb2" : "#1d2a38"

        TextInput {
            id: input

            anchors.fill: parent
            anchors.margins: 6
            verticalAlignment: TextInput.AlignVCenter
            font.pixelSize: 20
            color: "#1d2a38"
            clip: true
            readOnly: answer.completed
            text: answer.userInput
            focus: answer.focusInitially
            onTextEdited: answer.userInput = text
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
