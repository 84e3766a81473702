import QtQuick
import QtQuick.Controls
import Services

// The catalogue of the account (selections and their tests) and its test variants: a variant can be
// copied, and the user's own edited, saved and deleted.
Rectangle {
    id: panel

    // The variant shown in the editor; a copy that is never saved is deleted when another is chosen.
    property var variant: null
    property string status: ""

    objectName: "cataloguePanel"
    color: Design.backgroundColor

    Component.onCompleted: SelectionFetcher.fetchSelections()

    function choose(newVariant) {
        const previous = variant;
        variant = newVariant;
        if (previous && previous !== newVariant && previous.copy)
            previous.deleteLater();
        status = "";
    }

    function localized(object, propertyName) {
        return object ? Localization.translateProperty(object, propertyName) : "";
    }

    function variantName(testVariant) {
        return testVariant ? testVariant.names[Localization.currentLanguage] || testVariant.names["en"] || "" : "";
    }

    Connections {
        target: SessionHandler

        function onLoginNeeded() {
            panel.status = qsTr("Sign in to see your tests.");
        }
        function onLoginSuccess() {
            panel.status = "";
        }
    }

    Connections {
        target: SelectionFetcher

        function onSelectionsFetchFailure(errorString) {
            panel.status = errorString;
        }
    }

    Connections {
        target: TestVariantHandler

        function onTestVariantsFetched() {
            // A refetch replaces every variant: show the new object of the one being edited.
            if (panel.variant && !panel.variant.copy) {
                const same = TestVariantHandler.findTestVariantById(panel.variant.id);
                if (same !== panel.variant)
                    panel.variant = same;
            }
        }
        function onUserTestVariantSaveError(errorString) {
            panel.status = errorString;
        }
        function onUserTestVariantDeleteError(errorString) {
            panel.status = errorString;
        }
        function onUserTestVariantDeleted(testVariant) {
            if (panel.variant === testVariant)
                panel.variant = null;
            testVariant.deleteLater();
            panel.status = qsTr("Test variant deleted");
        }
    }

    Row {
        anchors.fill: parent
        anchors.margins: Design.mediumSpacing
        spacing: Design.mediumSpacing

        Column {
            width: (parent.width - 2 * parent.spacing) / 3
            height: parent.height
            spacing: Design.smallSpacing

            Label {
                text: qsTr("Your selections")
                color: Design.foregroundColor
                font.pointSize: Design.subtitleFontSize
            }

            ListView {
                objectName: "selectionList"
                width: parent.width
                height: parent.height / 2 - Design.bigSpacing
                clip: true
                model: SelectionFetcher.selections
                delegate: Label {
                    required property var modelData

                    width: ListView.view.width
                    text: modelData.tests.length === 1
                          ? qsTr("%1 (1 test)").arg(panel.localized(modelData, "names"))
                          : qsTr("%1 (%2 tests)").arg(panel.localized(modelData, "names")).arg(modelData.tests.length)
                    elide: Text.ElideRight
                    color: Design.foregroundColor
                    font.pointSize: Design.normalFontSize
                }
            }

            Label {
                text: qsTr("All tests")
                color: Design.foregroundColor
                font.pointSize: Design.subtitleFontSize
            }

            ListView {
                objectName: "allTestList"
                width: parent.width
                height: parent.height / 2 - Design.bigSpacing
                clip: true
                model: SelectionFetcher.allTests
                delegate: Label {
                    required property var modelData

                    width: ListView.view.width
                    text: panel.localized(modelData, "names")
                    elide: Text.ElideRight
                    color: Design.foregroundColor
                    font.pointSize: Design.normalFontSize
                }
            }
        }

        Column {
            width: (parent.width - 2 * parent.spacing) / 3
            height: parent.height
            spacing: Design.smallSpacing

            Label {
                text: qsTr("Test variants")
                color: Design.foregroundColor
                font.pointSize: Design.subtitleFontSize
            }

            ListView {
                id: variantList

                objectName: "variantList"
                width: parent.width
                height: parent.height - Design.bigSpacing
                clip: true
                model: TestVariantHandler.testVariants
                delegate: ItemDelegate {
                    required property var modelData

                    width: ListView.view.width
                    highlighted: panel.variant === modelData
                    text: modelData.title + (modelData.editable ? qsTr(" — yours") : "")
                    font.pointSize: Design.normalFontSize
                    onClicked: panel.choose(modelData)
                }
            }
        }

        Flickable {
            width: (parent.width - 2 * parent.spacing) / 3
            height: parent.height
            contentHeight: editor.implicitHeight
            clip: true

            Column {
                id: editor

                objectName: "variantEditor"
                width: parent.width
                spacing: Design.smallSpacing

                Label {
                    width: parent.width
                    text: panel.variant ? panel.variant.title : qsTr("Choose a test variant")
                    wrapMode: Text.Wrap
                    color: Design.foregroundColor
                    font.pointSize: Design.subtitleFontSize
                }

                Label {
                    width: parent.width
                    visible: panel.variant !== null && !panel.variant.editable
                    text: qsTr("Make a copy to change this variant.")
                    wrapMode: Text.Wrap
                    color: Design.disabledLowColor
                    font.pointSize: Design.normalFontSize
                }

                Row {
                    spacing: Design.smallSpacing
                    visible: panel.variant !== null

                    Button {
                        objectName: "copyButton"
                        text: qsTr("Copy")
                        font.pointSize: Design.normalFontSize
                        onClicked: panel.choose(panel.variant.makeCopy())
                    }

                    Button {
                        objectName: "saveButton"
                        text: qsTr("Save")
                        enabled: panel.variant !== null && panel.variant.editable && panel.variant.dirty
                        font.pointSize: Design.normalFontSize
                        onClicked: TestVariantHandler.saveUserTestVariant(panel.variant)
                    }

                    Button {
                        objectName: "deleteButton"
                        text: qsTr("Delete")
                        enabled: panel.variant !== null && panel.variant.editable && !panel.variant.copy
                        font.pointSize: Design.normalFontSize
                        onClicked: TestVariantHandler.deleteUserTestVariant(panel.variant)
                    }
                }

                Label {
                    objectName: "catalogueStatusLabel"
                    width: parent.width
                    text: panel.status
                    wrapMode: Text.Wrap
                    color: Design.foregroundColor
                    font.pointSize: Design.normalFontSize
                }

                TextField {
                    objectName: "variantNameField"
                    width: parent.width
                    visible: panel.variant !== null
                    enabled: panel.variant !== null && panel.variant.editable
                    placeholderText: qsTr("Name")
                    text: panel.variantName(panel.variant)
                    font.pointSize: Design.normalFontSize
                    onTextEdited: {
                        const names = Object.assign({}, panel.variant.names);
                        names[Localization.currentLanguage || "en"] = text;
                        panel.variant.names = names;
                    }
                }

                Label {
                    visible: panel.variant !== null
                    text: qsTr("Questions at most")
                    color: Design.foregroundColor
                    font.pointSize: Design.normalFontSize
                }

                SpinBox {
                    objectName: "questionsMaximumBox"
                    visible: panel.variant !== null
                    enabled: panel.variant !== null && panel.variant.editable
                    from: 1
                    to: 200
                    value: panel.variant ? panel.variant.questionsMaximum : 1
                    font.pointSize: Design.normalFontSize
                    onValueModified: panel.variant.questionsMaximum = value
                }

                Label {
                    visible: panel.variant !== null
                    text: qsTr("Allotted time (seconds)")
                    color: Design.foregroundColor
                    font.pointSize: Design.normalFontSize
                }

                SpinBox {
                    objectName: "allottedTimeBox"
                    visible: panel.variant !== null
                    enabled: panel.variant !== null && panel.variant.editable && !panel.variant.durationDerived
                    from: 10
                    to: 7200
                    stepSize: 10
                    value: panel.variant ? panel.variant.allottedTimeMs / 1000 : 10
                    font.pointSize: Design.normalFontSize
                    onValueModified: panel.variant.allottedTimeMs = value * 1000
                }

                Repeater {
                    objectName: "parameterRepeater"
                    model: panel.variant ? panel.variant.parameters : []

                    delegate: Column {
                        required property var modelData

                        width: editor.width
                        spacing: Design.tinySpacing

                        Label {
                            width: parent.width
                            text: modelData.parameter ? panel.localized(modelData.parameter, "descriptions")
                                                        || modelData.parameter.name : ""
                            wrapMode: Text.Wrap
                            color: Design.foregroundColor
                            font.pointSize: Design.normalFontSize
                        }

                        TextField {
                            objectName: "parameterField"
                            width: parent.width
                            enabled: panel.variant !== null && panel.variant.editable
                            text: modelData.value === undefined || modelData.value === null ? ""
                                                                                            : String(modelData.value)
                            font.pointSize: Design.normalFontSize
                            onTextEdited: modelData.value = text
                        }
                    }
                }
            }
        }
    }
}
