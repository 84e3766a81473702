import QtQuick
import Services.Joysticks

// The four sub-tasks side by side, each under its weight, its live score and its keys for the sticks
// now in the candidate's hands, with the score graph below, stretched over the question's time. The whole scales to the space it is given,
// from 1280x800 down to 800x600. The sub-tasks take their keys from the whole application: the scene
// only shows.
Item {
    id: root

    readonly property bool leftStick: JoystickService.leftHandJoystickDevice !== null
    readonly property bool rightStick: JoystickService.rightHandJoystickDevice !== null
    readonly property real fit: Math.min(width > 0 ? width / content.width : 1, height > 0 ? height / content.height : 1)

    implicitWidth: content.width
    // Small enough for the scene to give it the height of its window, down to 800x600, and scale it to fit.
    implicitHeight: 480

    component Panel: Rectangle {
        id: panel

        required property string title
        required property QtObject task
        required property real weight
        required property int score
        required property string keys
        property Item shown: null

        width: 640
        height: 424
        radius: 6
        color: task ? "#f4f7fa" : "#e8edf2"
        border.color: task && score < question.emergencyThreshold ? "#d12d2d" : "#c9d3dd"
        border.width: task && score < question.emergencyThreshold ? 3 : 1
        opacity: task ? 1 : 0.5

        Text {
            id: heading

            x: 12
            y: 8
            text: panel.task ? qsTr("%1 — weight %2 % — score %3").arg(panel.title).arg(Math.round(panel.weight * 100)).arg(panel.score)
                             : qsTr("%1 — not in this question").arg(panel.title)
            color: "#1d2a38"
            font.pixelSize: 20
            font.bold: true
        }

        Text {
            id: hint

            x: 12
            anchors.top: heading.bottom
            width: panel.width - 24
            visible: panel.task !== null
            text: panel.keys
            wrapMode: Text.Wrap
            color: "#4a5a6a"
            font.pixelSize: 16
        }

        Item {
            id: holder

            anchors.top: hint.bottom
            anchors.topMargin: 8
            anchors.horizontalCenter: parent.horizontalCenter
            width: panel.shown ? panel.shown.implicitWidth : 0
            height: panel.shown ? panel.shown.implicitHeight : 0
        }

        Component.onCompleted: {
            if (task)
                shown = task.createVisualItem(holder);
        }
    }

    Column {
        id: content

        scale: root.fit
        transformOrigin: Item.TopLeft
        width: 1292
        spacing: 8

        // Which stick each hand holds, for the sticks connected now; the keys stand in for a hand
        // without one.
        Row {
            objectName: "handChooser"
            visible: JoystickService.joystickDevices.length > 0
            spacing: 12

            Text {
                text: qsTr("Sticks:")
                color: "#1d2a38"
                font.pixelSize: 18
                anchors.verticalCenter: parent.verticalCenter
            }

            Repeater {
                model: JoystickService.joystickDevices

                Row {
                    id: stick

                    required property int index
                    required property QtObject modelData

                    spacing: 4

                    Text {
                        text: stick.modelData.name
                        color: "#1d2a38"
                        font.pixelSize: 16
                        anchors.verticalCenter: parent.verticalCenter
                    }

                    Repeater {
                        model: [
                            { "left": true, "text": qsTr("left hand") },
                            { "left": false, "text": qsTr("right hand") }
                        ]

                        Rectangle {
                            id: choice

                            required property var modelData
                            readonly property bool chosen: (modelData.left ? JoystickService.leftHandJoystickDevice
                                                                           : JoystickService.rightHandJoystickDevice) === stick.modelData

                            objectName: (modelData.left ? "leftHand" : "rightHand") + stick.index
                            width: label.implicitWidth + 16
                            height: 30
                            radius: 4
                            color: chosen ? "#009fe3" : "#e8edf2"
                            border.color: "#8796a5"

                            Text {
                                id: label

                                anchors.centerIn: parent
                                text: choice.modelData.text
                                color: choice.chosen ? "#ffffff" : "#1d2a38"
                                font.pixelSize: 16
                            }

                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    const guid = choice.chosen ? "" : stick.modelData.guid;
                                    if (choice.modelData.left)
                                        JoystickService.preferredLeftHandJoystickGuid = guid;
                                    else
                                        JoystickService.preferredRightHandJoystickGuid = guid;
                                }
                            }
                        }
                    }
                }
            }
        }

        Grid {
            columns: 2
            spacing: 8

            Panel {
                objectName: "aimingPanel"
                title: qsTr("Aiming")
                task: question.aimingQuestion
                weight: question.aimingScoreMultiplier
                score: question.aimingScore
                keys: root.rightStick ? qsTr("Keep the cross on the circle with the right-hand stick.")
                                      : qsTr("Keep the cross on the circle with the arrow keys.")
            }

            Panel {
                objectName: "gaugesPanel"
                title: qsTr("Gauges")
                task: question.gaugesQuestion
                weight: question.gaugesScoreMultiplier
                score: question.gaugesScore
                keys: root.leftStick ? qsTr("Left-hand stick: its buttons select and take a gauge, its axes steer it.")
                                     : qsTr("Q or A / D select a gauge, Space takes and releases it, Q or A / D / Z or W / S steer it.")
            }

            Panel {
                objectName: "calculationPanel"
                title: qsTr("Calculation")
                task: question.calculationQuestion
                weight: question.calculationScoreMultiplier
                score: question.calculationScore
                height: 220
                keys: qsTr("Type the result with the digit keys, Backspace to correct, Return to validate.")
            }

            Panel {
                objectName: "lettersPanel"
                title: qsTr("Letters")
                task: question.lettersQuestion
                weight: question.lettersScoreMultiplier
                score: question.lettersScore
                height: 220
                keys: root.leftStick && root.rightStick ? qsTr("F1 to F9 or the top letter row mark a letter; Left and Right move the cursor, Down marks.")
                    : root.leftStick ? qsTr("F1 to F9, or the nine first keys of the top letter row, mark a letter.")
                    : qsTr("F1 to F9 mark the letter above them.")
                onShownChanged: if (shown) shown.cursorShown = Qt.binding(() => root.leftStick && root.rightStick)
            }
        }

        Row {
            spacing: 16

            Text {
                objectName: "totalScore"
                text: qsTr("Score now: %1").arg(question.totalScore)
                color: question.totalScore === 0 ? "#d12d2d" : "#1d2a38"
                font.pixelSize: 20
                font.bold: true
            }

            Text {
                text: qsTr("Below %1 in any task, the score drops to 0.").arg(question.emergencyThreshold)
                color: "#4a5a6a"
                font.pixelSize: 16
            }
        }

        Item {
            id: graphHolder

            property Item graph: null

            objectName: "scoreGraph"
            width: content.width
            height: 130
            clip: true
            Component.onCompleted: graph = question.scoreGraph.createVisualItem(graphHolder)

            Binding {
                target: graphHolder.graph
                property: "transform"
                when: graphHolder.graph !== null
                value: Scale {
                    xScale: graphHolder.graph ? graphHolder.width / graphHolder.graph.implicitWidth : 1
                    yScale: graphHolder.graph ? graphHolder.height / graphHolder.graph.implicitHeight : 1
                }
            }
        }
    }
}
