import QtQuick

// The current phase of the sequence, centred and faded in and out over its own time; the next phase
// replaces it when the sequence moves on.
Item {
    id: root

    property Item phaseItem: null
    // Whether the phase is fading in or out, or held between the two.
    readonly property alias fading: fading.running

    function showCurrentPhase() {
        // destroy() waits for the event loop: hidden at once, the old phase never shares a frame.
        if (phaseItem) {
            phaseItem.visible = false;
            phaseItem.destroy();
        }
        const phase = statement.currentStatement;
        phaseItem = phase ? phase.createVisualItem(frame) : null;
        if (phaseItem) {
            const item = phaseItem;
            item.width = Qt.binding(function () { return Math.min(item.implicitWidth, root.width); });
            item.x = Qt.binding(function () { return (root.width - item.width) / 2; });
        }
        if (statement.questionCompleted) {
            showFully();
            return;
        }
        fadeIn.duration = phase ? phase.fadeInAnimationDuration : 0;
        hold.duration = phase ? Math.max(0, phase.fadeOutAnimationStartDelay - phase.fadeInAnimationDuration) : 0;
        fadeOut.duration = phase ? phase.fadeOutAnimationDuration : 0;
        fading.restart();
    }

    // The review of a completed question shows its phase without fades.
    function showFully() {
        fading.stop();
        frame.opacity = 1;
    }

    implicitWidth: phaseItem ? phaseItem.implicitWidth : 0
    implicitHeight: phaseItem ? phaseItem.implicitHeight : 0

    Item {
        id: frame

        anchors.fill: parent
    }

    // A phase without fades stays fully shown.
    SequentialAnimation {
        id: fading

        NumberAnimation { id: fadeIn; target: frame; property: "opacity"; from: fadeIn.duration > 0 ? 0 : 1; to: 1 }
        PauseAnimation { id: hold }
        NumberAnimation { id: fadeOut; target: frame; property: "opacity"; to: fadeOut.duration > 0 ? 0 : 1 }
    }

    Connections {
        target: statement
        function onCurrentIndexChanged() {
            root.showCurrentPhase();
        }
        function onQuestionCompletedChanged() {
            if (statement.questionCompleted)
                root.showFully();
        }
    }

    Component.onCompleted: showCurrentPhase()
}
