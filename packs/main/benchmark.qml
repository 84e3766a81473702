import QtQuick
import QtQuick.Window
import Benchmark
import Services

// One question of every variant of every test kind, each for its fixed time; the program ends when
// the last one has been shown.
Window {
    id: window

    property var benchmark: null

    objectName: "benchmarkWindow"
    width: 800
    height: 600
    visible: true
    title: Qt.application.name
    color: Design.backgroundColor

    Component.onCompleted: Qt.callLater(InstanceHandler.createBenchmarkInstance)

    // The frames of this scene and of each question, printed when the benchmark has finished.
    FramePacingRecorder {
        window: window
        benchmark: window.benchmark
    }

    Connections {
        target: InstanceHandler

        function onInstanceCreated() {
            window.benchmark = InstanceHandler.coreInstance;
            window.benchmark.start();
        }
    }

    Text {
        id: titles

        objectName: "benchmarkTitles"
        anchors {
            top: parent.top
            left: parent.left
            right: parent.right
            margins: 16
        }
        text: {
            if (!window.benchmark)
                return qsTr("Preparing the benchmark…");
            const next = window.benchmark.nextTestTitle;
            return window.benchmark.currentTestTitle + (next !== "" ? "  →  " + next : "");
        }
        elide: Text.ElideRight
        color: Design.foregroundColor
        font.pixelSize: 18
    }

    Item {
        id: questionArea

        property var question: window.benchmark ? window.benchmark.innerCompositeQuestion.currentQuestion : null
        property Item shown: null

        objectName: "benchmarkQuestionArea"
        anchors {
            top: titles.bottom
            bottom: parent.bottom
            left: parent.left
            right: parent.right
            margins: 16
        }
        clip: true
        onQuestionChanged: {
            if (shown)
                shown.destroy();
            shown = question ? question.createVisualItem(questionArea) : null;
            if (shown)
                shown.width = Qt.binding(() => questionArea.width);
        }
    }
}
