import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Services

// A question of the running instance: where the run stands and the time left above, the question's own
// item (scrolling when it is taller than the window), the way on below, and the pause menu.
//
// Keys: 1 to 9 pick the n-th choice, Up and Down move among the choices and Space picks the one marked,
// Enter goes on as Next or Finish would, and only when they can (or from a correction back to the test),
// Escape pauses. Other keys that type go to the question's typed answer, when it has one.
FocusScope {
    id: running

    required property Item host
    readonly property var composite: host.composite
    readonly property bool shown: host.stage === "running"
    readonly property bool reviewing: composite !== null && composite.currentQuestionCompleted
    readonly property bool lastQuestion: composite !== null
                                         && Number(composite.currentIndex) + 1 >= composite.maximumQuestionCount
    // The choice that Space picks, -1 before an arrow marks one.
    property int cursor: -1

    function options() {
        const item = questionArea.shown;
        if (item && item.options)
            return item.options;
        const question = questionArea.question;
        return question && question.answer && question.answer.answers ? question.answer.answers : [];
    }

    // Whether the options are choices that the digits, the arrows and Space tick here; rows of choices
    // and other answers take those keys in the question's own item.
    function ticksChoices() {
        const choices = options();
        return choices.length > 0 && typeof choices[0].toggle === "function";
    }

    // The question's own item applies its selection policy when it has one.
    function pick(index) {
        const choices = options();
        if (index < 0 || index >= choices.length || questionArea.question.completed)
            return false;
        const item = questionArea.shown;
        if (item && typeof item.choose === "function")
            item.choose(index);
        else
            choices[index].toggle();
        cursor = index;
        return true;
    }

    function moveCursor(step) {
        const count = options().length;
        if (count === 0)
            return false;
        cursor = cursor < 0 ? (step > 0 ? 0 : count - 1) : Math.max(0, Math.min(count - 1, cursor + step));
        return true;
    }

    function goOn() {
        if (reviewing)
            backToTest();
        else if (nextButton.enabled)
            composite.goNext();
        else if (finishButton.enabled)
            host.requestFinish();
    }

    function findWith(item, functionName) {
        if (!item)
            return null;
        if (typeof item[functionName] === "function")
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findWith(item.children[i], functionName);
            if (found)
                return found;
        }
        return null;
    }

    // A key typed before the typed answer has the keyboard is its first character.
    function typeIn(text) {
        const field = text.length > 0 && text >= " " ? findWith(questionArea.shown, "typeIn") : null;
        return field !== null && field.typeIn(text);
    }

    // A popup that closed (a confirmation, the support form) leaves the keyboard to nobody: it comes back
    // to the menu when the menu is open, else to the question.
    function regainKeys() {
        const focused = Window.activeFocusItem;
        if (!shown || (focused !== null && focused !== Window.window.contentItem))
            return;
        if (host.menuOpen)
            pauseMenu.takeKeys();
        else
            takeKeys();
    }

    function backToTest() {
        const questions = composite.questions;
        for (let i = 0; i < questions.length; ++i) {
            if (!questions[i].completed) {
                composite.currentIndex = i;
                return;
            }
        }
    }

    // The keys go to the question again, whatever had the focus inside the view before (a hidden menu's
    // button keeps the scope's focus otherwise).
    function takeKeys() {
        keySink.forceActiveFocus(Qt.OtherFocusReason);
    }

    function clearQuestion() {
        questionArea.clear();
    }

    function findNamed(item, name) {
        if (!item)
            return null;
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findNamed(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    objectName: "runningInstance"
    visible: shown
    onCursorChanged: choiceCursor.follow()
    onShownChanged: {
        if (shown)
            takeKeys();
    }

    Keys.onPressed: event => {
        const choiceKeys = ticksChoices();
        if (choiceKeys && event.key >= Qt.Key_1 && event.key <= Qt.Key_9 && pick(event.key - Qt.Key_1))
            event.accepted = true;
        else if (choiceKeys && (event.key === Qt.Key_Up || event.key === Qt.Key_Down))
            event.accepted = moveCursor(event.key === Qt.Key_Up ? -1 : 1);
        else if (choiceKeys && event.key === Qt.Key_Space)
            event.accepted = pick(cursor);
        else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            goOn();
            event.accepted = true;
        } else if (event.key === Qt.Key_Escape) {
            host.openMenu();
            event.accepted = true;
        } else {
            event.accepted = typeIn(event.text);
        }
        // The other keys are the question's own: letters of its options, digits typed into its cells,
        // rows of choices, Tab between its fields.
        const item = questionArea.shown;
        if (!event.accepted && item && typeof item.handleKey === "function" && !questionArea.question.completed)
            event.accepted = item.handleKey(event);
    }

    Connections {
        target: running.Window.window

        function onActiveFocusItemChanged() {
            Qt.callLater(running.regainKeys);
        }
    }

    Item {
        id: keySink

        focus: true
    }

    Column {
        id: header

        anchors {
            top: parent.top
            left: parent.left
            right: parent.right
            margins: Design.mediumSpacing
            topMargin: running.host.topInset
        }
        spacing: Design.tinySpacing

        Item {
            width: parent.width
            height: Math.max(progressText.implicitHeight, clock.implicitHeight)

            Row {
                id: progressText

                anchors.left: parent.left
                anchors.bottom: parent.bottom
                spacing: Design.smallSpacing

                Label {
                    id: questionNumber

                    objectName: "questionNumberLabel"
                    text: running.composite ? qsTr("Question %1 of %2").arg(Number(running.composite.currentIndex) + 1)
                                                  .arg(running.composite.maximumQuestionCount) : ""
                    color: Design.foregroundColor
                    font.pointSize: Design.subtitleFontSize
                }

                Label {
                    anchors.baseline: questionNumber.baseline
                    visible: running.reviewing
                    text: qsTr("Correction")
                    color: Design.primaryColor
                    font.pointSize: Design.normalFontSize
                    font.bold: true
                }
            }

            Row {
                id: clock

                anchors.right: parent.right
                anchors.bottom: parent.bottom
                spacing: Design.tinySpacing

                Label {
                    anchors.baseline: remaining.baseline
                    text: qsTr("Time left")
                    color: Design.disabledLowColor
                    font.pointSize: Design.normalFontSize
                }

                Label {
                    id: remaining

                    objectName: "remainingTimeLabel"
                    text: running.host.instance && running.shown
                        ? Localization.formatDuration(running.host.instance.remainingTime) : ""
                    color: Design.foregroundColor
                    font.pointSize: Design.subtitleFontSize
                    font.bold: true
                }
            }
        }

        // How far the run is, thin enough not to compete with the question.
        Rectangle {
            objectName: "runProgressBar"
            width: parent.width
            height: Design.tinySpacing / 2
            radius: height / 2
            color: Design.mediumLowColor

            Rectangle {
                width: running.composite && running.composite.maximumQuestionCount > 0
                    ? parent.width * (Number(running.composite.currentIndex) + 1) / running.composite.maximumQuestionCount
                    : 0
                height: parent.height
                radius: parent.radius
                color: Design.primaryColor
            }
        }
    }

    ScrollView {
        id: scroll

        objectName: "questionScroll"
        anchors {
            top: header.bottom
            bottom: navigation.top
            left: parent.left
            right: parent.right
            margins: Design.mediumSpacing
        }
        contentWidth: availableWidth
        contentHeight: questionArea.height
        clip: true

        // The current question's own item, made by the question itself.
        Item {
            id: questionArea

            property var question: running.composite && running.shown ? running.composite.currentQuestion : null
            property Item shown: null

            function clear() {
                running.cursor = -1;
                if (shown)
                    shown.destroy();
                shown = null;
            }

            objectName: "questionArea"
            width: scroll.availableWidth
            height: Math.max(scroll.availableHeight, shown ? shown.implicitHeight : 0)
            onQuestionChanged: {
                clear();
                scroll.ScrollBar.vertical.position = 0;
                if (!question)
                    return;
                shown = question.createVisualItem(questionArea);
                if (shown) {
                    shown.width = Qt.binding(() => questionArea.width);
                    shown.height = Qt.binding(() => questionArea.height);
                }
                if (running.shown)
                    running.takeKeys();
            }
            Component.onDestruction: clear()
        }
    }

    // Marks the choice that Space picks, on the choice itself.
    Rectangle {
        id: choiceCursor

        function follow() {
            const target = running.cursor >= 0 ? running.findNamed(questionArea.shown, "option" + running.cursor) : null;
            parent = target ? target : running;
            visible = target !== null;
        }

        objectName: "choiceCursor"
        anchors.fill: parent
        anchors.margins: -Design.tinySpacing / 2
        visible: false
        opacity: running.activeFocus ? 1 : 0
        radius: Design.tinySpacing
        color: "transparent"
        border.width: 2
        border.color: Design.foregroundColor
    }

    Item {
        id: navigation

        anchors {
            bottom: parent.bottom
            left: parent.left
            right: parent.right
            margins: Design.mediumSpacing
        }
        height: Math.max(leftButtons.implicitHeight, rightButtons.implicitHeight)

        Row {
            id: leftButtons

            anchors.left: parent.left
            spacing: Design.smallSpacing

            ActionButton {
                objectName: "menuButton"
                text: qsTr("Pause")
                onClicked: running.host.openMenu()
            }

            // A completed question shows its correction, and the clock stops meanwhile.
            ActionButton {
                objectName: "previousCorrectionButton"
                visible: running.composite !== null && running.composite.canGoPreviousCorrection
                text: qsTr("Previous correction")
                onClicked: running.composite.currentIndex = Number(running.composite.currentIndex) - 1
            }
        }

        Row {
            id: rightButtons

            anchors.right: parent.right
            spacing: Design.smallSpacing

            ActionButton {
                objectName: "previousButton"
                visible: !running.reviewing
                text: qsTr("Previous")
                enabled: running.composite !== null && running.composite.canGoPrevious
                onClicked: running.composite.goPrevious()
            }

            ActionButton {
                id: nextButton

                objectName: "nextButton"
                visible: !running.reviewing
                primary: !running.lastQuestion
                text: qsTr("Next")
                enabled: running.composite !== null && running.composite.canGoNext
                onClicked: running.composite.goNext()
            }

            ActionButton {
                id: finishButton

                objectName: "finishButton"
                visible: !running.reviewing
                primary: running.lastQuestion
                text: qsTr("Finish")
                enabled: running.composite !== null && running.composite.canFinish
                onClicked: running.host.requestFinish()
            }

            ActionButton {
                objectName: "backToTestButton"
                visible: running.reviewing
                primary: true
                text: qsTr("Back to the test")
                onClicked: running.backToTest()
            }
        }
    }

    InstancePauseMenu {
        id: pauseMenu

        anchors.fill: parent
        host: running.host
        onVisibleChanged: {
            if (!visible && running.shown)
                running.takeKeys();
        }
    }
}
