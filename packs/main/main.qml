import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Misc
import Services

Window {
    id: mainWindow

    objectName: "mainWindow"
    width: 1280
    height: 800
    visible: true
    title: Qt.application.name
    color: Design.backgroundColor

    // The scenes choose these colours of the design; everything else reads them from there.
    Component.onCompleted: {
        Design.foregroundColor = "#1d2a38";
        Design.backgroundColor = "#f4f6f8";
        Design.disabledLowColor = "#8a96a3";
        Design.mediumLowColor = "#d5dbe1";
        dialogOverlay.dialog = DialogSpawner.currentDialogData;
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
        height: languageBox.implicitHeight
        direction: Design.LeftToRight
        spacing: Design.smallSpacing

        Label {
            objectName: "titleLabel"
            PriorityLayout.fillWidth: true
            text: Qt.application.name
            elide: Text.ElideRight
            color: Design.foregroundColor
            font.pointSize: Design.titleFontSize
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
        }
    }

    Label {
        objectName: "welcomeLabel"
        anchors.centerIn: parent
        text: qsTr("Welcome to %1 %2").arg(Qt.application.name).arg(Qt.application.version)
        color: Design.foregroundColor
        font.pointSize: Design.hugeFontSize
    }

    // Signing in, once the application has published its session services.
    Loader {
        id: signInLoader

        objectName: "signInLoader"
        anchors {
            top: header.bottom
            horizontalCenter: parent.horizontalCenter
            topMargin: Design.bigSpacing
        }
        active: typeof SessionHandler !== "undefined"
        source: "SignInPanel.qml"
    }

    // The catalogue and the test variants, once the application has published its catalogue services.
    Loader {
        objectName: "catalogueLoader"
        anchors {
            top: signInLoader.bottom
            left: parent.left
            right: parent.right
            bottom: parent.bottom
            topMargin: Design.mediumSpacing
        }
        active: typeof SelectionFetcher !== "undefined"
        visible: item !== null && (SelectionFetcher.selections.length > 0 || item.status !== "")
        source: "CataloguePanel.qml"
    }

    // The tests themselves, over the catalogue, once the application has published the instance service.
    Loader {
        id: instanceLoader

        objectName: "instanceLoader"
        anchors.fill: parent
        active: typeof InstanceHandler !== "undefined"
        source: "InstancePanel.qml"
    }

    // Polls, the coach, the mock exams and the support team, once the application has published them.
    Loader {
        objectName: "activityLoader"
        anchors.fill: parent
        active: typeof PollHandler !== "undefined" && typeof TrainingHandler !== "undefined"
                && typeof ExamTakeHandler !== "undefined" && typeof TicketSubmitter !== "undefined"
        source: "ActivityBar.qml"
        onLoaded: item.testOnScreen = Qt.binding(() => instanceLoader.item !== null
                                                       && instanceLoader.item.stage !== "closed")
    }

    // The dialogs that services queue, one at a time, the one queued last first.
    Rectangle {
        id: dialogOverlay

        property DialogData dialog: null

        function close() {
            const closing = dialog;
            dialog = null;
            closing.closed();
        }

        objectName: "dialogOverlay"
        anchors.fill: parent
        visible: dialog !== null
        color: "#80000000"

        Connections {
            target: DialogSpawner

            function onNeedShowDialog() {
                dialogOverlay.dialog = DialogSpawner.currentDialogData;
            }
        }

        // Nothing behind the dialog takes input while it is shown.
        MouseArea {
            anchors.fill: parent
        }

        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Design.bigSpacing, 720)
            height: dialogColumn.implicitHeight + 2 * Design.mediumSpacing
            radius: Design.tinySpacing
            color: Design.backgroundColor

            Column {
                id: dialogColumn

                anchors {
                    left: parent.left
                    right: parent.right
                    top: parent.top
                    margins: Design.mediumSpacing
                }
                spacing: Design.smallSpacing

                Label {
                    objectName: "dialogTitle"
                    width: parent.width
                    visible: text !== ""
                    text: dialogOverlay.dialog ? dialogOverlay.dialog.title : ""
                    wrapMode: Text.Wrap
                    color: Design.foregroundColor
                    font.pointSize: Design.titleFontSize
                }

                Label {
                    objectName: "dialogSubtitle"
                    width: parent.width
                    visible: text !== ""
                    text: dialogOverlay.dialog ? dialogOverlay.dialog.subtitle : ""
                    wrapMode: Text.Wrap
                    color: Design.foregroundColor
                    font.pointSize: Design.subtitleFontSize
                }

                // Texts from the server are shown as they are: a link opens nothing and the engine
                // fetches no remote content.
                Label {
                    objectName: "dialogContent"
                    width: parent.width
                    text: dialogOverlay.dialog ? dialogOverlay.dialog.content : ""
                    textFormat: dialogOverlay.dialog && dialogOverlay.dialog.contentIsHtml ? Text.RichText
                                                                                             : Text.PlainText
                    wrapMode: Text.Wrap
                    color: Design.foregroundColor
                    font.pointSize: Design.normalFontSize
                }

                Button {
                    objectName: "dialogCloseButton"
                    text: qsTr("Close")
                    font.pointSize: Design.normalFontSize
                    onClicked: dialogOverlay.close()
                }
            }
        }
    }
}
