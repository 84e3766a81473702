import QtQuick
import QtQuick.Controls
import Core 1.0 as Engine
import Services

// The main road: choose a test variant, read its briefing, start (after a countdown unless it is
// disabled), answer and move through the questions, pause with the menu, finish or abandon, and see
// the score and how the result reached the server. Closed, only the button that opens it shows.
Item {
    id: panel

    // "closed", "choosing", "creating", "briefing", "countdown", "running", "result"
    property string stage: "closed"
    property var instance: InstanceHandler.coreInstance
    readonly property var composite: instance ? instance.innerCompositeQuestion : null
    property string message: ""
    property int countdown: 0
    property bool submitted: false
    property var failedModel: null
    property bool menuOpen: false

    objectName: "instancePanel"

    function open() {
        message = "";
        stage = "choosing";
    }

    function start(testVariant) {
        message = "";
        stage = "creating";
        InstanceHandler.createInstance(null, testVariant);
    }

    function begin() {
        instance.load();
        if (instance.failureMessage !== "")
            return;
        if (InstanceHandler.enableInstanceStartCountdown) {
            countdown = 3;
            stage = "countdown";
            countdownTimer.start();
        } else {
            run();
        }
    }

    function run() {
        stage = "running";
        instance.start();
    }

    function openMenu() {
        menuOpen = true;
        instance.pauseWithReason(Engine.Instance.MenuOpened);
    }

    function closeMenu() {
        menuOpen = false;
        instance.resumeWithReason(Engine.Instance.MenuOpened);
    }

    function dropInstance() {
        countdownTimer.stop();
        questionArea.clear();
        InstanceHandler.destroyInstance();
        menuOpen = false;
    }

    function close() {
        dropInstance();
        stage = "choosing";
    }

    function variantName(testVariant) {
        return testVariant ? Localization.translateProperty(testVariant, "names") || testVariant.title : "";
    }

    Connections {
        target: InstanceHandler

        function onInstanceCreated() {
            panel.submitted = false;
            panel.failedModel = null;
            // Also for the instance that the command line starts.
            panel.stage = "briefing";
        }
        function onInstanceCreationFailure(errorString) {
            panel.message = errorString;
            panel.stage = "choosing";
        }
        function onInstanceSubmitted() {
            panel.submitted = true;
            panel.failedModel = null;
            panel.message = InstanceHandler.instanceModel && InstanceHandler.instanceModel.offline
                ? qsTr("Your result is saved on this computer and will be sent when you are online again.")
                : qsTr("Your result is saved.");
        }
        function onInstanceSubmitFailure(error, instanceModel) {
            if (instanceModel !== InstanceHandler.instanceModel)
                return;
            panel.failedModel = instanceModel;
            panel.message = error;
        }
    }

    Connections {
        target: panel.instance
        ignoreUnknownSignals: true

        function onLoadFailure(errorString) {
            panel.message = errorString;
            panel.stage = "choosing";
        }
        function onFinished() {
            panel.menuOpen = false;
            panel.stage = "result";
        }
        function onAbandoned() {
            panel.menuOpen = false;
            panel.stage = "result";
        }
    }

    Timer {
        id: countdownTimer

        interval: 1000
        repeat: true
        onTriggered: {
            panel.countdown -= 1;
            if (panel.countdown <= 0) {
                stop();
                panel.run();
            }
        }
    }

    Button {
        objectName: "openInstancePanelButton"
        anchors {
            right: parent.right
            bottom: parent.bottom
            margins: Design.mediumSpacing
        }
        visible: panel.stage === "closed"
        text: qsTr("Take a test")
        font.pointSize: Design.normalFontSize
        onClicked: panel.open()
    }

    Rectangle {
        // Abandons the instance at whatever stage it is and closes the view, as the screenshot tour does
        // after each shot; the handler reports the abandoned result as after the menu's abandon.
        function abandonInstance() {
            if (panel.instance)
                panel.instance.abandon();
            panel.dropInstance();
            panel.stage = "closed";
        }

        objectName: "instanceForm"
        anchors.fill: parent
        visible: panel.stage !== "closed"
        color: Design.backgroundColor

        // Nothing behind the panel takes input while it shows.
        MouseArea {
            anchors.fill: parent
        }

        Column {
            id: chooser

            objectName: "variantChooser"
            anchors.fill: parent
            anchors.margins: Design.mediumSpacing
            visible: panel.stage === "choosing" || panel.stage === "creating"
            spacing: Design.smallSpacing

            Row {
                spacing: Design.smallSpacing

                Label {
                    text: qsTr("Choose a test")
                    color: Design.foregroundColor
                    font.pointSize: Design.titleFontSize
                }

                Button {
                    objectName: "closeInstancePanelButton"
                    text: qsTr("Close")
                    font.pointSize: Design.normalFontSize
                    onClicked: panel.stage = "closed"
                }
            }

            Label {
                objectName: "instanceMessageLabel"
                width: parent.width
                visible: text !== ""
                text: panel.stage === "creating" ? qsTr("Creating your test…") : panel.message
                wrapMode: Text.Wrap
                color: Design.foregroundColor
                font.pointSize: Design.normalFontSize
            }

            ListView {
                objectName: "startableVariantList"
                width: parent.width
                height: parent.height - y
                clip: true
                enabled: panel.stage === "choosing"
                model: typeof TestVariantHandler !== "undefined" ? TestVariantHandler.testVariants : []
                delegate: ItemDelegate {
                    required property var modelData

                    objectName: "startVariant_" + modelData.id
                    width: ListView.view.width
                    text: panel.variantName(modelData)
                    font.pointSize: Design.normalFontSize
                    onClicked: panel.start(modelData)
                }
            }
        }

        Column {
            objectName: "briefing"
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Design.bigSpacing, 760)
            visible: panel.stage === "briefing"
            spacing: Design.smallSpacing

            Label {
                width: parent.width
                text: panel.instance ? panel.variantName(panel.instance.testVariant) : ""
                wrapMode: Text.Wrap
                color: Design.foregroundColor
                font.pointSize: Design.titleFontSize
            }

            Label {
                objectName: "briefingText"
                width: parent.width
                text: panel.instance && panel.instance.testVariant
                    ? Localization.translateProperty(panel.instance.testVariant, "briefings") : ""
                wrapMode: Text.Wrap
                color: Design.foregroundColor
                font.pointSize: Design.normalFontSize
            }

            Label {
                width: parent.width
                text: panel.instance && panel.instance.testVariant
                    ? Localization.translateProperty(panel.instance.testVariant, "detailedInstructions") : ""
                wrapMode: Text.Wrap
                color: Design.disabledLowColor
                font.pointSize: Design.normalFontSize
            }

            Label {
                text: panel.instance ? qsTr("%n question(s), %1", "", panel.composite.maximumQuestionCount)
                                           .arg(Localization.formatDuration(panel.instance.allottedTime)) : ""
                color: Design.foregroundColor
                font.pointSize: Design.normalFontSize
            }

            Row {
                spacing: Design.smallSpacing

                Button {
                    objectName: "startInstanceButton"
                    text: qsTr("Start")
                    font.pointSize: Design.normalFontSize
                    onClicked: panel.begin()
                }

                Button {
                    text: qsTr("Back")
                    font.pointSize: Design.normalFontSize
                    onClicked: panel.close()
                }
            }
        }

        Label {
            objectName: "countdownLabel"
            anchors.centerIn: parent
            visible: panel.stage === "countdown"
            text: panel.countdown
            color: Design.foregroundColor
            font.pointSize: Design.hugeFontSize
        }

        Item {
            objectName: "runningInstance"
            anchors.fill: parent
            anchors.margins: Design.mediumSpacing
            visible: panel.stage === "running"

            Row {
                id: runHeader

                width: parent.width
                spacing: Design.mediumSpacing

                Label {
                    objectName: "questionNumberLabel"
                    text: panel.composite ? qsTr("Question %1 of %2").arg(Number(panel.composite.currentIndex) + 1)
                                                .arg(panel.composite.maximumQuestionCount) : ""
                    color: Design.foregroundColor
                    font.pointSize: Design.subtitleFontSize
                }

                Label {
                    objectName: "remainingTimeLabel"
                    text: panel.instance && panel.stage === "running"
                        ? Localization.formatDuration(panel.instance.remainingTime) : ""
                    color: Design.foregroundColor
                    font.pointSize: Design.subtitleFontSize
                }

                Label {
                    visible: panel.composite !== null && panel.composite.currentQuestionCompleted
                    text: qsTr("Correction")
                    color: Design.disabledLowColor
                    font.pointSize: Design.subtitleFontSize
                }
            }

            // The current question's own item, made by the question itself.
            Item {
                id: questionArea

                property var question: panel.composite && panel.stage === "running" ? panel.composite.currentQuestion
                                                                                      : null
                property Item shown: null

                function clear() {
                    if (shown)
                        shown.destroy();
                    shown = null;
                }

                objectName: "questionArea"
                anchors {
                    top: runHeader.bottom
                    bottom: navigation.top
                    left: parent.left
                    right: parent.right
                    margins: Design.smallSpacing
                }
                clip: true
                onQuestionChanged: {
                    clear();
                    if (!question)
                        return;
                    shown = question.createVisualItem(questionArea);
                    if (shown)
                        shown.width = Qt.binding(() => questionArea.width);
                }
            }

            Row {
                id: navigation

                anchors.bottom: parent.bottom
                spacing: Design.smallSpacing

                Button {
                    objectName: "previousButton"
                    text: qsTr("Previous")
                    enabled: panel.composite !== null && panel.composite.canGoPrevious
                    font.pointSize: Design.normalFontSize
                    onClicked: panel.composite.goPrevious()
                }

                Button {
                    objectName: "nextButton"
                    text: qsTr("Next")
                    enabled: panel.composite !== null && panel.composite.canGoNext
                    font.pointSize: Design.normalFontSize
                    onClicked: panel.composite.goNext()
                }

                Button {
                    objectName: "finishButton"
                    text: qsTr("Finish")
                    enabled: panel.composite !== null && panel.composite.canFinish
                    font.pointSize: Design.normalFontSize
                    onClicked: panel.instance.finish()
                }

                // A completed question shows its correction, and the clock stops meanwhile.
                Button {
                    objectName: "previousCorrectionButton"
                    visible: panel.composite !== null && panel.composite.canGoPreviousCorrection
                    text: qsTr("Previous correction")
                    font.pointSize: Design.normalFontSize
                    onClicked: panel.composite.currentIndex = Number(panel.composite.currentIndex) - 1
                }

                Button {
                    objectName: "backToTestButton"
                    visible: panel.composite !== null && panel.composite.currentQuestionCompleted
                    text: qsTr("Back to the test")
                    font.pointSize: Design.normalFontSize
                    onClicked: {
                        const questions = panel.composite.questions;
                        for (let i = 0; i < questions.length; ++i) {
                            if (!questions[i].completed) {
                                panel.composite.currentIndex = i;
                                return;
                            }
                        }
                    }
                }

                Button {
                    objectName: "menuButton"
                    text: qsTr("Pause")
                    font.pointSize: Design.normalFontSize
                    onClicked: panel.openMenu()
                }
            }

            // The pause menu: the clock stands still while it is open.
            Rectangle {
                objectName: "pauseMenu"
                anchors.fill: parent
                visible: panel.menuOpen
                color: "#c0f4f6f8"

                MouseArea {
                    anchors.fill: parent
                }

                Column {
                    anchors.centerIn: parent
                    spacing: Design.smallSpacing

                    Label {
                        text: qsTr("Paused")
                        color: Design.foregroundColor
                        font.pointSize: Design.titleFontSize
                    }

                    Button {
                        objectName: "resumeButton"
                        text: qsTr("Resume")
                        font.pointSize: Design.normalFontSize
                        onClicked: panel.closeMenu()
                    }

                    Button {
                        objectName: "finishNowButton"
                        text: qsTr("Finish now")
                        font.pointSize: Design.normalFontSize
                        onClicked: panel.instance.finish()
                    }

                    Button {
                        objectName: "abandonButton"
                        text: qsTr("Abandon")
                        font.pointSize: Design.normalFontSize
                        onClicked: panel.instance.abandon()
                    }
                }
            }
        }

        Column {
            objectName: "instanceResult"
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Design.bigSpacing, 760)
            visible: panel.stage === "result"
            spacing: Design.smallSpacing

            Label {
                text: panel.instance && panel.instance.isFinished ? qsTr("Test finished") : qsTr("Test abandoned")
                color: Design.foregroundColor
                font.pointSize: Design.titleFontSize
            }

            Label {
                objectName: "scoreLabel"
                text: panel.instance && panel.stage === "result"
                    ? qsTr("Score: %1 of %2").arg(panel.instance.score).arg(panel.instance.maxScore) : ""
                color: Design.foregroundColor
                font.pointSize: Design.subtitleFontSize
            }

            Label {
                readonly property var record: InstanceHandler.instanceModel

                objectName: "stanineLabel"
                visible: panel.submitted && record !== null && !record.offline && record.stanineClass > 0
                text: record ? qsTr("Stanine class: %1").arg(record.stanineClass) : ""
                color: Design.foregroundColor
                font.pointSize: Design.normalFontSize
            }

            Label {
                objectName: "submissionLabel"
                width: parent.width
                text: panel.submitted || panel.failedModel ? panel.message : qsTr("Calculating your result…")
                wrapMode: Text.Wrap
                color: Design.foregroundColor
                font.pointSize: Design.normalFontSize
            }

            Row {
                spacing: Design.smallSpacing

                Button {
                    objectName: "retrySubmitButton"
                    visible: panel.failedModel !== null
                    text: qsTr("Retry")
                    font.pointSize: Design.normalFontSize
                    onClicked: {
                        const model = panel.failedModel;
                        panel.failedModel = null;
                        InstanceHandler.retryInstanceSubmit(model);
                    }
                }

                Button {
                    objectName: "closeResultButton"
                    text: qsTr("Close")
                    font.pointSize: Design.normalFontSize
                    onClicked: panel.close()
                }
            }
        }
    }
}
