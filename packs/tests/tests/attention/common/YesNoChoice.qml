import QtQuick

// "Yes" and "No", one to choose, with the mouse or with the keys Y and N (O for "oui"); Tab moves
// between them and Space or Enter chooses. A choice made stands until the other one is chosen.
Row {
    id: root

    required property QtObject sequenceQuestion
    readonly property var options: sequenceQuestion.choice ? sequenceQuestion.choice.answers : []

    function choose(index) {
        if (sequenceQuestion.completed || index < 0 || index >= options.length)
            return;
        for (let i = 0; i < options.length; ++i) {
            if (i !== index && options[i].checkState !== Qt.Unchecked)
                options[i].checkState = Qt.Unchecked;
        }
        options[index].toggle();
    }

    spacing: 24
    focus: true

    Keys.onPressed: function (event) {
        if (event.key === Qt.Key_Y || event.key === Qt.Key_O)
            root.choose(0);
        else if (event.key === Qt.Key_N)
            root.choose(1);
        else
            return;
        event.accepted = true;
    }

    Repeater {
        model: root.options

        Rectangle {
            objectName: "option" + index
            width: 160
            height: 64
            radius: 6
            activeFocusOnTab: true
            color: modelData.checkState === Qt.Checked ? "#d6e4f5" : (mouseArea.containsMouse ? "#eef2f6" : "#ffffff")
            border.color: activeFocus ? "#2f6fb2" : "#1d2a38"
            border.width: activeFocus ? 3 : 1

            Keys.onSpacePressed: root.choose(index)
            Keys.onReturnPressed: root.choose(index)
            Keys.onEnterPressed: root.choose(index)

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: modelData.backgroundColor
            }

            Text {
                anchors.centerIn: parent
                text: modelData.childAnswer ? modelData.childAnswer.text : ""
                color: "#1d2a38"
                font.pixelSize: 22
                font.bold: modelData.checkState === Qt.Checked
            }

            MouseArea {
                id: mouseArea

                anchors.fill: parent
                hoverEnabled: true
                enabled: !root.sequenceQuestion.completed
                onClicked: root.choose(index)
            }
        }
    }
}
