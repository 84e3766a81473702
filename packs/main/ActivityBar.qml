import QtQuick
import QtQuick.Controls
import Services

// What the account does besides taking tests: the polls, the coach, the mock exams and the support
// team, each from a button of the bar and in a panel over the window. While a test is on screen only
// the support team is offered, about that test.
Item {
    id: bar

    property bool testOnScreen: false

    objectName: "activityBar"

    Row {
        objectName: "activityButtons"
        anchors {
            left: parent.left
            bottom: parent.bottom
            margins: Design.mediumSpacing
        }
        visible: !bar.testOnScreen
        spacing: Design.smallSpacing

        Button {
            objectName: "pollsButton"
            visible: PollHandler.polls.length > 0
            text: qsTr("A question for you (%1)").arg(PollHandler.polls.length)
            font.pointSize: Design.normalFontSize
            onClicked: polls.opened = true
        }

        Button {
            objectName: "trainingButton"
            visible: SelectionFetcher.selections.length > 0
            text: TrainingHandler.hasActiveTraining ? qsTr("Your training") : qsTr("Your coach")
            font.pointSize: Design.normalFontSize
            onClicked: training.opened = true
        }

        Button {
            objectName: "examsButton"
            visible: exams.exams.length > 0
            text: qsTr("Mock exams")
            font.pointSize: Design.normalFontSize
            onClicked: exams.opened = true
        }

        Button {
            objectName: "reportProblemButton"
            text: qsTr("Report a problem")
            font.pointSize: Design.normalFontSize
            onClicked: ticket.start(bar.testOnScreen)
        }
    }

    // Away from the test's own buttons, which are at the bottom.
    Button {
        objectName: "reportTestProblemButton"
        anchors {
            right: parent.right
            top: parent.top
            margins: Design.mediumSpacing
        }
        visible: bar.testOnScreen && !ticket.opened
        text: qsTr("Report a problem")
        font.pointSize: Design.normalFontSize
        onClicked: ticket.start(bar.testOnScreen)
    }

    PollsPanel {
        id: polls

        anchors.fill: parent
    }

    TrainingPanel {
        id: training

        anchors.fill: parent
    }

    ExamTakesPanel {
        id: exams

        anchors.fill: parent
    }

    TicketPanel {
        id: ticket

        anchors.fill: parent
    }
}
