import QtQuick
import Tests.Multitasking.FourTaskPsychometric

// The calculation, the typed result and whether the last validation was right. The sub-task takes the
// digits, Backspace and Return from the whole application, so the scene only shows.
Column {
    id: root

    spacing: 10
    width: 300

    Text {
        objectName: "calculationStatement"
        width: root.width
        text: question.statement
        wrapMode: Text.Wrap
        color: "#1d2a38"
        font.pixelSize: 22
    }

    Rectangle {
        width: root.width
        height: 44
        radius: 4
        color: "#ffffff"
        border.width: 2
        border.color: question.status === CalculationQuestion.Right ? "#2e9d4a"
            : question.status === CalculationQuestion.Wrong ? "#d12d2d" : "#8796a5"

        Text {
            objectName: "calculationAnswer"
            anchors.fill: parent
            anchors.margins: 8
            text: question.userAnswer
            verticalAlignment: Text.AlignVCenter
            color: "#1d2a38"
            font.pixelSize: 22
        }
    }

    Text {
        objectName: "calculationStatus"
        text: question.status === CalculationQuestion.Right ? qsTr("Right")
            : question.status === CalculationQuestion.Wrong ? qsTr("Wrong: correct it and press Return")
            : qsTr("Type the result, then Return")
        color: question.status === CalculationQuestion.Wrong ? "#d12d2d" : "#4a5a6a"
        font.pixelSize: 16
    }
}
