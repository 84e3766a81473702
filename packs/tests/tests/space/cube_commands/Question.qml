import QtQuick

// The commanded cube beside the current page of commands (its counter, its word and its time), then
// the six marked cubes, one of them picked with a click or with its number key. Once the question is
// completed the cubes show their correction colours and the arrows under the page roll the cube
// through the commands. Everything shrinks to fit a small window.
FocusScope {
    id: root

    readonly property var shownQuestion: question
    readonly property bool completed: shownQuestion.completed
    readonly property var cubes: shownQuestion.choice.answers
    property Item cube: null
    property Item buttons: null

    function choose(index) {
        if (completed || !shownQuestion.answerVisible || index < 0 || index >= cubes.length)
            return;
        for (let i = 0; i < cubes.length; ++i) {
            if (i !== index && cubes[i].checkState !== Qt.Unchecked)
                cubes[i].checkState = Qt.Unchecked;
        }
        const cube = cubes[index];
        cube.checkState = cube.checkState === Qt.Checked ? Qt.Unchecked : Qt.Checked;
    }

    implicitWidth: content.implicitWidth
    implicitHeight: content.implicitHeight
    focus: true

    Component.onCompleted: {
        cube = shownQuestion.cube.createVisualItem(cubeHolder);
        if (cube)
            cube.anchors.fill = cubeHolder;
        buttons = shownQuestion.buttons.createVisualItem(buttonsHolder);
    }

    Keys.onPressed: function (event) {
        if (event.key >= Qt.Key_1 && event.key < Qt.Key_1 + cubes.length) {
            choose(event.key - Qt.Key_1);
            event.accepted = true;
        }
    }

    Column {
        id: content

        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16
        scale: Math.min(1, root.width > 0 ? root.width / implicitWidth : 1)
        transformOrigin: Item.Top

        Row {
            objectName: "commands"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 18
            visible: root.shownQuestion.statementVisible

            Item {
                id: cubeHolder

                objectName: "cube"
                width: 224
                height: 224
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                width: 260

                Repeater {
                    model: root.shownQuestion.pageTexts

                    Text {
                        required property int index
                        required property string modelData

                        objectName: "pageText" + index
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData
                        color: "#1d2a38"
                        font.pixelSize: 28
                        font.bold: true
                    }
                }

                Rectangle {
                    objectName: "pageProgress"
                    width: parent.width
                    height: 8
                    radius: height / 2
                    color: "#d5dce4"

                    Rectangle {
                        readonly property var bar: root.shownQuestion.pageProgress

                        width: parent.width * Math.max(0, Math.min(1, bar ? bar.progress : 0))
                        height: parent.height
                        radius: parent.radius
                        color: "#2f6fb2"
                    }
                }

                Item {
                    id: buttonsHolder

                    objectName: "buttons"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: root.buttons ? root.buttons.implicitWidth : 0
                    height: root.buttons ? root.buttons.implicitHeight : 0
                }
            }
        }

        Text {
            visible: root.shownQuestion.answerVisible
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Pick the cube marked where the commands bring the cross")
            color: "#1d2a38"
            font.pixelSize: 18
            font.bold: true
        }

        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 3
            spacing: 12
            visible: root.shownQuestion.answerVisible

            Repeater {
                model: root.cubes

                Rectangle {
                    id: cell

                    required property int index
                    required property var modelData
                    property Item shown: null

                    objectName: "choice" + index
                    width: 132
                    height: 150
                    radius: 4
                    color: modelData.checkState === Qt.Checked ? "#dfe8f2" : "#ffffff"
                    border.color: "#1d2a38"
                    border.width: modelData.checkState === Qt.Checked ? 2 : 1

                    Component.onCompleted: {
                        shown = modelData.childAnswer.createVisualItem(face);
                        if (shown)
                            shown.anchors.fill = face;
                    }

                    Rectangle {
                        anchors.fill: parent
                        radius: parent.radius
                        color: cell.modelData.backgroundColor
                    }

                    Item {
                        id: face

                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 4
                        width: 120
                        height: 120
                    }

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 4
                        text: cell.index + 1
                        color: "#1d2a38"
                        font.pixelSize: 13
                    }

                    MouseArea {
                        anchors.fill: parent
                        enabled: !root.completed
                        onClicked: {
                            root.forceActiveFocus();
                            root.choose(cell.index);
                        }
                    }
                }
            }
        }
    }
}
