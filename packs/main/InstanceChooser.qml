import QtQuick
import QtQuick.Controls
import Services

// "Choose a test": every variant with its test's name, the catalogue's choice first in focus. Arrows move
// through the list and Enter starts the variant; a failure to create the test shows here with a way to
// try again.
FocusScope {
    id: chooser

    required property Item host
    readonly property bool shown: host.stage === "choosing" || host.stage === "creating"
    readonly property var variants: typeof TestVariantHandler !== "undefined" ? TestVariantHandler.testVariants : []

    function indexOf(variant) {
        for (let i = 0; variant && i < variants.length; ++i) {
            if (variants[i] === variant)
                return i;
        }
        return -1;
    }

    // The variant that failed to start, else the catalogue's choice, else the first.
    function preselect() {
        let index = host.failure !== "" ? indexOf(host.failedVariant) : -1;
        if (index < 0)
            index = indexOf(host.preferredVariant);
        variantList.currentIndex = index >= 0 ? index : 0;
        variantList.forceActiveFocus();
    }

    objectName: "variantChooser"
    visible: shown

    Connections {
        target: chooser.host

        function onStageChanged() {
            if (chooser.host.stage === "choosing")
                chooser.preselect();
        }
    }

    Column {
        id: header

        anchors {
            top: parent.top
            horizontalCenter: parent.horizontalCenter
            topMargin: chooser.host.topInset
        }
        width: Math.min(parent.width - 2 * Design.mediumSpacing, 30 * Design.bigSpacing)
        spacing: Design.smallSpacing

        Item {
            width: parent.width
            height: Math.max(title.implicitHeight, backButton.implicitHeight)

            Label {
                id: title

                anchors {
                    left: parent.left
                    right: backButton.left
                    rightMargin: Design.smallSpacing
                    verticalCenter: parent.verticalCenter
                }
                text: qsTr("Choose a test")
                wrapMode: Text.Wrap
                color: Design.foregroundColor
                font.pointSize: Design.titleFontSize
            }

            ActionButton {
                id: backButton

                objectName: "closeInstancePanelButton"
                anchors {
                    right: parent.right
                    verticalCenter: parent.verticalCenter
                }
                text: qsTr("Back")
                onClicked: chooser.host.closeChooser()
            }
        }

        Label {
            objectName: "instanceMessageLabel"
            width: parent.width
            visible: chooser.host.stage === "creating"
            text: visible ? qsTr("Creating your test…") : ""
            wrapMode: Text.Wrap
            color: Design.foregroundColor
            font.pointSize: Design.normalFontSize
        }

        ErrorNote {
            objectName: "instanceCreationError"
            width: parent.width
            text: chooser.host.failure !== "" && chooser.host.stage === "choosing"
                ? qsTr("Your test could not be started. %1").arg(chooser.host.failure) : ""
            retryVisible: chooser.host.failedVariant !== null
            onRetry: chooser.host.start(chooser.host.failedVariant)
        }
    }

    ListView {
        id: variantList

        objectName: "startableVariantList"
        anchors {
            top: header.bottom
            bottom: parent.bottom
            left: header.left
            right: header.right
            topMargin: Design.smallSpacing
            bottomMargin: Design.mediumSpacing
        }
        clip: true
        focus: true
        activeFocusOnTab: true
        keyNavigationEnabled: true
        enabled: chooser.host.stage === "choosing"
        spacing: Design.tinySpacing
        model: chooser.variants
        ScrollBar.vertical: ScrollBar {}

        // The row in focus is always in view, the catalogue's choice too.
        onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)
        Keys.onReturnPressed: chooser.host.start(chooser.variants[currentIndex])
        Keys.onEnterPressed: chooser.host.start(chooser.variants[currentIndex])
        Keys.onEscapePressed: chooser.host.closeChooser()

        delegate: ItemDelegate {
            id: row

            required property var modelData
            required property int index
            readonly property bool current: ListView.isCurrentItem

            objectName: "startVariant_" + modelData.id
            width: ListView.view.width
            padding: Design.smallSpacing
            leftPadding: Design.mediumSpacing
            focusPolicy: Qt.NoFocus
            onClicked: chooser.host.start(modelData)

            background: Rectangle {
                radius: Design.tinySpacing
                color: row.current ? Qt.lighter(Design.mediumLowColor, 1.08) : row.hovered ? Qt.lighter(
                                                                                                Design.mediumLowColor,
                                                                                                1.12)
                                                                                          : Design.backgroundColor
                border.width: row.current && variantList.activeFocus ? 2 : 1
                border.color: row.current && variantList.activeFocus ? Design.foregroundColor : Design.mediumLowColor
            }

            // Its width from the start: texts wrapped at no width first would make the row tall, and the
            // list would misplace the rows below it.
            contentItem: Column {
                width: row.availableWidth
                spacing: Design.tinySpacing

                Label {
                    width: parent.width
                    // A name the user gave is shown as written.
                    text: chooser.host.variantName(row.modelData)
                    wrapMode: Text.Wrap
                    color: Design.foregroundColor
                    font.pointSize: Design.normalFontSize
                    font.bold: true
                }

                Label {
                    width: parent.width
                    // Reading the current language makes the binding follow a change of it.
                    text: Localization.currentLanguage !== null && row.modelData.test
                          ? Localization.translateProperty(row.modelData.test, "names") : ""
                    visible: text !== ""
                    wrapMode: Text.Wrap
                    color: Design.disabledLowColor
                    font.pointSize: Design.smallFontSize
                }
            }
        }
    }
}
