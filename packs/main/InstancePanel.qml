import QtQuick
import QtQuick.Controls
import QtQuick.Window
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
    // The variant chosen in the catalogue: the chooser starts on it.
    property var preferredVariant: null
    // Why the last test could not be created or loaded, as the service says it; the variant to try
    // again with, null when trying again cannot help.
    property string failure: ""
    property var failedVariant: null
    property int countdown: 0
    // Where the result of the run stands: "" until it is reported, "saved", "queued" (kept on this
    // computer) or "failed" (submitError says why and it can be retried).
    property string submission: ""
    property string submitError: ""
    property var failedModel: null
    property bool menuOpen: false
    // Whether the instance on screen was started from this panel's chooser: Back and Close return there.
    // Another panel's instance (the coach's, a mock exam's, the command line's) closes the panel instead,
    // so that its own panel reopens.
    property bool fromChooser: false
    // This panel's chooser asked for the instance being created.
    property bool startRequested: false
    // Room at the top for the window's own button over a test ("Report a problem").
    readonly property real topInset: 4 * Design.mediumSpacing
    // The window's bar at the bottom, which the button that opens the panel stays above.
    readonly property real bottomBarHeight: Window.window && Window.window.bottomBarHeight
                                            ? Window.window.bottomBarHeight : 0

    objectName: "instancePanel"
    // Closed, the hidden form keeps no keyboard: Tab would go round its hidden items for ever.
    onStageChanged: {
        if (stage !== "closed" || !holds(form, Window.activeFocusItem))
            return;
        // The window's root would hand it back to the form's item that had it last.
        if (openButton.visible)
            openButton.forceActiveFocus(Qt.OtherFocusReason);
        else
            forceActiveFocus(Qt.OtherFocusReason);
    }

    function open() {
        failure = "";
        submission = "";
        stage = "choosing";
    }

    // Back from the chooser, to the button that opened it.
    function closeChooser() {
        stage = "closed";
        openButton.forceActiveFocus(Qt.TabFocusReason);
    }

    function start(testVariant) {
        failure = "";
        failedVariant = testVariant;
        submission = "";
        startRequested = true;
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
        if (menuOpen || !instance)
            return;
        menuOpen = true;
        instance.pauseWithReason(Engine.Instance.MenuOpened);
    }

    function closeMenu() {
        if (!menuOpen)
            return;
        menuOpen = false;
        if (instance)
            instance.resumeWithReason(Engine.Instance.MenuOpened);
    }

    // Questions without an answer, those not made yet included.
    function unansweredCount() {
        if (!composite)
            return 0;
        const questions = composite.questions;
        let answered = 0;
        for (let i = 0; i < questions.length; ++i) {
            const answer = questions[i].answer;
            if (answer ? answer.answered : questions[i].completed)
                ++answered;
        }
        return Math.max(0, Number(composite.maximumQuestionCount) - answered);
    }

    function requestFinish() {
        if (unansweredCount() > 0)
            finishDialog.open();
        else
            instance.finish();
    }

    function requestAbandon() {
        abandonDialog.open();
    }

    function dropInstance() {
        countdownTimer.stop();
        // The question's item goes before the question it shows.
        runningView.clearQuestion();
        InstanceHandler.destroyInstance();
        menuOpen = false;
    }

    function close() {
        const back = fromChooser;
        dropInstance();
        stage = back ? "choosing" : "closed";
    }

    // After a sign-out or an expired session: a run in progress goes without a word to the server.
    function reset() {
        dropInstance();
        stage = "closed";
        failure = "";
        failedVariant = null;
        submission = "";
        submitError = "";
        failedModel = null;
        startRequested = false;
        fromChooser = false;
    }

    function holds(ancestor, item) {
        for (let at = item; at; at = at.parent) {
            if (at === ancestor)
                return true;
        }
        return false;
    }

    function variantName(testVariant) {
        return testVariant ? testVariant.names[Localization.currentLanguage] || testVariant.names["en"]
                             || testVariant.title : "";
    }

    Connections {
        target: InstanceHandler

        function onInstanceCreated() {
            panel.fromChooser = panel.startRequested;
            panel.startRequested = false;
            panel.submission = "";
            panel.failedModel = null;
            panel.failure = "";
            // Also for the instance that the command line starts.
            panel.stage = "briefing";
        }
        function onInstanceCreationFailure(errorString) {
            // Another panel's request tells its own failure.
            if (!panel.startRequested)
                return;
            panel.startRequested = false;
            panel.failure = errorString;
            panel.stage = "choosing";
        }
        function onInstanceSubmitted() {
            panel.failedModel = null;
            panel.submission = InstanceHandler.instanceModel && InstanceHandler.instanceModel.offline ? "queued"
                                                                                                    : "saved";
        }
        function onInstanceSubmitFailure(error, instanceModel) {
            if (instanceModel !== InstanceHandler.instanceModel)
                return;
            panel.failedModel = instanceModel;
            panel.submitError = error;
            panel.submission = "failed";
        }
    }

    // The server did not answer the creation (down, or too slow): the chooser says so and can try again.
    Connections {
        target: typeof NetworkManager !== "undefined" ? NetworkManager : null

        function onNetworkError() {
            if (panel.stage !== "creating" || !panel.startRequested)
                return;
            panel.startRequested = false;
            panel.failure = qsTr("The server cannot be reached. Check your connection and try again.");
            panel.stage = "choosing";
        }
    }

    Connections {
        target: typeof SessionHandler !== "undefined" ? SessionHandler : null

        function onLogoutSuccess() {
            panel.reset();
        }
        function onSessionExpired() {
            panel.reset();
        }
    }

    Connections {
        target: panel.instance
        ignoreUnknownSignals: true

        function onLoadFailure(errorString) {
            panel.failure = errorString;
            panel.failedVariant = null;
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

    ActionButton {
        id: openButton

        objectName: "openInstancePanelButton"
        anchors {
            right: parent.right
            bottom: parent.bottom
            margins: Design.mediumSpacing
            bottomMargin: Design.mediumSpacing + panel.bottomBarHeight
        }
        // Signed out there is nothing to take, and the sign-in card has the room.
        visible: panel.stage === "closed" && TestVariantHandler.testVariants.length > 0
        primary: true
        text: qsTr("Take a test")
        onClicked: panel.open()
    }

    Rectangle {
        id: form

        // The panel hides the scene under it.
        readonly property bool coversBelow: visible
        // Abandons the instance at whatever stage it is and closes the view, as the screenshot tour does
        // after each shot; the handler reports the abandoned result as after the menu's abandon.
        function abandonInstance() {
            if (panel.instance)
                panel.instance.abandon();
            panel.dropInstance();
            panel.stage = "closed";
        }

        // Tab and Backtab go round the stage on screen: the catalogue under the panel is out of reach.
        function tabWithin(forward) {
            const from = Window.activeFocusItem;
            let next = from;
            for (let steps = 0; next && steps < 1000; ++steps) {
                next = next.nextItemInFocusChain(forward);
                if (!next || next === from)
                    return;
                if (panel.holds(form, next)) {
                    next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
                    return;
                }
            }
        }

        objectName: "instanceForm"
        anchors.fill: parent
        visible: panel.stage !== "closed"
        color: Design.backgroundColor
        Keys.onTabPressed: tabWithin(true)
        Keys.onBacktabPressed: tabWithin(false)

        // Nothing behind the panel takes input while it shows.
        MouseArea {
            anchors.fill: parent
        }

        InstanceChooser {
            anchors.fill: parent
            host: panel
        }

        InstanceBriefing {
            anchors.fill: parent
            host: panel
        }

        InstanceCountdown {
            host: panel
        }

        InstanceRunning {
            id: runningView

            anchors.fill: parent
            host: panel
        }

        InstanceResult {
            anchors.fill: parent
            host: panel
        }
    }

    ConfirmDialog {
        id: finishDialog

        readonly property int unanswered: visible ? panel.unansweredCount() : 0

        objectName: "finishDialog"
        title: qsTr("Finish the test?")
        text: qsTr("%n question(s) still have no answer. They count as wrong.", "", unanswered)
        confirmText: qsTr("Finish")
        onConfirmed: {
            if (panel.instance)
                panel.instance.finish();
        }
    }

    ConfirmDialog {
        id: abandonDialog

        objectName: "abandonDialog"
        title: qsTr("Abandon the test?")
        text: qsTr("An abandoned test gets no score.")
        confirmText: qsTr("Abandon")
        onConfirmed: {
            if (panel.instance)
                panel.instance.abandon();
        }
    }
}
