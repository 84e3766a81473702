import QtQuick
import QtQuick.Controls
import Services

// What can be done with the variant in the editor: copy it, save or delete the user's own (deleting
// asks first), and, beside the buttons, why the last save or delete failed, with a way to try again.
Column {
    id: actions

    required property var catalogue
    // Whether every setting typed may be saved.
    property bool acceptable: true
    readonly property var variant: catalogue.variant

    spacing: Design.smallSpacing

    Flow {
        width: parent.width
        spacing: Design.smallSpacing

        ActionButton {
            objectName: "copyButton"
            text: qsTr("Copy")
            enabled: actions.variant !== null
            onClicked: actions.catalogue.choose(actions.variant.makeCopy())
        }

        ActionButton {
            objectName: "saveButton"
            text: qsTr("Save")
            enabled: actions.variant !== null && actions.variant.editable && actions.variant.dirty
                     && actions.acceptable && actions.catalogue.pendingAction === ""
            onClicked: actions.catalogue.act("save")
        }

        ActionButton {
            objectName: "deleteButton"
            text: qsTr("Delete")
            enabled: actions.variant !== null && actions.variant.editable && !actions.variant.copy
                     && actions.catalogue.pendingAction === ""
            onClicked: deleteConfirm.open()
        }
    }

    ErrorNote {
        objectName: "variantActionNote"
        width: parent.width
        text: actions.catalogue.failedAction === "save" ? qsTr("Not saved: %1").arg(actions.catalogue.actionError)
              : actions.catalogue.failedAction === "delete" ? qsTr("Not deleted: %1").arg(actions.catalogue.actionError)
              : ""
        retryVisible: actions.catalogue.pendingAction === ""
        onRetry: actions.catalogue.act(actions.catalogue.failedAction)
    }

    ConfirmDialog {
        id: deleteConfirm

        objectName: "deleteConfirm"
        title: qsTr("Delete this variant?")
        text: qsTr("“%1” will be deleted for good.").arg(actions.catalogue.variantName(actions.variant))
        confirmText: qsTr("Delete")
        onConfirmed: actions.catalogue.act("delete")
    }

    Connections {
        target: actions.catalogue

        // Nothing asked about one variant may act on the next.
        function onVariantChanged() {
            deleteConfirm.close();
        }
    }
}
