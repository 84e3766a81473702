import QtQuick

// The statement the candidate has browsed to.
Item {
    id: root

    property Item shownItem: null

    function showCurrentStatement() {
        if (shownItem)
            shownItem.destroy();
        shownItem = statement.currentStatement ? statement.currentStatement.createVisualItem(root) : null;
        if (shownItem)
            shownItem.width = Qt.binding(function () { return root.width; });
    }

    implicitWidth: shownItem ? shownItem.implicitWidth : 0
    implicitHeight: shownItem ? shownItem.implicitHeight : 0

    Connections {
        target: statement
        function onCurrentIndexChanged() {
            root.showCurrentStatement();
        }
    }

    Component.onCompleted: showCurrentStatement()
}
