import QtQuick

// The control on which the candidate sets what part of the right bar the left one is. It shows no ratio
// until the candidate sets one, with the mouse (a click or a drag on the track) or the keys (Left and
// Right by 1 %, Page Up and Page Down by 10 %, from 50 % at the first key).
Column {
    id: root

    readonly property bool ratioSet: !isNaN(answer.userRatio)

    function setRatio(value) {
        if (answer.completed)
            return;
        answer.userRatio = Math.round(Math.min(1, Math.max(0, value)) * 100) / 100;
    }

    function step(delta) {
        setRatio(ratioSet ? answer.userRatio + delta : 0.5);
    }

    spacing: 24
    focus: true

    Keys.onPressed: function (event) {
        if (event.key === Qt.Key_Left)
            root.step(-0.01);
        else if (event.key === Qt.Key_Right)
            root.step(0.01);
        else if (event.key === Qt.Key_PageDown)
            root.step(-0.1);
        else if (event.key === Qt.Key_PageUp)
            root.step(0.1);
        else
            return;
        event.accepted = true;
    }

    Text {
        objectName: "ratioText"
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.ratioSet ? qsTr("The left bar is %1 % of the right bar").arg(Math.round(answer.userRatio * 100))
                            : qsTr("Set the part of the right bar that the left bar is")
        color: "#1d2a38"
        font.pixelSize: 17
    }

    Item {
        id: track

        objectName: "ratioTrack"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 400
        height: 40

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 6
            radius: 3
            color: "#c5ced8"
        }

        Rectangle {
            objectName: "ratioHandle"
            visible: root.ratioSet
            x: (root.ratioSet ? answer.userRatio : 0) * track.width - width / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            radius: 11
            color: answer.completed ? (answer.verified ? "#2e7d32" : "#c62828") : "#1d2a38"
        }

        // The right ratio, once the question is completed.
        Rectangle {
            visible: answer.completed
            x: answer.rightRatio * track.width - 1
            width: 2
            height: parent.height
            color: "#2e7d32"
        }

        MouseArea {
            anchors.fill: parent
            enabled: !answer.completed
            onPressed: function (mouse) { root.setRatio(mouse.x / track.width); }
            onPositionChanged: function (mouse) { root.setRatio(mouse.x / track.width); }
        }
    }
}
