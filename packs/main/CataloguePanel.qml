import QtQuick
import QtQuick.Controls
import Services

// The catalogue of the account (selections and their tests) and its test variants: a variant can be
// copied, and the user's own edited, saved and deleted.
Rectangle {
    id: panel

    // The variant shown in the editor; a copy that is never saved is deleted when another is chosen.
    property var variant: null
    // The test shown in the preview, in place of the list of every variant; null while none is.
    property var previewedTest: null
    property string status: ""
    // The catalogue's last failure: shown until a catalogue arrives after all.
    property string catalogueFailure: ""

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

    function findTest(testId) {
        const tests = SelectionFetcher.allTests;
        for (let i = 0; i < tests.length; ++i) {
            if (tests[i].id === testId)
                return tests[i];
        }
        return null;
    }

    function testVariantsOf(test) {
        const found = [];
        if (!test)
            return found;
        const variants = TestVariantHandler.testVariants;
        for (let i = 0; i < variants.length; ++i) {
            if (variants[i].testId === test.id)
                found.push(variants[i]);
        }
        return found;
    }

    function abilityNames(test) {
        const names = [];
        if (test) {
            for (let i = 0; i < test.abilities.length; ++i)
                names.push(localized(test.abilities[i], "names"));
        }
        return names.join(", ");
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

        function onSelectionsFetched() {
            if (panel.catalogueFailure !== "" && panel.status === panel.catalogueFailure)
                panel.status = "";
            panel.catalogueFailure = "";
            // A refetch replaces every test: preview the new object of the same test, if it is still offered.
            if (panel.previewedTest)
                panel.previewedTest = panel.findTest(panel.previewedTest.id);
        }
        function onSelectionsFetchFailure(errorString) {
            panel.status = errorString;
            panel.catalogueFailure = errorString;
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

        // The selections and their tests; a test chosen here is previewed beside them.
        Column {
            id: selectionsWithTests

            // Also called by the screenshot tour, with a test of the catalogue.
            function needPreviewTest(test) {
                panel.previewedTest = test;
            }

            objectName: "swtf"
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
                delegate: ItemDelegate {
                    required property var modelData

                    width: ListView.view.width
                    highlighted: panel.previewedTest !== null && panel.previewedTest.id === modelData.id
                    text: panel.localized(modelData, "names")
                    font.pointSize: Design.normalFontSize
                    onClicked: selectionsWithTests.needPreviewTest(modelData)
                }
            }
        }

        Item {
            width: (parent.width - 2 * parent.spacing) / 3
            height: parent.height

            Column {
                anchors.fill: parent
                visible: panel.previewedTest === null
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

            // One test: its name, abilities and instructions, and its variants to choose from.
            Column {
                id: testPreview

                readonly property var testVariants: panel.testVariantsOf(panel.previewedTest)
                // The instructions are the variants' own: those of the variant being edited when it is
                // one of this test, else those of the test's first variant.
                readonly property var shownVariant: panel.variant && panel.previewedTest
                                                    && panel.variant.testId === panel.previewedTest.id
                                                    ? panel.variant : testVariants[0] || null

                // Also called by the screenshot tour, with a copy of a variant that it owns.
                function needEditTestVariant(testVariant) {
                    panel.choose(testVariant);
                }

                objectName: "testPreviewForm"
                anchors.fill: parent
                visible: panel.previewedTest !== null
                spacing: Design.smallSpacing

                Label {
                    objectName: "previewTestName"
                    width: parent.width
                    text: panel.localized(panel.previewedTest, "names")
                    wrapMode: Text.Wrap
                    color: Design.foregroundColor
                    font.pointSize: Design.titleFontSize
                }

                Button {
                    objectName: "closePreviewButton"
                    text: qsTr("All test variants")
                    font.pointSize: Design.normalFontSize
                    onClicked: panel.previewedTest = null
                }

                Label {
                    objectName: "previewAbilities"
                    width: parent.width
                    visible: text !== ""
                    text: panel.abilityNames(panel.previewedTest) !== ""
                          ? qsTr("Abilities: %1").arg(panel.abilityNames(panel.previewedTest)) : ""
                    wrapMode: Text.Wrap
                    color: Design.foregroundColor
                    font.pointSize: Design.normalFontSize
                }

                Label {
                    objectName: "previewBriefing"
                    width: parent.width
                    visible: text !== ""
                    text: panel.localized(testPreview.shownVariant, "briefings")
                    wrapMode: Text.Wrap
                    color: Design.foregroundColor
                    font.pointSize: Design.normalFontSize
                }

                Label {
                    objectName: "previewInstructions"
                    width: parent.width
                    visible: text !== ""
                    text: panel.localized(testPreview.shownVariant, "detailedInstructions")
                    wrapMode: Text.Wrap
                    color: Design.disabledLowColor
                    font.pointSize: Design.normalFontSize
                }

                Label {
                    text: qsTr("Test variants")
                    color: Design.foregroundColor
                    font.pointSize: Design.subtitleFontSize
                }

                ListView {
                    objectName: "previewVariantList"
                    width: parent.width
                    height: Math.max(0, parent.height - y)
                    clip: true
                    model: testPreview.testVariants
                    delegate: ItemDelegate {
                        required property var modelData

                        width: ListView.view.width
                        highlighted: panel.variant === modelData
                        text: panel.variantName(modelData) + (modelData.editable ? qsTr(" — yours") : "")
                        font.pointSize: Design.normalFontSize
                        onClicked: panel.choose(modelData)
                    }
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
