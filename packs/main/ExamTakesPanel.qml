import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Services

// The mock exams of the selections: registering, then each test of the take in the order the server
// decides, until it says the take is over. A test started here makes the card give way to it until it
// is gone.
ActivityPanel {
    id: panel

    // The test that the server chose next, with what starts it.
    property var nextExam: null
    property var nextVariant: null
    property int nextNumber: 0
    property int nextCount: 0
    // "registered", "unavailable" or "over" (of overExam), or "" when there is nothing to say.
    property string status: ""
    property var overExam: null
    // The exams of every selection, in catalogue order.
    readonly property var exams: {
        const found = [];
        const selections = SelectionFetcher.selections;
        for (let index = 0; index < selections.length; ++index) {
            const exams = selections[index].exams;
            for (let examIndex = 0; examIndex < exams.length; ++examIndex)
                found.push(exams[examIndex]);
        }
        return found;
    }

    objectName: "examTakesPanel"
    closeButtonName: "closeExamTakesButton"
    title: qsTr("Mock exams")

    function examName(exam) {
        return exam ? Localization.translateProperty(exam, "names") : "";
    }

    function clearNext() {
        nextExam = null;
        nextVariant = null;
    }

    onReturned: {
        // The server says which test comes next now that this one is over.
        const exam = nextExam;
        clearNext();
        if (exam)
            ExamTakeHandler.fetchExamTake(exam.id);
    }
    onForget: {
        clearNext();
        status = "";
        overExam = null;
    }

    Connections {
        target: ExamTakeHandler

        function onExamTakeCreated(examId) {
            panel.failure = "";
            panel.status = "registered";
            ExamTakeHandler.fetchExamTake(examId);
        }
        function onExamTakeCreationFailure(errorString) {
            panel.failure = errorString;
        }
        function onExamTakeFetched(exam, test, testVariant, testNumber, testCount) {
            panel.failure = "";
            if (!exam || !testVariant) {
                panel.clearNext();
                panel.status = "unavailable";
                return;
            }
            panel.status = "";
            panel.nextExam = exam;
            panel.nextVariant = testVariant;
            panel.nextNumber = testNumber;
            panel.nextCount = testCount;
        }
        function onExamTakeFinished(exam) {
            panel.clearNext();
            panel.overExam = exam;
            panel.status = "over";
        }
        function onExamTakeFetchFailure(errorString) {
            panel.failure = errorString;
        }
    }

    Connections {
        target: InstanceHandler

    }

    Label {
        objectName: "examStatusLabel"
        width: parent.width
        visible: text !== ""
        text: {
            if (panel.status === "registered")
                return qsTr("You are registered.");
            if (panel.status === "unavailable")
                return qsTr("This test of the exam is not available in this version of Trivola.");
            if (panel.status === "over")
                return panel.overExam ? qsTr("You have taken every test of %1.").arg(panel.examName(panel.overExam))
                                      : qsTr("You have taken every test of this exam.");
            return "";
        }
        wrapMode: Text.Wrap
        color: Design.foregroundColor
        font.pointSize: Design.normalFontSize
    }

    Repeater {
        model: panel.exams

        delegate: RowLayout {
            required property var modelData
            required property int index

            width: parent.width
            spacing: Design.smallSpacing

            Label {
                objectName: "examLabel" + index
                Layout.fillWidth: true
                text: qsTr("%1, from %2 to %3").arg(panel.examName(modelData))
                          .arg(modelData.startAt.toLocaleDateString(Qt.locale(), Locale.ShortFormat))
                          .arg(modelData.endAt.toLocaleDateString(Qt.locale(), Locale.ShortFormat))
                wrapMode: Text.Wrap
                color: Design.foregroundColor
                font.pointSize: Design.normalFontSize
            }

            // Registering again is harmless: the server keeps the take it has.
            ActionButton {
                objectName: "registerExamButton" + index
                text: modelData.take ? qsTr("Continue") : qsTr("Register")
                onClicked: ExamTakeHandler.createExamTake(modelData.id)
            }
        }
    }

    Label {
        objectName: "nextExamTestLabel"
        width: parent.width
        visible: text !== ""
        text: {
            if (!panel.nextExam || !panel.nextVariant)
                return "";
            return panel.nextNumber > 0 && panel.nextCount > 0
                   ? qsTr("%1, test %2 of %3: %4").arg(panel.examName(panel.nextExam)).arg(panel.nextNumber)
                         .arg(panel.nextCount).arg(panel.nextVariant.title)
                   : qsTr("%1, next test: %2").arg(panel.examName(panel.nextExam)).arg(panel.nextVariant.title);
        }
        wrapMode: Text.Wrap
        color: Design.foregroundColor
        font.pointSize: Design.subtitleFontSize
    }

    actions: [
        ActionButton {
            objectName: "nextExamTestButton"
            visible: panel.nextVariant !== null
            text: qsTr("Ask again")
            onClicked: ExamTakeHandler.fetchExamTake(panel.nextExam.id)
        },
        ActionButton {
            objectName: "startExamTestButton"
            visible: panel.nextVariant !== null
            primary: true
            enabled: !panel.starting
            text: qsTr("Start")
            onClicked: panel.startTest(() => InstanceHandler.createInstance(panel.nextExam, panel.nextVariant))
        }
    ]
}
