import QtQuick
import ".."

// The statements of a composite, each shown by its own scene, in the composite's flow.
MemberGrid {
    id: root

    composite: statement

    Component.onCompleted: {
        for (let i = 0; i < statement.statements.length; ++i) {
            const item = statement.statements[i].createVisualItem(root.container);
            if (!item)
                continue;
            item.objectName = "statement" + i;
            place(item);
        }
    }
}
