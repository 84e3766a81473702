import QtQuick

// The hidden statement appears, in place of the button, when the candidate asks for it.
Column {
    id: root

    property Item revealedItem: null

    function reveal() {
        if (revealedItem || !statement.statementToSpoil)
            return;
        revealedItem = statement.statementToSpoil.createVisualItem(holder);
        // A maximum width of 0 sets no limit.
        if (revealedItem && statement.maximumStatementWidth > 0)
            revealedItem.width = Qt.binding(function () {
                return Math.min(revealedItem.implicitWidth, statement.maximumStatementWidth);
            });
    }

    spacing: 8

    Rectangle {
        objectName: "spoilerButton"
        visible: !root.revealedItem
        width: label.implicitWidth + 32
        height: label.implicitHeight + 16
        radius: 4
        color: mouseArea.pressed ? "#c9d3dd" : "#e3e8ee"
        border.color: "#1d2a38"

        Text {
            id: label

            anchors.centerIn: parent
            text: statement.showButtonLabel
            color: "#1d2a38"
            font.pixelSize: 16
        }

        MouseArea {
            id: mouseArea

            anchors.fill: parent
            onClicked: root.reveal()
        }
    }

    Item {
        id: holder

        width: root.revealedItem ? root.revealedItem.width : 0
        height: root.revealedItem ? root.revealedItem.height : 0
    }
}
