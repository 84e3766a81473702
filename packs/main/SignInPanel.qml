import QtQuick
import QtQuick.Controls
import Services

// Signing in and out: the e-mail and password of the account, the choice to stay signed in, and the
// outcome. A stored sign-in is used at once.
Column {
    id: panel

    property bool signedIn: false
    property string status: ""

    objectName: "signInPanel"
    width: 360
    spacing: Design.smallSpacing

    Component.onCompleted: {
        if (SessionHandler.canAutoLogin())
            signIn();
    }

    function signIn() {
        status = qsTr("Connecting to your account…");
        SessionHandler.login();
    }

    Label {
        width: parent.width
        text: panel.signedIn ? qsTr("Your account") : qsTr("Sign in")
        color: Design.foregroundColor
        font.pointSize: Design.titleFontSize
    }

    TextField {
        objectName: "emailField"
        width: parent.width
        visible: !panel.signedIn
        placeholderText: qsTr("E-mail")
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        text: SessionHandler.email
        font.pointSize: Design.normalFontSize
        onTextEdited: SessionHandler.email = text
    }

    TextField {
        id: passwordField

        objectName: "passwordField"
        width: parent.width
        visible: !panel.signedIn
        placeholderText: qsTr("Password")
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

    Button {
        objectName: "signInButton"
        text: panel.signedIn ? qsTr("Sign out") : qsTr("Sign in")
        font.pointSize: Design.normalFontSize
        onClicked: panel.signedIn ? SessionHandler.logout() : panel.signIn()
    }

    Label {
        objectName: "statusLabel"
        width: parent.width
        text: panel.status
        wrapMode: Text.Wrap
        color: Design.foregroundColor
        font.pointSize: Design.normalFontSize
    }

    Connections {
        target: SessionHandler

        function onLoginSuccess() {
            passwordField.clear();
            panel.signedIn = true;
            panel.status = SessionHandler.user ? qsTr("Signed in as %1").arg(SessionHandler.user.publicName)
                                               : qsTr("Signed in offline");
        }
        function onLoginFailure(errorString) {
            panel.status = errorString;
        }
        function onLogoutSuccess() {
            passwordField.clear();
            panel.signedIn = false;
            panel.status = qsTr("Signed out");
        }
        function onSessionExpired(errorString) {
            panel.signedIn = false;
            panel.status = errorString;
        }
    }

    Connections {
        target: DeviceHandler

        function onDeviceCreationError(errorString) {
            panel.status = errorString;
        }
    }

    Connections {
        target: NetworkManager

        function onNetworkError(errorString) {
            panel.status = qsTr("The server cannot be reached: %1").arg(errorString);
        }
    }
}
