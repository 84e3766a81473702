import QtQuick
import QtQuick.Window
import Services

// A first scene that signs in with the stored token and takes every test instance as soon as it is made,
// as a candidate who presses Start at once and then waits for the end of the time.
Window {
    visible: true
    width: 200
    height: 100

    // As the sign-in and catalogue panels of the main scene.
    Component.onCompleted: {
        if (SessionHandler.canAutoLogin())
            SessionHandler.login();
        SelectionFetcher.fetchSelections();
    }

    Connections {
        target: InstanceHandler

        function onInstanceCreated() {
            const instance = InstanceHandler.coreInstance;
            instance.load();
            instance.start();
        }
    }
}
