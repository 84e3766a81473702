import QtQuick
import QtQuick.Controls
import Services

// The coach: the training plan in progress with its exercises, the next one to start, or the form that
// asks for a new plan.
Rectangle {
    id: panel

    property bool opened: false
    readonly property var training: TrainingHandler.training
    // The exercise prepared to start next, with its variant and its place in the plan.
    property var nextExercise: null
    property var nextVariant: null
    property int nextNumber: 0
    property int exerciseCount: 0
    property string status: ""

    objectName: "trainingPanel"
    visible: opened
    color: Design.backgroundColor

    function variantTitle(testVariantId) {
        const variant = TestVariantHandler.findTestVariantById(testVariantId);
        return variant ? variant.title : qsTr("An exercise that this version does not offer");
    }

    function exerciseState(exercise) {
        if (exercise.completed)
            return qsTr("done");
        return exercise.instance ? qsTr("in progress") : qsTr("to do");
    }

    onTrainingChanged: nextExercise = null

    Connections {
        target: TrainingHandler

        function onOperationFailure(errorString) {
            panel.status = errorString;
        }
        function onTrainingCreated() {
            panel.status = qsTr("Your training is ready.");
        }
        function onTrainingAbandoned() {
            panel.status = qsTr("Training abandoned.");
        }
        function onTrainingTestVariantPrepared(test, testVariant, trainingTestVariant, testNumber, testCount) {
            panel.status = "";
            panel.nextVariant = testVariant;
            panel.nextNumber = testNumber;
            panel.exerciseCount = testCount;
            panel.nextExercise = trainingTestVariant;
        }
    }

    Connections {
        target: InstanceHandler

        function onInstanceSubmitted() {
            if (TrainingHandler.hasActiveTraining)
                TrainingHandler.refreshTraining();
        }
        function onInstanceCreated() {
            panel.opened = false;
        }
    }

    MouseArea {
        anchors.fill: parent
    }

    Column {
        anchors.fill: parent
        anchors.margins: Design.mediumSpacing
        spacing: Design.smallSpacing

        Row {
            spacing: Design.smallSpacing

            Label {
                text: qsTr("Your coach")
                color: Design.foregroundColor
                font.pointSize: Design.titleFontSize
            }

            Button {
                objectName: "closeTrainingButton"
                text: qsTr("Close")
                font.pointSize: Design.normalFontSize
                onClicked: panel.opened = false
            }
        }

        Label {
            objectName: "trainingStatusLabel"
            width: parent.width
            visible: text !== ""
            text: panel.status
            wrapMode: Text.Wrap
            color: Design.foregroundColor
            font.pointSize: Design.normalFontSize
        }

        // The plan in progress.
        Column {
            objectName: "trainingPlan"
            width: parent.width
            visible: TrainingHandler.hasActiveTraining
            spacing: Design.smallSpacing

            Label {
                objectName: "trainingSummaryLabel"
                width: parent.width
                text: panel.training
                    ? qsTr("%1: %2 of %3 exercises done, %4 planned")
                          .arg(TrainingHandler.trainingSelection
                               ? Localization.translateProperty(TrainingHandler.trainingSelection, "names") : "")
                          .arg(panel.training.completedTestVariantCount)
                          .arg(panel.training.trainingTestVariants.length)
                          .arg(Localization.formatDuration(panel.training.plannedTimeMs))
                    : ""
                wrapMode: Text.Wrap
                color: Design.foregroundColor
                font.pointSize: Design.subtitleFontSize
            }

            Repeater {
                objectName: "exerciseRepeater"
                model: panel.training ? panel.training.trainingTestVariants : []

                delegate: Label {
                    required property var modelData

                    objectName: "exercise" + modelData.rank
                    text: qsTr("%1. %2 (%3), %4").arg(modelData.rank).arg(panel.variantTitle(modelData.testVariantId))
                              .arg(Localization.formatDuration(modelData.allottedTimeMs))
                              .arg(panel.exerciseState(modelData))
                    color: modelData.completed ? Design.disabledLowColor : Design.foregroundColor
                    font.pointSize: Design.normalFontSize
                }
            }

            Label {
                objectName: "nextExerciseLabel"
                width: parent.width
                visible: panel.nextExercise !== null
                text: panel.nextExercise ? qsTr("Exercise %1 of %2: %3").arg(panel.nextNumber).arg(panel.exerciseCount)
                                               .arg(panel.nextVariant.title)
                                         : ""
                wrapMode: Text.Wrap
                color: Design.foregroundColor
                font.pointSize: Design.subtitleFontSize
            }

            Row {
                spacing: Design.smallSpacing

                Button {
                    objectName: "continueTrainingButton"
                    text: qsTr("Continue")
                    font.pointSize: Design.normalFontSize
                    onClicked: TrainingHandler.prepareNextTestVariant()
                }

                Button {
                    objectName: "startExerciseButton"
                    visible: panel.nextExercise !== null
                    text: panel.nextExercise && panel.nextExercise.instance ? qsTr("Resume") : qsTr("Start")
                    font.pointSize: Design.normalFontSize
                    onClicked: TrainingHandler.startTestVariant(panel.nextExercise)
                }

                Button {
                    objectName: "refreshTrainingButton"
                    text: qsTr("Refresh")
                    font.pointSize: Design.normalFontSize
                    onClicked: TrainingHandler.refreshTraining()
                }

                Button {
                    objectName: "abandonTrainingButton"
                    text: qsTr("Abandon")
                    font.pointSize: Design.normalFontSize
                    onClicked: TrainingHandler.abandonTraining()
                }
            }
        }

        // A new plan, when none is in progress.
        Column {
            objectName: "newTrainingForm"
            width: parent.width
            visible: !TrainingHandler.hasActiveTraining
            spacing: Design.smallSpacing

            Label {
                text: qsTr("Ask for a training plan")
                color: Design.foregroundColor
                font.pointSize: Design.subtitleFontSize
            }

            ComboBox {
                id: selectionBox

                objectName: "trainingSelectionBox"
                width: Math.min(parent.width, 480)
                model: SelectionFetcher.selections
                displayText: currentIndex >= 0 && model.length > currentIndex
                    ? Localization.translateProperty(model[currentIndex], "names") : ""
                font.pointSize: Design.normalFontSize
                delegate: ItemDelegate {
                    required property var modelData

                    width: selectionBox.width
                    text: Localization.translateProperty(modelData, "names")
                    font: selectionBox.font
                }
            }

            Row {
                spacing: Design.smallSpacing

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Minutes")
                    color: Design.foregroundColor
                    font.pointSize: Design.normalFontSize
                }

                SpinBox {
                    id: minutesBox

                    objectName: "trainingMinutesBox"
                    from: 5
                    to: 240
                    stepSize: 5
                    value: 30
                    font.pointSize: Design.normalFontSize
                }
            }

            Button {
                objectName: "createTrainingButton"
                text: qsTr("Prepare my training")
                enabled: selectionBox.currentIndex >= 0
                font.pointSize: Design.normalFontSize
                onClicked: TrainingHandler.createTraining(SelectionFetcher.selections[selectionBox.currentIndex],
                                                          minutesBox.value * 60000, [], [])
            }
        }
    }
}
