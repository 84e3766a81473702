import QtQuick
import QtQuick.Controls
import Services

// The sign-in card: the e-mail and password of the account, the choice to stay signed in, and what became
// of the last attempt, told under the form. Empty fields are named before anything is sent. A stored
// sign-in is used at once.
Rectangle {
    id: panel

    // What the card tells under the form: "", "connecting", "signedOut", "expired", "missingEmail",
    // "missingPassword" or "failure" (with the failure's own words). The text is bound to it, so that it
    // follows a change of language.
    property string outcome: ""
    property string failureText: ""
    readonly property bool failed: outcome === "expired" || outcome === "missingEmail"
                                   || outcome === "missingPassword" || outcome === "failure"

    objectName: "signInPanel"
    implicitWidth: 16 * Design.bigSpacing
    implicitHeight: form.implicitHeight + 2 * Design.mediumSpacing
    radius: Design.tinySpacing
    color: Qt.lighter(Design.backgroundColor, 1.03)
    border.color: Design.mediumLowColor

    Component.onCompleted: {
        if (SessionHandler.canAutoLogin())
            signIn();
        else
            focusFirstEmptyField();
    }

    function signIn() {
        if (!SessionHandler.canAutoLogin()) {
            if (emailField.text.trim() === "") {
                outcome = "missingEmail";
                emailField.forceActiveFocus();
                return;
            }
            if (passwordField.text === "") {
                outcome = "missingPassword";
                passwordField.forceActiveFocus();
                return;
            }
        }
        outcome = "connecting";
        SessionHandler.login();
    }

    function fail(errorString) {
        failureText = errorString;
        outcome = "failure";
    }

    function focusFirstEmptyField() {
        if (emailField.text === "")
            emailField.forceActiveFocus();
        else
            passwordField.forceActiveFocus();
    }

    Column {
        id: form

        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
            margins: Design.mediumSpacing
        }
        spacing: Design.smallSpacing

        Label {
            width: parent.width
            text: qsTr("Sign in")
            color: Design.foregroundColor
            font.pointSize: Design.subtitleFontSize
            font.bold: true
        }

        Label {
            width: parent.width
            text: qsTr("E-mail")
            color: Design.foregroundColor
            font.pointSize: Design.smallFontSize
        }

        TextField {
            id: emailField

            objectName: "emailField"
            width: parent.width
            placeholderText: qsTr("name@example.com")
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            text: SessionHandler.email
            font.pointSize: Design.normalFontSize
            onTextEdited: SessionHandler.email = text
            onAccepted: panel.signIn()
        }

        Label {
            width: parent.width
            text: qsTr("Password")
            color: Design.foregroundColor
            font.pointSize: Design.smallFontSize
        }

        TextField {
            id: passwordField

            objectName: "passwordField"
            width: parent.width
            echoMode: TextInput.Password
            font.pointSize: Design.normalFontSize
            onTextEdited: SessionHandler.password = text
            onAccepted: panel.signIn()
        }

        CheckBox {
            objectName: "autoLoginBox"
            text: qsTr("Stay signed in")
            checked: SessionHandler.autoLogin
            font.pointSize: Design.normalFontSize
            onToggled: SessionHandler.autoLogin = checked
        }

        Label {
            objectName: "tourWaitLabel"
            width: parent.width
            visible: typeof ScreenshotTour !== "undefined" && ScreenshotTour.waitingForSignIn
            text: qsTr("Sign in to take the screenshots.")
            wrapMode: Text.Wrap
            color: Design.foregroundColor
            font.pointSize: Design.normalFontSize
        }

        ActionButton {
            objectName: "signInButton"
            width: parent.width
            primary: true
            enabled: panel.outcome !== "connecting"
            text: qsTr("Sign in")
            onClicked: panel.signIn()
        }

        Label {
            objectName: "statusLabel"
            width: parent.width
            visible: text !== ""
            text: {
                switch (panel.outcome) {
                case "connecting":
                    return qsTr("Connecting to your account…");
                case "signedOut":
                    return qsTr("Signed out");
                case "expired":
                    return qsTr("Your session has expired. Sign in again to go on.");
                case "missingEmail":
                    return qsTr("Enter your e-mail address.");
                case "missingPassword":
                    return qsTr("Enter your password.");
                case "failure":
                    return panel.failureText;
                }
                return "";
            }
            wrapMode: Text.Wrap
            color: panel.failed ? Design.altRedColor : Design.foregroundColor
            font.pointSize: Design.normalFontSize
        }
    }

    Connections {
        target: SessionHandler

        function onLoginSuccess() {
            passwordField.clear();
            panel.outcome = "";
        }
        function onLoginFailure(errorString) {
            panel.fail(errorString);
        }
        function onLogoutSuccess() {
            passwordField.clear();
            panel.outcome = "signedOut";
            panel.focusFirstEmptyField();
        }
        function onSessionExpired() {
            panel.outcome = "expired";
            panel.focusFirstEmptyField();
        }
    }

    Connections {
        target: DeviceHandler

        function onDeviceCreationError(errorString) {
            panel.fail(errorString);
        }
    }

    // A request that fails while signing in is this card's failure; once signed in, the header tells
    // that the program is offline instead.
    Connections {
        target: NetworkManager
        enabled: panel.outcome === "connecting"

        function onNetworkError(errorString) {
            panel.fail(qsTr("The server cannot be reached: %1").arg(errorString));
        }
    }
}
