import QtQuick

// One option: the digit that ticks it, its box and the option itself. Once the question is completed
// it takes the colour of its correction.
Rectangle {
    id: root

    // Set by the composite that holds the option; 0 shows no key.
    property int key: 0
    // A round box for one choice among several, a square one otherwise.
    property bool roundBox: false
    // Set while the keyboard's cursor is on the option.
    property bool underCursor: false
    property var chooseOption: function () { answer.toggle(); }
    property Item optionItem: null

    implicitWidth: 78 + (optionItem ? optionItem.implicitWidth : 0)
    implicitHeight: Math.max(box.height, optionItem ? optionItem.implicitHeight : 0) + 20
    radius: 4
    color: mouseArea.containsMouse && !answer.completed ? "#eef2f6" : "#ffffff"
    border.color: underCursor ? "#2f6fb2" : "#1d2a38"
    border.width: underCursor ? 3 : 1

    Rectangle {
        anchors.fill: parent
        anchors.margins: parent.border.width
        radius: parent.radius
        color: answer.backgroundColor
    }

    Text {
        id: keyText

        x: 12
        anchors.verticalCenter: parent.verticalCenter
        visible: root.key > 0
        text: root.key
        color: "#5b6b7b"
        font.pixelSize: 14
    }

    Rectangle {
        id: box

        x: 34
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        radius: root.roundBox ? 10 : 3
        color: "#ffffff"
        border.color: "#1d2a38"

        Rectangle {
            anchors.centerIn: parent
            width: 10
            height: width
            radius: root.roundBox ? width / 2 : 2
            visible: answer.checkState === Qt.Checked
            color: "#1d2a38"
        }

        // Undecided yet: neither ticked nor left empty.
        Text {
            anchors.centerIn: parent
            visible: answer.checkState === Qt.PartiallyChecked
            text: "?"
            color: "#1d2a38"
            font.pixelSize: 14
            font.bold: true
        }
    }

    Item {
        id: holder

        anchors.left: box.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        height: root.optionItem ? root.optionItem.height : 0
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        hoverEnabled: true
        enabled: !answer.completed
        onClicked: root.chooseOption()
    }

    Component.onCompleted: {
        optionItem = answer.childAnswer ? answer.childAnswer.createVisualItem(holder) : null;
        if (optionItem)
            optionItem.width = Qt.binding(function () { return holder.width; });
    }
}
