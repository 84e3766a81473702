import QtQuick
import ".."

// The options of a composite answer under its label, each shown by its own scene, in the composite's
// flow. An option is ticked with the mouse or with its digit key, 1 to 9, written beside it; with
// one choice only, ticking an option unticks the others.
Column {
    id: root

    readonly property var options: answer.answers
    readonly property bool singleChoice: selectionPolicy === 0

    function choose(index) {
        if (answer.completed || index < 0 || index >= options.length || options[index].toggle === undefined)
            return;
        for (let i = 0; i < options.length && singleChoice; ++i) {
            if (i !== index && options[i].checkState !== undefined && options[i].checkState !== Qt.Unchecked)
                options[i].checkState = Qt.Unchecked;
        }
        options[index].toggle();
    }

    spacing: 8
    focus: true

    Keys.onPressed: event => {
        if (event.key >= Qt.Key_1 && event.key <= Qt.Key_9) {
            root.choose(event.key - Qt.Key_1);
            event.accepted = true;
        }
    }

    Text {
        visible: text.length > 0
        width: root.width
        wrapMode: Text.WordWrap
        text: answer.label
        color: "#1d2a38"
        font.pixelSize: 16
    }

    MemberGrid {
        id: grid

        width: root.width
        composite: answer
        spacing: Math.max(8, answer.spacing)
    }

    Component.onCompleted: {
        for (let i = 0; i < options.length; ++i) {
            const item = options[i].createVisualItem(grid.container);
            if (!item)
                continue;
            const index = i;
            item.objectName = "option" + i;
            grid.place(item);
            if (item.key !== undefined)
                item.key = i < 9 ? i + 1 : 0;
            if (item.choose !== undefined)
                item.choose = function () { root.forceActiveFocus(); root.choose(index); };
        }
    }
}
