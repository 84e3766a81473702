import QtQuick
import QtQuick.Controls
import Services

// Rows to choose one from, by mouse or by keyboard: they show that they can be clicked (hover, hand
// cursor), the chosen one stays highlighted, the arrows move a ring over the rows and Enter or Space
// chooses the row under it. The list grows with its rows; the column around it scrolls.
ListView {
    id: choices

    // The object of the chosen row, or null.
    property var chosen: null
    // The row's text, and the line under it (a count, a result), from the row's object.
    property var titleOf: row => ""
    property var detailOf: row => ""

    signal picked(var row)

    function pickCurrent(event) {
        if (currentIndex < 0 || !currentItem)
            return;
        event.accepted = true;
        picked(currentItem.modelData);
    }

    implicitHeight: contentHeight
    height: contentHeight
    interactive: false
    keyNavigationEnabled: true
    activeFocusOnTab: true
    currentIndex: -1
    highlightFollowsCurrentItem: false
    spacing: Design.tinySpacing

    // The ring starts on the chosen row, else on the first.
    onActiveFocusChanged: {
        if (activeFocus && count > 0)
            currentIndex = Math.max(0, Array.from(model).indexOf(chosen));
    }
    onCurrentItemChanged: {
        for (let item = parent; item; item = item.parent) {
            if (item.reveal !== undefined && currentItem) {
                item.reveal(currentItem);
                return;
            }
        }
    }
    Keys.onReturnPressed: event => pickCurrent(event)
    Keys.onEnterPressed: event => pickCurrent(event)
    Keys.onSpacePressed: event => pickCurrent(event)

    delegate: ItemDelegate {
        id: row

        required property var modelData
        required property int index
        readonly property string detail: choices.detailOf(modelData)

        width: ListView.view.width
        focusPolicy: Qt.NoFocus
        hoverEnabled: true
        highlighted: modelData === choices.chosen
        text: choices.titleOf(modelData)
        font.pointSize: Design.normalFontSize
        padding: Design.smallSpacing
        onClicked: {
            choices.picked(modelData);
            choices.currentIndex = index;
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }

        contentItem: Column {
            spacing: Design.tinySpacing

            Text {
                width: parent.width
                text: row.text
                wrapMode: Text.Wrap
                font: row.font
                color: row.highlighted ? Design.backgroundColor : Design.foregroundColor
            }

            Text {
                width: parent.width
                visible: text !== ""
                text: row.detail
                wrapMode: Text.Wrap
                font.pointSize: Design.smallFontSize
                color: row.highlighted ? Design.backgroundColor : Design.disabledLowColor
            }
        }

        background: Rectangle {
            radius: Design.tinySpacing
            color: row.highlighted ? Design.primaryColor
                                   : row.down ? Design.mediumLowColor
                                              : row.hovered ? Qt.lighter(Design.mediumLowColor, 1.08) : "transparent"
            border.width: choices.activeFocus && row.ListView.isCurrentItem ? 2 : 0
            border.color: row.highlighted ? Design.backgroundColor : Design.foregroundColor
        }
    }
}
