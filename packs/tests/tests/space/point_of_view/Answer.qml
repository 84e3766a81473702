import QtQuick

// The places around the table seen from above, point of view k at the angle 2πk / N from the right,
// turning downward; the top view itself (354 wide at 50, 50) is added by the answer. One choice, with
// the mouse or the digit keys (arrows step round); once the question is completed, picking a place shows
// the table from there.
FocusScope {
    id: root

    readonly property var shownAnswer: answer
    readonly property var places: shownAnswer.answers
    readonly property bool completed: shownAnswer.completed
    property int current: 0

    function choose(index) {
        if (index < 0 || index >= places.length)
            return;
        current = index;
        if (completed) {
            places[index].childAnswer.needShowCorrection(true);
            return;
        }
        for (let i = 0; i < places.length; ++i) {
            if (i !== index && places[i].checkState !== Qt.Unchecked)
                places[i].checkState = Qt.Unchecked;
        }
        places[index].checkState = Qt.Checked;
    }

    implicitWidth: 454
    implicitHeight: 454
    focus: true

    Keys.onPressed: function (event) {
        if (event.key >= Qt.Key_1 && event.key <= Qt.Key_9) {
            root.choose(event.key - Qt.Key_1);
        } else if (event.key === Qt.Key_Right || event.key === Qt.Key_Down) {
            root.choose((root.current + 1) % root.places.length);
        } else if (event.key === Qt.Key_Left || event.key === Qt.Key_Up) {
            root.choose((root.current + root.places.length - 1) % root.places.length);
        } else if (event.key === Qt.Key_Space || event.key === Qt.Key_Return) {
            root.choose(root.current);
        } else {
            return;
        }
        event.accepted = true;
    }

    Rectangle {
        x: 50
        y: 50
        width: 354
        height: 354
        radius: 177
        color: "#eef2f6"
        border.color: "#c8d2dc"
    }

    Repeater {
        model: root.places

        Rectangle {
            id: place

            required property int index
            required property var modelData
            readonly property real angle: 2 * Math.PI * index / root.places.length

            objectName: "place" + index
            width: 40
            height: 40
            radius: 20
            x: 227 + 205 * Math.cos(angle) - width / 2
            y: 227 + 205 * Math.sin(angle) - height / 2
            color: modelData.checkState === Qt.Checked ? "#1d2a38" : "#ffffff"
            border.color: root.activeFocus && root.current === index ? "#2f7fd0" : "#1d2a38"
            border.width: root.activeFocus && root.current === index ? 3 : 1

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: place.modelData.backgroundColor
            }

            Text {
                anchors.centerIn: parent
                text: place.index + 1
                color: place.modelData.checkState === Qt.Checked ? "#ffffff" : "#1d2a38"
                font.pixelSize: 15
                font.bold: true
            }

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    root.forceActiveFocus();
                    root.choose(place.index);
                }
            }
        }
    }
}
