import QtQuick
import QtQuick.Controls
import Services

// "Choose a test": every variant with its test's name, grouped under the family of its test (the first
// ability that the catalogue gives the test), the groups in the order in which they first come. The
// catalogue's choice is first in focus. Arrows move through the list, Page Up and Page Down to the
// previous and the next group, and Enter starts the variant; a failure to create the test shows here with
// a way to try again.
FocusScope {
    id: chooser

    required property Item host
    readonly property bool shown: host.stage === "choosing" || host.stage === "creating"
    readonly property var variants: {
        const all = typeof TestVariantHandler !== "undefined" ? Array.from(TestVariantHandler.testVariants) : [];
        const groups = [];
        for (let i = 0; i < all.length; ++i) {
            const family = familyOf(all[i]);
            if (groups.indexOf(family) < 0)
                groups.push(family);
        }
        return groups.reduce((listed, family) => listed.concat(all.filter(found => familyOf(found) === family)), []);
    }

    // The name of the family of the variant's test in the current language, "" when the catalogue gives none.
    function familyOf(variant) {
        const abilities = variant && variant.test ? variant.test.abilities : [];
        return abilities.length > 0 && Localization.currentLanguage !== null
            ? Localization.translateProperty(abilities[0], "names") : "";
    }

    // The first row of the group after (step 1) or before (step -1) the current row's.
    function rowOfGroup(step) {
        const at = variantList.currentIndex;
        const family = familyOf(variants[at]);
        let index = at;
        while (index + step >= 0 && index + step < variants.length && familyOf(variants[index + step]) === family)
            index += step;
        if (step > 0)
            return Math.min(index + 1, variants.length - 1);
        // Back: from inside a group to its first row, from its first row to the previous group's first.
        if (index !== at)
            return index;
        index = Math.max(0, at - 1);
        const previous = familyOf(variants[index]);
        while (index > 0 && familyOf(variants[index - 1]) === previous)
            --index;
        return index;
    }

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
        Keys.onPressed: event => {
            if (event.key === Qt.Key_PageDown || event.key === Qt.Key_PageUp) {
                currentIndex = chooser.rowOfGroup(event.key === Qt.Key_PageDown ? 1 : -1);
                event.accepted = true;
            }
        }

        // The first row of a group carries the group's heading above its card.
        delegate: Column {
            id: entry

            required property var modelData
            required property int index
            readonly property string family: chooser.familyOf(modelData)
            readonly property bool opensGroup: family !== ""
                                               && (index === 0 || chooser.familyOf(chooser.variants[index - 1]) !== family)

            width: ListView.view.width
            spacing: Design.tinySpacing

            Label {
                objectName: "variantGroupHeading"
                width: parent.width
                visible: entry.opensGroup
                topPadding: entry.index === 0 ? 0 : Design.smallSpacing
                text: entry.family
                wrapMode: Text.Wrap
                color: Design.foregroundColor
                font.pointSize: Design.subtitleFontSize
                font.bold: true
            }

            ItemDelegate {
                id: row

                readonly property var modelData: entry.modelData
                readonly property bool current: entry.ListView.isCurrentItem

                objectName: "startVariant_" + modelData.id
                width: parent.width
                padding: Design.smallSpacing
                leftPadding: Design.mediumSpacing
                focusPolicy: Qt.NoFocus
                onClicked: chooser.host.start(modelData)

                background: Rectangle {
                    radius: Design.tinySpacing
                    color: row.current ? Qt.lighter(Design.mediumLowColor, 1.08)
                                       : row.hovered ? Qt.lighter(Design.mediumLowColor, 1.12) : Design.backgroundColor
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
}
