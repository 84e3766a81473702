import QtQuick
import Tests.Multitasking.TwoAnswerPsychometric

// The drifting reticle in its square with the arrows of its way and of the keys held, the two pictures, and
// the queue of equations, the judged one on top. The whole scales to the space it is given, from 1280x800
// down to 800x600. The question takes its keys from the whole application: the scene only shows.
Item {
    id: root

    readonly property real fit: Math.min(width > 0 ? width / content.width : 1, height > 0 ? height / content.height : 1)

    implicitWidth: content.width
    implicitHeight: 480

    component Panel: Rectangle {
        property alias title: heading.text
        default property alias body: holder.data

        radius: 6
        color: "#f4f7fa"
        border.color: "#c9d3dd"

        Text {
            id: heading

            x: 12
            y: 8
            color: "#1d2a38"
            font.pixelSize: 20
            font.bold: true
        }

        Item {
            id: holder

            anchors.fill: parent
            anchors.topMargin: heading.y + heading.height + 8
            anchors.margins: 12
        }
    }

    // Right or wrong once the candidate or the end of the question has judged.
    component Judgement: Text {
        required property int state

        visible: state !== Question.Unanswered
        text: state === Question.Verified ? qsTr("Right") : qsTr("Wrong")
        color: state === Question.Verified ? "#2e9e4f" : "#d12d2d"
        font.pixelSize: 20
        font.bold: true
    }

    // One way of the reticle: blue while it drifts that way, green while its key alone is held, framed while
    // its key is held.
    component Arrow: Rectangle {
        required property string glyph
        required property bool moving
        required property bool input
        required property bool correct

        width: 44
        height: 44
        radius: 22
        color: correct ? "#2e9e4f" : moving ? "#009fe3" : "#e8edf2"
        border.color: input ? "#1d2a38" : "#c9d3dd"
        border.width: input ? 3 : 1

        Text {
            anchors.centerIn: parent
            text: parent.glyph
            color: parent.correct || parent.moving ? "#ffffff" : "#8796a5"
            font.pixelSize: 22
        }
    }

    Row {
        id: content

        scale: root.fit
        transformOrigin: Item.TopLeft
        spacing: 8

        Panel {
            objectName: "reticlePanel"
            title: qsTr("Reticle — hold the arrow of its way")
            width: 440
            height: 500

            Rectangle {
                id: field

                objectName: "reticleField"
                anchors.centerIn: parent
                width: 320
                height: 320
                color: "#ffffff"
                border.color: "#8796a5"

                Item {
                    id: reticle

                    objectName: "reticle"
                    x: question.reticlePosition.x * field.width - width / 2
                    y: question.reticlePosition.y * field.height - height / 2
                    width: 28
                    height: 28

                    Rectangle { anchors.centerIn: parent; width: 28; height: 3; color: "#d12d2d" }
                    Rectangle { anchors.centerIn: parent; width: 3; height: 28; color: "#d12d2d" }
                }
            }

            Arrow {
                objectName: "arrowUp"
                anchors.horizontalCenter: field.horizontalCenter
                anchors.bottom: field.top
                anchors.bottomMargin: 6
                glyph: "▲"
                moving: question.reticleMovingUp
                input: question.inputUp
                correct: question.correctUp
            }

            Arrow {
                objectName: "arrowRight"
                anchors.verticalCenter: field.verticalCenter
                anchors.left: field.right
                anchors.leftMargin: 6
                glyph: "▶"
                moving: question.reticleMovingRight
                input: question.inputRight
                correct: question.correctRight
            }

            Arrow {
                objectName: "arrowDown"
                anchors.horizontalCenter: field.horizontalCenter
                anchors.top: field.bottom
                anchors.topMargin: 6
                glyph: "▼"
                moving: question.reticleMovingDown
                input: question.inputDown
                correct: question.correctDown
            }

            Arrow {
                objectName: "arrowLeft"
                anchors.verticalCenter: field.verticalCenter
                anchors.right: field.left
                anchors.rightMargin: 6
                glyph: "◀"
                moving: question.reticleMovingLeft
                input: question.inputLeft
                correct: question.correctLeft
            }
        }

        Column {
            spacing: 8

            Panel {
                objectName: "picturesPanel"
                title: qsTr("Pictures — Space when they are identical")
                width: 520
                height: 262

                Row {
                    spacing: 16

                    Repeater {
                        model: [question.questionImagePath, question.followingImagePath]

                        Rectangle {
                            required property string modelData
                            required property int index

                            objectName: "picture" + index
                            width: 200
                            height: 200
                            color: "#ffffff"
                            border.color: "#c9d3dd"

                            Image {
                                anchors.fill: parent
                                anchors.margins: 2
                                source: parent.modelData
                                sourceSize: Qt.size(width, height)
                                fillMode: Image.PreserveAspectFit
                            }
                        }
                    }

                    Judgement {
                        objectName: "imageJudgement"
                        anchors.verticalCenter: parent.verticalCenter
                        state: question.imageAnswerState
                    }
                }
            }

            Panel {
                objectName: "equationsPanel"
                title: qsTr("Equations — F when the top one is false")
                width: 520
                height: 230

                Item {
                    id: queueFrame

                    width: 380
                    height: parent.height
                    clip: true

                    Column {
                        id: queue

                        Repeater {
                            model: question.equations

                            Rectangle {
                                required property string modelData
                                required property int index

                                objectName: "equation" + index
                                width: queueFrame.width
                                height: 40
                                radius: 4
                                color: index === 0 ? "#ffffff" : "transparent"
                                border.color: index === 0 ? "#009fe3" : "transparent"
                                border.width: 2

                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    x: 10
                                    text: parent.modelData
                                    color: parent.index === 0 ? "#1d2a38" : "#4a5a6a"
                                    font.pixelSize: parent.index === 0 ? 24 : 20
                                    font.bold: parent.index === 0
                                }
                            }
                        }
                    }
                }

                Judgement {
                    objectName: "equationJudgement"
                    anchors.right: parent.right
                    y: 8
                    state: question.equationAnswerState
                }
            }
        }
    }

    // The last moment of the question: the queue moves up, and F judges the equation now on top.
    SequentialAnimation {
        id: endOfQuestion

        NumberAnimation { target: queue; property: "y"; to: -40; duration: 300; easing.type: Easing.InOutQuad }
    }

    Connections {
        target: question

        function onNeedStartEndOfQuestionAnimation() {
            endOfQuestion.start();
        }
    }
}
