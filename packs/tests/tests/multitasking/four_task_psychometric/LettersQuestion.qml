import QtQuick

// The three reference letters above the row of nine, each with its function key, marked once found;
// the cursor shows where Down marks when both hands hold a stick.
Column {
    id: root

    property bool cursorShown: false

    spacing: 10

    Text {
        objectName: "referenceLetters"
        text: qsTr("Find: %1").arg(question.referenceLettersText.split("").join(" "))
        color: "#1d2a38"
        font.pixelSize: 22
        font.bold: true
    }

    Row {
        spacing: 4

        Repeater {
            model: question.letters

            Rectangle {
                required property int index
                required property QtObject modelData

                objectName: "letter" + index
                width: 30
                height: 48
                radius: 4
                color: modelData.activated ? (modelData.right ? "#c8ebd0" : "#f6c9c9") : "#ffffff"
                border.width: root.cursorShown && question.selectedLetterIndex === index ? 3 : 1
                border.color: root.cursorShown && question.selectedLetterIndex === index ? "#009fe3" : "#8796a5"

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 4
                    text: parent.modelData.letter
                    color: "#1d2a38"
                    font.pixelSize: 22
                }

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 2
                    text: "F" + (parent.index + 1)
                    color: "#6a7a8a"
                    font.pixelSize: 10
                }
            }
        }
    }
}
