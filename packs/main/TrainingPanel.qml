import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Services

// The training plan in progress with its exercises and the next one to start, or the form that asks
// for a new plan. An exercise started here makes the card give way to it until it is gone.
ActivityPanel {
    id: panel

    readonly property var training: TrainingHandler.training
    // The exercise prepared to start next, with its variant and its place in the plan.
    property var nextExercise: null
    property var nextVariant: null
    property int nextNumber: 0
    property int exerciseCount: 0
    property string status: ""

    objectName: "trainingPanel"
    closeButtonName: "closeTrainingButton"
    title: qsTr("Training plan")

    function variantTitle(testVariantId) {
        const variant = TestVariantHandler.findTestVariantById(testVariantId);
        return variant ? variant.title : qsTr("An exercise that this version does not offer");
    }

    function exerciseState(exercise) {
        if (exercise.completed)
            return qsTr("done");
        return exercise.instance ? qsTr("in progress") : qsTr("to do");
    }

    function minutes(milliseconds) {
        return qsTr("%n min", "", Math.ceil(milliseconds / 60000));
    }

    onTrainingChanged: nextExercise = null
    onReturned: nextExercise = null
    onForget: {
        nextExercise = null;
        nextVariant = null;
        status = "";
    }

    Connections {
        target: TrainingHandler

        function onOperationFailure(errorString) {
            panel.starting = false;
            panel.status = "";
            panel.failure = errorString;
        }
        function onTrainingCreated() {
            panel.failure = "";
            panel.status = "created";
        }
        function onTrainingAbandoned() {
            panel.failure = "";
            panel.status = "abandoned";
        }
        function onTrainingTestVariantPrepared(test, testVariant, trainingTestVariant, testNumber, testCount) {
            panel.status = "";
            panel.failure = "";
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
    }

    Label {
        objectName: "trainingStatusLabel"
        width: parent.width
        visible: text !== ""
        text: panel.status === "created" ? qsTr("Your training plan is ready.")
                                         : panel.status === "abandoned" ? qsTr("Training plan abandoned.") : ""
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
                  ? qsTr("%1: %2 of %n exercise(s) done, %3 planned", "", panel.training.trainingTestVariants.length)
                        .arg(TrainingHandler.trainingSelection
                             ? Localization.translateProperty(TrainingHandler.trainingSelection, "names") : "")
                        .arg(panel.training.completedTestVariantCount)
                        .arg(panel.minutes(panel.training.plannedTimeMs))
                  : ""
            wrapMode: Text.Wrap
            color: Design.foregroundColor
            font.pointSize: Design.leadFontSize
        }

        Repeater {
            objectName: "exerciseRepeater"
            model: panel.training ? panel.training.trainingTestVariants : []

            delegate: Label {
                required property var modelData

                objectName: "exercise" + modelData.rank
                width: parent.width
                text: qsTr("%1. %2, %3, %4").arg(modelData.rank).arg(panel.variantTitle(modelData.testVariantId))
                          .arg(panel.minutes(modelData.allottedTimeMs)).arg(panel.exerciseState(modelData))
                wrapMode: Text.Wrap
                color: modelData.completed ? Design.disabledLowColor : Design.foregroundColor
                font.pointSize: Design.normalFontSize
                font.bold: panel.nextExercise !== null && panel.nextExercise.rank === modelData.rank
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
    }

    // A new plan, when none is in progress.
    GridLayout {
        objectName: "newTrainingForm"
        width: parent.width
        visible: !TrainingHandler.hasActiveTraining
        columns: 2
        columnSpacing: Design.smallSpacing
        rowSpacing: Design.smallSpacing

        Label {
            Layout.columnSpan: 2
            Layout.fillWidth: true
            text: qsTr("Ask for a training plan")
            wrapMode: Text.Wrap
            color: Design.foregroundColor
            font.pointSize: Design.subtitleFontSize
        }

        Label {
            text: qsTr("Selection")
            color: Design.foregroundColor
            font.pointSize: Design.normalFontSize
        }

        ComboBox {
            id: selectionBox

            objectName: "trainingSelectionBox"
            Layout.fillWidth: true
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

        Label {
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
            editable: true
            font.pointSize: Design.normalFontSize
        }
    }

    ConfirmDialog {
        id: abandonDialog

        objectName: "abandonTrainingDialog"
        title: qsTr("Abandon the training plan?")
        text: qsTr("The exercises that are not done will not be offered again.")
        confirmText: qsTr("Abandon")
        onConfirmed: TrainingHandler.abandonTraining()
    }

    actions: [
        ActionButton {
            objectName: "abandonTrainingButton"
            visible: TrainingHandler.hasActiveTraining
            text: qsTr("Abandon")
            onClicked: abandonDialog.open()
        },
        ActionButton {
            objectName: "refreshTrainingButton"
            visible: TrainingHandler.hasActiveTraining
            text: qsTr("Refresh")
            onClicked: TrainingHandler.refreshTraining()
        },
        // Preparing and starting take turns in one place, the primary action of the plan.
        ActionButton {
            objectName: "continueTrainingButton"
            visible: TrainingHandler.hasActiveTraining && panel.nextExercise === null
            primary: true
            text: qsTr("Next exercise")
            onClicked: TrainingHandler.prepareNextTestVariant()
        },
        ActionButton {
            objectName: "startExerciseButton"
            visible: TrainingHandler.hasActiveTraining && panel.nextExercise !== null
            primary: true
            enabled: !panel.starting
            text: panel.nextExercise && panel.nextExercise.instance ? qsTr("Resume") : qsTr("Start")
            onClicked: panel.startTest(() => TrainingHandler.startTestVariant(panel.nextExercise))
        },
        ActionButton {
            objectName: "createTrainingButton"
            visible: !TrainingHandler.hasActiveTraining
            primary: true
            text: qsTr("Prepare my plan")
            enabled: selectionBox.currentIndex >= 0
            onClicked: TrainingHandler.createTraining(SelectionFetcher.selections[selectionBox.currentIndex],
                                                      minutesBox.value * 60000, [], [])
        }
    ]
}
