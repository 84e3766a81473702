import QtQuick

// The item of a sequence question being shown, faded in and out over its own time: the phase's own
// item (a painted square) when painted is set, else its text.
Item {
    id: root

    required property QtObject sequenceQuestion
    property bool painted: false
    property int shownIndex: 0
    property Item phaseItem: null

    function showPhase(index) {
        shownIndex = index;
        if (phaseItem)
            phaseItem.destroy();
        const phase = sequenceQuestion.sequence.currentStatement;
        phaseItem = painted && phase ? phase.createVisualItem(frame) : null;
        if (phaseItem)
            phaseItem.anchors.centerIn = frame;
        fadeIn.duration = phase ? phase.fadeInAnimationDuration : 0;
        hold.duration = phase ? Math.max(0, phase.fadeOutAnimationStartDelay - phase.fadeInAnimationDuration) : 0;
        fadeOut.duration = phase ? phase.fadeOutAnimationDuration : 0;
        fading.restart();
    }

    implicitWidth: 256
    implicitHeight: 256

    Item {
        id: frame

        anchors.fill: parent
        opacity: 0

        Text {
            objectName: "shownText"
            anchors.centerIn: parent
            visible: !root.painted
            text: root.sequenceQuestion.shownTexts[root.shownIndex] || ""
            color: "#1d2a38"
            font.pixelSize: 120
            font.bold: true
        }
    }

    SequentialAnimation {
        id: fading

        NumberAnimation { id: fadeIn; target: frame; property: "opacity"; from: 0; to: 1 }
        PauseAnimation { id: hold }
        NumberAnimation { id: fadeOut; target: frame; property: "opacity"; to: 0 }
    }

    Connections {
        target: root.sequenceQuestion.sequence
        function onCurrentIndexChanged(index) {
            root.showPhase(index);
        }
    }

    Component.onCompleted: showPhase(0)
}
