import QtQuick

// The texts of a counting question one under the other, then the field where the count is typed: a
// whole number, a minus sign allowed. A click on the field gives it the keyboard.
Item {
    id: root

    required property QtObject countQuestion
    property int fontSize: 22

    readonly property var texts: countQuestion.statement ? countQuestion.statement.statements : []
    readonly property QtObject input: countQuestion.answer

    implicitWidth: 960
    implicitHeight: content.implicitHeight

    Column {
        id: content

        width: root.width
        spacing: 16

        Repeater {
            model: root.texts

            Text {
                objectName: "countText" + index
                width: content.width
                wrapMode: Text.WordWrap
                textFormat: Text.RichText
                // The texts' picture paths are relative to the component of a textual statement, which
                // this scene stands in for.
                baseUrl: "qrc:/core/statements/TextualStatement.qml"
                text: modelData.text
                color: "#1d2a38"
                font.pixelSize: root.fontSize
                font.family: "monospace"
            }
        }

        Row {
            spacing: 12

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Count:")
                color: "#1d2a38"
                font.pixelSize: 18
            }

            Rectangle {
                objectName: "countField"
                width: 120
                height: field.implicitHeight + 16
                radius: 4
                color: root.countQuestion.completed ? (root.input.verified ? "#c8e6c9" : "#ffcdd2") : "#ffffff"
                border.color: field.activeFocus ? "#2f6fb2" : "#1d2a38"
                border.width: field.activeFocus ? 2 : 1

                TextInput {
                    id: field

                    objectName: "countInput"
                    anchors.fill: parent
                    anchors.margins: 8
                    font.pixelSize: 24
                    color: "#1d2a38"
                    clip: true
                    readOnly: root.countQuestion.completed
                    validator: RegularExpressionValidator { regularExpression: /-?[0-9]*/ }
                    text: root.input.userInput
                    focus: root.input.focusInitially
                    onTextEdited: root.input.userInput = text
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: field.forceActiveFocus()
                }
            }
        }
    }
}
