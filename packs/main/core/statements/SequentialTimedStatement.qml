import QtQuick

// The current phase of the sequence; the next phase replaces it when the sequence moves on.
Item {
    id: root

    property Item phaseItem: null

    function showCurrentPhase() {
        if (phaseItem)
            phaseItem.destroy();
        phaseItem = statement.currentStatement ? statement.currentStatement.createVisualItem(root) : null;
        if (phaseItem)
            phaseItem.width = Qt.binding(function () { return root.width; });
    }

    implicitWidth: phaseItem ? phaseItem.implicitWidth : 0
    implicitHeight: phaseItem ? phaseItem.implicitHeight : 0

    Connections {
        target: statement
        function onCurrentIndexChanged() {
            root.showCurrentPhase();
        }
    }

    Component.onCompleted: showCurrentPhase()
}
