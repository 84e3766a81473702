import QtQuick
import QtQuick.Controls
import Services

// The mock exams of the selections: registering, then each test of the take in the order the server
// decides, until it says the take is over.
Rectangle {
    id: panel

    property bool opened: false
    // The test that the server chose next, with what starts it.
    property var nextExam: null
    property var nextVariant: null
    property string nextText: ""
    property string status: ""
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
    visible: opened
    color: Design.backgroundColor

    function examName(exam) {
        return exam ? Localization.translateProperty(exam, "names") : "";
    }

    Connections {
        target: ExamTakeHandler

        function onExamTakeCreated(examId) {
            panel.status = qsTr("You are registered.");
            ExamTakeHandler.fetchExamTake(examId);
        }
        function onExamTakeCreationFailure(errorString) {
            panel.status = errorString;
        }
        function onExamTakeFetched(exam, test, testVariant, testNumber, testCount) {
            panel.nextExam = exam;
            panel.nextVariant = testVariant;
            if (!exam || !testVariant) {
                panel.nextText = "";
                panel.status = qsTr("This test of the exam is not available in this version of Trivola.");
                return;
            }
            panel.status = "";
            panel.nextText = testNumber > 0 && testCount > 0
                ? qsTr("%1, test %2 of %3: %4").arg(panel.examName(exam)).arg(testNumber).arg(testCount)
                      .arg(testVariant.title)
                : qsTr("%1, next test: %2").arg(panel.examName(exam)).arg(testVariant.title);
        }
        function onExamTakeFinished(exam) {
            panel.nextExam = null;
            panel.nextVariant = null;
            panel.nextText = "";
            panel.status = exam ? qsTr("You have taken every test of %1.").arg(panel.examName(exam))
                                : qsTr("You have taken every test of this exam.");
        }
        function onExamTakeFetchFailure(errorString) {
            panel.status = errorString;
        }
    }

    Connections {
        target: InstanceHandler

        function onInstanceCreated() {
            panel.opened = false;
            panel.nextText = "";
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
                text: qsTr("Mock exams")
                color: Design.foregroundColor
                font.pointSize: Design.titleFontSize
            }

            Button {
                objectName: "closeExamTakesButton"
                text: qsTr("Close")
                font.pointSize: Design.normalFontSize
                onClicked: panel.opened = false
            }
        }

        Label {
            objectName: "examStatusLabel"
            width: parent.width
            visible: text !== ""
            text: panel.status
            wrapMode: Text.Wrap
            color: Design.foregroundColor
            font.pointSize: Design.normalFontSize
        }

        Repeater {
            model: panel.exams

            delegate: Row {
                required property var modelData
                required property int index

                spacing: Design.smallSpacing

                Label {
                    objectName: "examLabel" + index
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("%1, from %2 to %3").arg(panel.examName(modelData))
                              .arg(modelData.startAt.toLocaleDateString(Qt.locale(), Locale.ShortFormat))
                              .arg(modelData.endAt.toLocaleDateString(Qt.locale(), Locale.ShortFormat))
                    color: Design.foregroundColor
                    font.pointSize: Design.normalFontSize
                }

                // Registering again is harmless: the server keeps the take it has.
                Button {
                    objectName: "registerExamButton" + index
                    text: modelData.take ? qsTr("Continue") : qsTr("Register")
                    font.pointSize: Design.normalFontSize
                    onClicked: ExamTakeHandler.createExamTake(modelData.id)
                }
            }
        }

        Label {
            objectName: "nextExamTestLabel"
            width: parent.width
            visible: text !== ""
            text: panel.nextText
            wrapMode: Text.Wrap
            color: Design.foregroundColor
            font.pointSize: Design.subtitleFontSize
        }

        Row {
            spacing: Design.smallSpacing
            visible: panel.nextText !== ""

            Button {
                objectName: "startExamTestButton"
                text: qsTr("Start")
                font.pointSize: Design.normalFontSize
                onClicked: InstanceHandler.createInstance(panel.nextExam, panel.nextVariant)
            }

            Button {
                objectName: "nextExamTestButton"
                text: qsTr("Ask again")
                font.pointSize: Design.normalFontSize
                onClicked: ExamTakeHandler.fetchExamTake(panel.nextExam.id)
            }
        }
    }
}
