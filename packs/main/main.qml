import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Misc
import Services

Window {
    id: mainWindow

    property bool signedIn: false
    // Once an account has signed in, for good: what only an account shows is made at its first sign-in,
    // not at the start, and keeps its state across sign-outs.
    property bool accountShown: false
    // The activity bar lies over the bottom of the window: the content stays above it.
    readonly property real bottomBarHeight: (activityLoader.item && activityLoader.item.barHeight) || 0

    objectName: "mainWindow"
    width: 1280
    height: 800
    visible: true
    title: Qt.application.name
    color: Design.backgroundColor

    onSignedInChanged: {
        if (signedIn)
            accountShown = true;
    }

    // The scenes choose these colours of the design; everything else reads them from there.
    Component.onCompleted: {
        Design.foregroundColor = "#1d2a38";
        Design.backgroundColor = "#f4f6f8";
        Design.disabledLowColor = "#8a96a3";
        Design.mediumLowColor = "#d5dbe1";
        newsCard.dialog = DialogSpawner.currentDialogData;
        // A session may have begun before the window.
        if (typeof SessionHandler !== "undefined")
            signedIn = SessionHandler.user !== null;
    }

    Connections {
        target: typeof SessionHandler !== "undefined" ? SessionHandler : null

        function onLoginSuccess() {
            mainWindow.signedIn = true;
        }
        function onLogoutSuccess() {
            mainWindow.signedIn = false;
        }
        function onSessionExpired() {
            mainWindow.signedIn = false;
        }
    }

    // The band at the top of the window: the program's name, whether it is offline, the signed-in account
    // with its way out, and the language. Narrow, the labels go first.
    Rectangle {
        id: band

        // Signed in, the push channel is neither open nor opening (or the program works offline).
        readonly property bool channelLost: mainWindow.signedIn && !NetworkManager.offline
                                            && typeof Socket !== "undefined" && !Socket.connected && !Socket.connecting
        readonly property bool offline: mainWindow.signedIn && (NetworkManager.offline || channelLost)

        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
        }
        height: header.height + 2 * Design.mediumSpacing
        color: Qt.lighter(Design.backgroundColor, 1.03)

        // The channel lost while the program works online (the server went away): it opens again only when
        // asked, so it is asked now and then until the server is back and "Offline" goes.
        Timer {
            objectName: "channelRetryTimer"
            interval: 5000
            repeat: true
            running: band.channelLost
            onTriggered: Socket.tryOpen()
        }

        Rectangle {
            anchors {
                left: parent.left
                right: parent.right
                bottom: parent.bottom
            }
            height: 1
            color: Design.mediumLowColor
        }

        PriorityLayout {
            id: header

            objectName: "header"
            anchors {
                left: parent.left
                right: parent.right
                top: parent.top
                margins: Design.mediumSpacing
            }
            // As high signed in as out: the page below does not move.
            height: Math.max(languageBox.implicitHeight, signOutButton.implicitHeight)
            direction: Design.LeftToRight
            spacing: Design.smallSpacing

            Label {
                objectName: "titleLabel"
                text: Qt.application.name
                color: Design.foregroundColor
                font.pointSize: Design.titleFontSize
                font.bold: true
            }

            // The name stays whole: the room left goes here, and the labels go before it runs out.
            Item {
                PriorityLayout.fillWidth: true
            }

            Label {
                objectName: "offlineIndicator"
                visible: band.offline
                text: qsTr("Offline")
                leftPadding: Design.smallSpacing
                rightPadding: Design.smallSpacing
                topPadding: Design.tinySpacing / 2
                bottomPadding: Design.tinySpacing / 2
                color: Design.foregroundColor
                font.pointSize: Design.smallFontSize
                background: Rectangle {
                    radius: height / 2
                    color: Qt.lighter(Design.orangeColor, 1.6)
                    border.color: Design.orangeColor
                }
                ToolTip.visible: reconnectHover.hovered
                ToolTip.text: qsTr("Reconnect now")

                // While the program works offline, a click tries the server at once.
                HoverHandler {
                    id: reconnectHover

                    enabled: NetworkManager.offline
                    cursorShape: Qt.PointingHandCursor
                }

                TapHandler {
                    enabled: NetworkManager.offline
                    onTapped: SessionHandler.reconnect()
                }
            }

            Label {
                objectName: "accountLabel"
                PriorityLayout.labelPriority: 2
                visible: mainWindow.signedIn && PriorityLayout.labelVisible
                text: typeof SessionHandler !== "undefined" && SessionHandler.user
                      ? qsTr("Signed in as %1").arg(SessionHandler.user.publicName) : qsTr("Signed in offline")
                color: Design.foregroundColor
                font.pointSize: Design.normalFontSize
            }

            ActionButton {
                id: signOutButton

                objectName: "signOutButton"
                visible: mainWindow.signedIn
                text: qsTr("Sign out")
                onClicked: SessionHandler.logout()
            }

            Label {
                objectName: "languageLabel"
                PriorityLayout.labelPriority: 1
                visible: PriorityLayout.labelVisible
                text: qsTr("Language")
                color: Design.foregroundColor
                font.pointSize: Design.normalFontSize
            }

            ComboBox {
                id: languageBox

                objectName: "languageBox"
                model: Localization.availableLocaleNames()
                currentIndex: Math.max(0, model.indexOf(Localization.desiredLocaleName))
                displayText: languageName(currentValue)
                // As wide as its widest item, so that no language is cut.
                implicitWidth: widestName() + leftPadding + rightPadding + (indicator ? indicator.width : 0)
                               + Design.smallSpacing
                font.pointSize: Design.normalFontSize
                delegate: ItemDelegate {
                    required property string modelData

                    width: languageBox.width
                    text: languageBox.languageName(modelData)
                    font: languageBox.font
                }
                onActivated: index => Localization.desiredLocaleName = model[index]

                function languageName(name) {
                    return name === "" ? qsTr("System language") : Qt.locale(name).nativeLanguageName;
                }

                function widestName() {
                    let widest = 0;
                    for (let i = 0; i < model.length; ++i)
                        widest = Math.max(widest, nameMetrics.advanceWidth(languageName(model[i])));
                    return Math.ceil(widest);
                }

                FontMetrics {
                    id: nameMetrics

                    font: languageBox.font
                }
            }
        }
    }

    Item {
        id: content

        objectName: "contentArea"
        anchors {
            left: parent.left
            right: parent.right
            top: band.bottom
            bottom: parent.bottom
            bottomMargin: mainWindow.bottomBarHeight
        }

        // Signed out: a welcome and the sign-in card, each in its own place above the catalogue, scrolled
        // when the window is too low for them.
        Flickable {
            id: signedOutPage

            objectName: "signedOutPage"
            anchors {
                left: parent.left
                right: parent.right
                top: parent.top
            }
            height: visible ? Math.min(contentHeight, parent.height) : 0
            visible: !mainWindow.signedIn
            contentHeight: signedOutColumn.implicitHeight + Design.mediumSpacing
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: signedOutColumn

                y: Design.mediumSpacing
                width: parent.width
                spacing: Design.smallSpacing

                Label {
                    objectName: "welcomeLabel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, parent.width - 2 * Design.mediumSpacing)
                    text: qsTr("Welcome to %1 %2").arg(Qt.application.name).arg(Qt.application.version)
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    color: Design.foregroundColor
                    font.pointSize: Design.bigFontSize
                }

                // Signing in, once the application has published its session services.
                Loader {
                    id: signInLoader

                    objectName: "signInLoader"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(item ? item.implicitWidth : 0, parent.width - 2 * Design.mediumSpacing)
                    active: typeof SessionHandler !== "undefined"
                    source: "SignInPanel.qml"
                }
            }
        }

        // The catalogue and the test variants, once the application has published its catalogue services.
        Loader {
            id: catalogueLoader

            objectName: "catalogueLoader"
            anchors {
                top: signedOutPage.bottom
                left: parent.left
                right: parent.right
                bottom: parent.bottom
                topMargin: Design.mediumSpacing
            }
            active: typeof SelectionFetcher !== "undefined" && mainWindow.accountShown
            // Signed out, the sign-in card says what to do, and there is nothing of an account to show.
            visible: mainWindow.signedIn && item !== null && height > 0
                     && (SelectionFetcher.selections.length > 0 || item.status !== "")
            source: "CataloguePanel.qml"
        }
    }

    // The tests themselves, over the catalogue, once the application has published the instance service;
    // only an account has tests to take.
    Loader {
        id: instanceLoader

        objectName: "instanceLoader"
        anchors.fill: parent
        active: typeof InstanceHandler !== "undefined" && mainWindow.accountShown
        source: "InstancePanel.qml"
        onLoaded: {
            if ("preferredVariant" in item)
                item.preferredVariant = Qt.binding(() => catalogueLoader.item ? catalogueLoader.item.chosenVariant
                                                                                : null);
        }
    }

    // Polls, the coach, the mock exams and the support team, once the application has published them.
    Loader {
        id: activityLoader

        objectName: "activityLoader"
        anchors.fill: parent
        active: typeof PollHandler !== "undefined" && typeof TrainingHandler !== "undefined"
                && typeof ExamTakeHandler !== "undefined" && typeof TicketSubmitter !== "undefined"
        source: "ActivityBar.qml"
        onLoaded: item.testOnScreen = Qt.binding(() => instanceLoader.item !== null
                                                       && instanceLoader.item.stage !== "closed")
    }

    // The dialogs that services queue, one at a time, the one queued last first.
    NewsCard {
        id: newsCard
    }

    // Where the card shows, over everything else, for whoever looks for it by name.
    Item {
        objectName: "dialogOverlay"
        anchors.fill: parent
        visible: newsCard.visible

        property bool coversBelow: true
    }

    Connections {
        target: DialogSpawner

        function onNeedShowDialog() {
            newsCard.dialog = DialogSpawner.currentDialogData;
        }
    }
}
