import QtQuick
import QtQuick.Controls
import Services

// The catalogue of the account: its selections and their tests, the variants of the test chosen, and
// the variant chosen, which can be copied, and when it is the user's own, edited, saved and deleted.
Rectangle {
    id: panel

    // The selection whose tests are listed, or null for every test.
    property var chosenSelection: null
    // The test whose variants are listed, or null.
    property var previewedTest: null
    // The variant shown in the editor; a copy that is never saved is deleted when another is chosen.
    property var variant: null
    // The variant as the server holds it, for the list: an edit is not shown there before it is saved.
    property string savedName: ""
    // The variant whose last results the instance service holds, or null.
    property var resultsFor: null
    // The save or delete under way ("save", "delete"), and the last one that failed, with why.
    property string pendingAction: ""
    property string failedAction: ""
    property string actionError: ""
    property bool signInNeeded: false
    // The catalogue's last failure: shown until a catalogue arrives after all.
    property string catalogueFailure: ""
    // Until another variant is chosen.
    property bool variantDeleted: false
    readonly property string status: catalogueFailure !== "" ? catalogueFailure
                                     : signInNeeded ? qsTr("Sign in to see your tests.")
                                     : variantDeleted ? qsTr("Variant deleted.") : ""
    // The variant that "Take a test" starts with: the one chosen, once the server holds it.
    readonly property var chosenVariant: variant && !variant.copy ? variant : null

    objectName: "cataloguePanel"
    color: Design.backgroundColor

    // Another test previewed: the editor lets go of a variant of the test before, unless it holds changes
    // that are not saved yet.
    onPreviewedTestChanged: {
        if (variant && !variant.dirty && (!previewedTest || previewedTest.id !== variant.testId))
            choose(null);
    }

    Component.onCompleted: SelectionFetcher.fetchSelections()

    function choose(newVariant) {
        const previous = variant;
        variant = newVariant;
        if (previous && previous !== newVariant && previous.copy)
            previous.deleteLater();
        savedName = variantName(newVariant);
        pendingAction = "";
        failedAction = "";
        variantDeleted = false;
        resultsFor = null;
        if (newVariant && !newVariant.copy && typeof InstanceHandler !== "undefined")
            InstanceHandler.fetchLastInstancesOfTestVariant(newVariant);
        // The preview shows the test of the variant in the editor, wherever the variant was chosen.
        if (newVariant && (!previewedTest || previewedTest.id !== newVariant.testId)) {
            const test = findTest(newVariant.testId);
            if (test && chosenSelection && !Array.from(chosenSelection.tests).some(found => found.id === test.id))
                chosenSelection = null;
            previewedTest = test;
        }
    }

    function chooseSelection(selection) {
        chosenSelection = selection;
        if (previewedTest && !Array.from(selection.tests).some(test => test.id === previewedTest.id))
            previewedTest = null;
    }

    // Everything of the account that signed out or whose session expired.
    function reset() {
        choose(null);
        chosenSelection = null;
        previewedTest = null;
        catalogueFailure = "";
    }

    function act(action) {
        pendingAction = action;
        failedAction = "";
        if (action === "save")
            TestVariantHandler.saveUserTestVariant(variant);
        else
            TestVariantHandler.deleteUserTestVariant(variant);
    }

    function fail(errorString) {
        failedAction = pendingAction;
        actionError = errorString;
        pendingAction = "";
    }

    // The user's name is the variant's in every language: a name that the user wrote is never translated.
    function rename(text) {
        const names = {};
        for (const language in variant.names)
            names[language] = text;
        names[Localization.currentLanguage || "en"] = text;
        variant.names = names;
    }

    // Read through the current language, so that every binding that shows a text follows it.
    function localized(object, propertyName) {
        return object && Localization.currentLanguage !== null ? Localization.translateProperty(object, propertyName)
                                                                : "";
    }

    function variantName(testVariant) {
        return testVariant ? testVariant.names[Localization.currentLanguage] || testVariant.names["en"] || "" : "";
    }

    function listedName(testVariant) {
        return testVariant === variant && testVariant.dirty ? savedName : variantName(testVariant);
    }

    function variantTitle(testVariant) {
        const test = findTest(testVariant.testId);
        return test ? qsTr("%1: %2").arg(localized(test, "names")).arg(variantName(testVariant))
                    : variantName(testVariant);
    }

    // A stanine class as the instance service gives it, a number or an object holding one; NaN for none.
    function classOf(entry) {
        const value = entry !== null && typeof entry === "object" ? entry.stanine_class : entry;
        return value === undefined || value === null || Number(value) <= 0 ? NaN : Number(value);
    }

    function variantDetail(testVariant) {
        const parts = [];
        if (testVariant.editable)
            parts.push(qsTr("Yours"));
        if (typeof InstanceHandler !== "undefined") {
            const last = classOf(InstanceHandler.stanineClassAndPeaPerTestVariant[testVariant.id]);
            if (!isNaN(last))
                parts.push(qsTr("last result: class %1 of 9").arg(Math.round(last)));
        }
        return parts.join(" · ");
    }

    function selectionDetail(selection) {
        const parts = [qsTr("%n test(s)", "", selection.tests.length)];
        if (typeof InstanceHandler !== "undefined") {
            const stanine = classOf(InstanceHandler.stanineClassPerSelection[selection.id]);
            if (!isNaN(stanine))
                parts.push(qsTr("your class: %1 of 9").arg(Math.round(stanine)));
        }
        return parts.join(" · ");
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
        return test ? Array.from(TestVariantHandler.testVariants).filter(found => found.testId === test.id) : [];
    }

    function abilityNames(test) {
        return test ? Array.from(test.abilities).map(ability => localized(ability, "names")).join(", ") : "";
    }

    Connections {
        target: SessionHandler

        function onLoginNeeded() {
            panel.signInNeeded = true;
        }
        function onLoginSuccess() {
            panel.signInNeeded = false;
        }
        function onLogoutSuccess() {
            panel.reset();
            panel.signInNeeded = true;
        }
        function onSessionExpired() {
            panel.reset();
        }
    }

    Connections {
        target: SelectionFetcher

        function onSelectionsFetched() {
            panel.catalogueFailure = "";
            // A refetch replaces every selection and test: keep the new objects of those chosen, if offered.
            if (panel.chosenSelection) {
                const id = panel.chosenSelection.id;
                panel.chosenSelection = Array.from(SelectionFetcher.selections).find(found => found.id === id) || null;
            }
            if (panel.previewedTest)
                panel.previewedTest = panel.findTest(panel.previewedTest.id);
        }
        function onSelectionsFetchFailure(errorString) {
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
                    panel.choose(same);
            }
            if (panel.pendingAction === "save" && panel.variant && !panel.variant.dirty) {
                panel.pendingAction = "";
                panel.savedName = panel.variantName(panel.variant);
            }
        }
        function onUserTestVariantSaveError(errorString) {
            panel.fail(errorString);
        }
        function onUserTestVariantDeleteError(errorString) {
            panel.fail(errorString);
        }
        function onUserTestVariantDeleted(testVariant) {
            if (panel.variant === testVariant)
                panel.choose(null);
            testVariant.deleteLater();
            panel.variantDeleted = true;
        }
    }

    Connections {
        target: typeof InstanceHandler !== "undefined" ? InstanceHandler : null

        function onLastInstancesOfTestVariantFetched() {
            panel.resultsFor = panel.chosenVariant;
        }
        // A result of another variant than the one chosen: its screen fetches that variant's results, and
        // the chosen one's are fetched again for this column. The chosen one's own come with its result.
        function onInstanceSubmitted() {
            const record = InstanceHandler.instanceModel;
            if (panel.chosenVariant && record && !record.offline && record.testVariantId !== panel.chosenVariant.id)
                InstanceHandler.fetchLastInstancesOfTestVariant(panel.chosenVariant);
        }
    }

    Label {
        id: statusLabel

        objectName: "catalogueStatusLabel"
        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
            margins: Design.mediumSpacing
        }
        visible: text !== ""
        text: panel.status
        wrapMode: Text.Wrap
        color: Design.foregroundColor
        font.pointSize: Design.normalFontSize
    }

    Row {
        id: columns

        readonly property real columnWidth: (width - 2 * spacing) / 3

        anchors {
            left: parent.left
            right: parent.right
            top: statusLabel.visible ? statusLabel.bottom : parent.top
            bottom: parent.bottom
            margins: Design.mediumSpacing
        }
        spacing: Design.bigSpacing

        SelectionColumn {
            width: columns.columnWidth
            height: columns.height
            catalogue: panel
        }

        TestPreview {
            width: columns.columnWidth
            height: columns.height
            catalogue: panel
        }

        // Clear of "Take a test", which the instance panel shows at the bottom right.
        VariantEditor {
            width: columns.columnWidth
            height: columns.height - 4 * Design.mediumSpacing
            catalogue: panel
        }
    }
}
