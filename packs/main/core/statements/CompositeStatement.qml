import QtQuick

// The statements of a composite one under the other, each shown by its own scene and as wide as the
// composite.
Column {
    id: root

    spacing: statement.spacing

    Component.onCompleted: {
        for (let i = 0; i < statement.statements.length; ++i) {
            const item = statement.statements[i].createVisualItem(root);
            if (!item)
                continue;
            item.objectName = "statement" + i;
            item.width = Qt.binding(function () { return root.width; });
        }
    }
}
