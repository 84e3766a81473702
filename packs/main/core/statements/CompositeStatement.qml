import QtQuick

// The parts of a composite statement side by side (flow 0) or one under the other (flow 1), by the
// window's shape; each part shows itself.
Grid {
    id: root

    readonly property bool portrait: Window.window ? Window.window.height > Window.window.width : false
    readonly property int partFlow: portrait ? statement.portraitFlow : statement.landscapeFlow

    columns: partFlow === 0 ? Math.max(1, statement.statements.length) : 1
    spacing: statement.spacing
    verticalItemAlignment: Grid.AlignVCenter

    Component.onCompleted: {
        for (let i = 0; i < statement.statements.length; ++i)
            statement.statements[i].createVisualItem(root);
    }
}
