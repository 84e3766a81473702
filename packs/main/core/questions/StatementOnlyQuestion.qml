import QtQuick

// A page of a statement alone, shown by the statement's own scene, as a timed page of a composite shows it.
Item {
    id: root

    property Item statementItem: null

    implicitWidth: 760
    implicitHeight: statementItem ? statementItem.height : 0

    Component.onCompleted: {
        if (!question.statement)
            return;
        statementItem = question.statement.createVisualItem(root);
        if (statementItem)
            statementItem.width = Qt.binding(function () { return root.width; });
    }
}
