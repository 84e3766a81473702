import QtQuick
import QtQuick.Controls
import Services

// The account's selections, and the tests of the one chosen (every test before one is).
ScrollColumn {
    id: column

    required property var catalogue
    readonly property var shownTests: catalogue.chosenSelection ? catalogue.chosenSelection.tests
                                                                : SelectionFetcher.allTests

    // Also called by the screenshot tour, with a test of the catalogue.
    function needPreviewTest(test) {
        catalogue.previewedTest = test;
    }

    objectName: "swtf"
    spacing: Design.smallSpacing

    Heading {
        text: qsTr("Your selections")
    }

    ChoiceList {
        objectName: "selectionList"
        width: parent.width
        model: SelectionFetcher.selections
        chosen: column.catalogue.chosenSelection
        titleOf: selection => column.catalogue.localized(selection, "names")
        detailOf: selection => column.catalogue.selectionDetail(selection)
        onPicked: selection => column.catalogue.chooseSelection(selection)
    }

    Heading {
        topPadding: Design.smallSpacing
        text: column.catalogue.chosenSelection
              ? qsTr("Tests of %1").arg(column.catalogue.localized(column.catalogue.chosenSelection, "names"))
              : qsTr("All tests")
    }

    ChoiceList {
        objectName: "allTestList"
        width: parent.width
        model: column.shownTests
        chosen: column.catalogue.previewedTest
        titleOf: test => column.catalogue.localized(test, "names")
        onPicked: test => column.needPreviewTest(test)
    }
}
