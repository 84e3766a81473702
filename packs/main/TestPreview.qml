import QtQuick
import QtQuick.Controls
import Services

// The test chosen in the catalogue: its name, abilities and instructions, and its variants to choose
// from, each with the candidate's last result; a hint while no test is chosen.
ScrollColumn {
    id: preview

    required property var catalogue
    readonly property var test: catalogue.previewedTest
    readonly property var testVariants: catalogue.testVariantsOf(test)
    // The instructions are the variants' own: those of the variant being edited when it is one of this
    // test, else those of the test's first variant.
    readonly property var shownVariant: catalogue.variant && test && catalogue.variant.testId === test.id
                                        ? catalogue.variant : testVariants[0] || null

    spacing: Design.smallSpacing

    Label {
        objectName: "variantHint"
        width: parent.width
        visible: preview.test === null
        text: qsTr("Choose a test to see its variants.")
        wrapMode: Text.Wrap
        color: Design.disabledLowColor
        font.pointSize: Design.normalFontSize
    }

    Column {
        // Also called by the screenshot tour, with a copy of a variant that it owns.
        function needEditTestVariant(testVariant) {
            preview.catalogue.choose(testVariant);
        }

        objectName: "testPreviewForm"
        width: parent.width
        visible: preview.test !== null
        spacing: Design.smallSpacing

        Heading {
            objectName: "previewTestName"
            text: preview.catalogue.localized(preview.test, "names")
        }

        ActionButton {
            objectName: "closePreviewButton"
            text: qsTr("Close")
            onClicked: preview.catalogue.previewedTest = null
        }

        Label {
            objectName: "previewAbilities"
            width: parent.width
            visible: text !== ""
            text: preview.catalogue.abilityNames(preview.test) !== ""
                  ? qsTr("Abilities: %1").arg(preview.catalogue.abilityNames(preview.test)) : ""
            wrapMode: Text.Wrap
            color: Design.foregroundColor
            font.pointSize: Design.normalFontSize
        }

        Label {
            objectName: "previewBriefing"
            width: parent.width
            visible: text !== ""
            text: preview.catalogue.localized(preview.shownVariant, "briefings")
            wrapMode: Text.Wrap
            color: Design.foregroundColor
            font.pointSize: Design.normalFontSize
        }

        Label {
            objectName: "previewInstructions"
            width: parent.width
            visible: text !== ""
            text: preview.catalogue.localized(preview.shownVariant, "detailedInstructions")
            wrapMode: Text.Wrap
            color: Design.disabledLowColor
            font.pointSize: Design.normalFontSize
        }

        Heading {
            topPadding: Design.smallSpacing
            text: qsTr("Variants")
        }

        ChoiceList {
            objectName: "previewVariantList"
            width: parent.width
            model: preview.testVariants
            chosen: preview.catalogue.variant
            titleOf: testVariant => preview.catalogue.listedName(testVariant)
            detailOf: testVariant => preview.catalogue.variantDetail(testVariant)
            onPicked: testVariant => preview.catalogue.choose(testVariant)
        }
    }
}
