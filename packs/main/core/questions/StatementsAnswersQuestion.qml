import QtQuick

// A statements-and-answers question: its statement above its answer, each shown by its own scene.
// With sequential display the answer replaces the statement once the statement is over; the answer
// has the keyboard as soon as it shows.
FocusScope {
    id: root

    readonly property var shownQuestion: question
    property Item statementItem: null
    property Item answerItem: null

    // The keys the page around the question passes on go to the answer, when it shows.
    function handleKey(event) {
        return answerItem !== null && answerHolder.visible && typeof answerItem.handleKey === "function"
            && answerItem.handleKey(event);
    }

    implicitWidth: 760
    implicitHeight: content.implicitHeight
    focus: true

    Column {
        id: content

        width: root.width
        spacing: 24

        Item {
            id: statementHolder

            width: content.width
            height: root.statementItem ? root.statementItem.height : 0
            visible: root.shownQuestion.statementVisible
        }

        Item {
            id: answerHolder

            width: content.width
            height: root.answerItem ? root.answerItem.height : 0
            visible: root.shownQuestion.answerVisible
            onVisibleChanged: if (visible && root.answerItem) root.answerItem.forceActiveFocus()
        }
    }

    Component.onCompleted: {
        if (shownQuestion.statement) {
            statementItem = shownQuestion.statement.createVisualItem(statementHolder);
            if (statementItem)
                statementItem.width = Qt.binding(function () { return statementHolder.width; });
        }
        if (shownQuestion.answer) {
            answerItem = shownQuestion.answer.createVisualItem(answerHolder);
            if (answerItem) {
                answerItem.width = Qt.binding(function () { return answerHolder.width; });
                answerItem.focus = true;
            }
        }
    }
}
