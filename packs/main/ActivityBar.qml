import QtQuick
import QtQuick.Controls
import Services

// What the account does besides taking tests: the polls, the training plan, the mock exams and the
// support team, each from a button of the bar at the bottom of the window and in a card over it. While
// a test is on screen the bar steps aside and only the support team is offered, about that test, at
// the top right, away from the test's own buttons.
Item {
    id: bar

    property bool testOnScreen: false
    // Whose activities these are: nothing of an account shows once it has signed out.
    property bool signedIn: false
    // What the scene keeps clear at the bottom of the window for the bar: one row of buttons, two in a
    // narrow window.
    readonly property real barHeight: Math.max(activityButtons.implicitHeight, reportButton.implicitHeight)
                                      + 2 * Design.smallSpacing

    // Once an account has signed in, for good: the cards of an account are made at its first sign-in, not
    // at the start, and keep their state across sign-outs.
    property bool accountShown: false

    objectName: "activityBar"

    // The support team's card is made when it is first asked for, and kept.
    function startTicket(aboutTheTestOnScreen) {
        ticket.active = true;
        ticket.item.start(aboutTheTestOnScreen);
    }

    onSignedInChanged: {
        if (signedIn)
            accountShown = true;
    }
    Component.onCompleted: signedIn = typeof SessionHandler !== "undefined" && SessionHandler.user !== null

    Connections {
        target: typeof SessionHandler !== "undefined" ? SessionHandler : null

        function onLoginSuccess() {
            bar.signedIn = true;
        }
        function onLogoutSuccess() {
            bar.signedIn = false;
        }
        function onSessionExpired() {
            bar.signedIn = false;
        }
    }

    Rectangle {
        objectName: "activityStrip"
        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
        }
        height: bar.barHeight
        visible: !bar.testOnScreen
        color: Qt.darker(Design.backgroundColor, 1.04)

        Rectangle {
            anchors {
                left: parent.left
                right: parent.right
                top: parent.top
            }
            height: Math.max(1, Design.tinySpacing / 8)
            color: Design.mediumLowColor
        }

        Flow {
            id: activityButtons

            objectName: "activityButtons"
            anchors {
                left: parent.left
                right: reportButton.left
                verticalCenter: parent.verticalCenter
                leftMargin: Design.mediumSpacing
                rightMargin: Design.smallSpacing
            }
            spacing: Design.smallSpacing

            ActionButton {
                objectName: "pollsButton"
                visible: bar.signedIn && PollHandler.polls.length > 0
                text: qsTr("A question for you (%1)").arg(PollHandler.polls.length)
                onClicked: polls.item.open()
            }

            ActionButton {
                objectName: "trainingButton"
                visible: bar.signedIn && SelectionFetcher.selections.length > 0
                text: qsTr("Training plan")
                onClicked: training.item.open()
            }

            ActionButton {
                objectName: "examsButton"
                visible: bar.signedIn && exams.item !== null && exams.item.exams.length > 0
                text: qsTr("Mock exams")
                onClicked: exams.item.open()
            }
        }

        ActionButton {
            id: reportButton

            objectName: "reportProblemButton"
            anchors {
                right: parent.right
                verticalCenter: parent.verticalCenter
                rightMargin: Design.mediumSpacing
            }
            text: qsTr("Report a problem")
            onClicked: bar.startTicket(false)
        }
    }

    ActionButton {
        objectName: "reportTestProblemButton"
        anchors {
            right: parent.right
            top: parent.top
            margins: Design.mediumSpacing
        }
        visible: bar.testOnScreen && !(ticket.item && ticket.item.opened)
        text: qsTr("Report a problem")
        onClicked: bar.startTicket(true)
    }

    Loader {
        id: polls

        active: bar.accountShown
        source: "PollsPanel.qml"
    }

    Loader {
        id: training

        active: bar.accountShown
        source: "TrainingPanel.qml"
    }

    Loader {
        id: exams

        active: bar.accountShown
        source: "ExamTakesPanel.qml"
    }

    Loader {
        id: ticket

        active: false
        source: "TicketPanel.qml"
    }
}
