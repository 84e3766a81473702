import QtQuick

// An n-back question: its items one at a time, then "Yes" or "No" to whether the last item is the
// one shown n places before it.
Item {
    id: root

    required property QtObject sequenceQuestion
    property bool painted: false

    implicitWidth: 420
    implicitHeight: 300

    ShownInTurn {
        anchors.centerIn: parent
        visible: root.sequenceQuestion.statementVisible
        sequenceQuestion: root.sequenceQuestion
        painted: root.painted
    }

    YesNoChoice {
        id: choice

        anchors.centerIn: parent
        visible: root.sequenceQuestion.answerVisible
        sequenceQuestion: root.sequenceQuestion
        onVisibleChanged: if (visible) forceActiveFocus()
    }
}
