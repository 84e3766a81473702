import QtQuick
import QtQuick.Controls
import Services

// The pause menu, a card over a backdrop that hides the question: the clock stands still while it is
// open. It keeps the keyboard to itself; Escape resumes, as Resume does.
FocusScope {
    id: menu

    required property Item host
    // The backdrop hides the scene under it.
    readonly property bool coversBelow: true

    objectName: "pauseMenu"
    visible: host.menuOpen
    function takeKeys() {
        resumeButton.forceActiveFocus(Qt.TabFocusReason);
    }

    onVisibleChanged: {
        if (visible)
            takeKeys();
    }
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Escape)
            host.closeMenu();
        // Nothing reaches the question under the menu.
        event.accepted = true;
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(Design.backgroundColor.r, Design.backgroundColor.g, Design.backgroundColor.b, 0.94)

        MouseArea {
            anchors.fill: parent
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Design.bigSpacing, 20 * Design.bigSpacing)
        height: content.implicitHeight + 2 * Design.bigSpacing
        radius: Design.tinySpacing
        color: Design.backgroundColor
        border.color: Design.mediumLowColor

        Column {
            id: content

            anchors {
                fill: parent
                margins: Design.bigSpacing
            }
            spacing: Design.smallSpacing

            Label {
                width: parent.width
                text: qsTr("Paused")
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: Design.foregroundColor
                font.pointSize: Design.titleFontSize
            }

            Label {
                width: parent.width
                text: qsTr("The clock stands still until you resume.")
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: Design.disabledLowColor
                font.pointSize: Design.normalFontSize
            }

            ActionButton {
                id: resumeButton

                objectName: "resumeButton"
                width: parent.width
                primary: true
                text: qsTr("Resume")
                KeyNavigation.tab: finishNowButton
                KeyNavigation.backtab: abandonButton
                KeyNavigation.down: finishNowButton
                onClicked: menu.host.closeMenu()
            }

            ActionButton {
                id: finishNowButton

                objectName: "finishNowButton"
                width: parent.width
                text: qsTr("Finish now")
                KeyNavigation.tab: abandonButton
                KeyNavigation.backtab: resumeButton
                KeyNavigation.down: abandonButton
                KeyNavigation.up: resumeButton
                onClicked: menu.host.requestFinish()
            }

            ActionButton {
                id: abandonButton

                objectName: "abandonButton"
                width: parent.width
                text: qsTr("Abandon")
                KeyNavigation.tab: resumeButton
                KeyNavigation.backtab: finishNowButton
                KeyNavigation.up: finishNowButton
                onClicked: menu.host.requestAbandon()
            }
        }
    }
}
