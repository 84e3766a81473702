import QtQuick

// Six phases: the board of symbols to count (phases 0, 2 and 4), a board of colour words whose words
// are selected by click or by their number on the keyboard (phases 1 and 3), and the field where the
// count is typed (phase 5). Once completed, the score line and the corrected boards.
FocusScope {
    id: root

    readonly property int phase: question.phase
    readonly property bool counting: !question.completed && phase % 2 === 0 && phase < 5
    readonly property QtObject board: question.distractionAnswer
    readonly property var words: board ? board.answers : []
    property int framesShown: 0

    function toggleWord(index) {
        if (index >= 0 && index < words.length && question.interactive)
            words[index].toggle();
    }

    implicitWidth: 960
    implicitHeight: content.implicitHeight
    focus: true

    // The words' numbers reach the board wherever the keyboard was before.
    onBoardChanged: if (board && question.interactive) forceActiveFocus()
    // And the typed digits reach the count once it is asked for.
    onPhaseChanged: if (phase === 5 && question.interactive) field.forceActiveFocus()

    // The first phase's time runs from the board's first frame on the screen, held from when the scene is
    // put in its window, before the start. The first swap seen may be of a frame made before this scene;
    // the second, asked for at once since a still scene asks for none, is not.
    Window.onWindowChanged: if (Window.window && Window.window.visible && framesShown === 0) question.holdForScene()

    Connections {
        target: root.framesShown < 2 ? root.Window.window : null

        function onFrameSwapped() {
            root.framesShown += 1;
            if (root.framesShown === 2)
                question.sceneShown();
            else
                root.Window.window.update();
        }
    }

    Keys.onPressed: event => {
        if (root.board && event.key >= Qt.Key_1 && event.key <= Qt.Key_9) {
            root.toggleWord(event.key - Qt.Key_1);
            event.accepted = true;
        }
    }

    Column {
        id: content

        width: root.width
        spacing: 16

        Image {
            objectName: "referenceImage"
            visible: root.counting && question.referenceStatement !== null
            source: question.referenceStatement ? question.referenceStatement.source : ""
            sourceSize: question.referenceStatement ? question.referenceStatement.sourceSize : Qt.size(0, 0)
        }

        Text {
            objectName: "countingText"
            visible: root.counting
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            text: question.countingStatement.text
            color: "#1d2a38"
            font.pixelSize: question.similarSymbols ? 16 : 24
            font.family: "monospace"
        }

        Text {
            objectName: "distractionText"
            visible: root.board !== null && !question.completed
            text: question.distractionStatement.text
            color: "#1d2a38"
            font.pixelSize: 18
            font.bold: true
        }

        Grid {
            id: grid

            columns: root.board ? root.board.landscapeMaximumColumns : 1
            flow: Grid.TopToBottom
            rows: Math.ceil(root.words.length / Math.max(1, columns))
            spacing: 8

            Repeater {
                model: root.words

                Rectangle {
                    objectName: "word" + index
                    width: 180
                    height: 48
                    radius: 4
                    color: modelData.checkState === Qt.Checked ? "#dde8f4" : "#ffffff"
                    border.color: question.completed && modelData.verified === false ? "#dd1a20" : "#1d2a38"
                    border.width: modelData.checkState === Qt.Checked ? 3 : 1

                    Text {
                        anchors.centerIn: parent
                        textFormat: Text.StyledText
                        text: (index < 9 ? (index + 1) + "  " : "") + modelData.childAnswer.text
                        font.pixelSize: 20
                    }

                    MouseArea {
                        anchors.fill: parent
                        enabled: question.interactive
                        onClicked: modelData.toggle()
                    }
                }
            }
        }

        Row {
            visible: root.phase === 5 || question.completed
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
                color: question.completed ? (question.countingScore > 0 ? "#c8e6c9" : "#ffcdd2") : "#ffffff"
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
                    readOnly: !question.interactive
                    validator: RegularExpressionValidator { regularExpression: /-?[0-9]*/ }
                    text: question.countAnswer.userInput
                    onTextEdited: question.countAnswer.userInput = text
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: field.forceActiveFocus()
                }
            }
        }

        Column {
            visible: question.completed
            spacing: 8

            Text {
                objectName: "scoreText"
                text: question.scoreLine
                color: "#1d2a38"
                font.pixelSize: 18
            }

            Row {
                spacing: 8

                Repeater {
                    model: [qsTr("Count"), qsTr("Interruption 1"), qsTr("Interruption 2")]

                    Rectangle {
                        objectName: "correctionPage" + index
                        width: 160
                        height: 36
                        radius: 4
                        color: question.correctionPage === index ? "#dde8f4" : "#ffffff"
                        border.color: "#1d2a38"

                        Text {
                            anchors.centerIn: parent
                            text: modelData
                            font.pixelSize: 16
                        }

                        MouseArea {
                            anchors.fill: parent
                            onClicked: question.correctionPage = index
                        }
                    }
                }
            }
        }
    }
}
