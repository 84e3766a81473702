import QtQuick
import ".."

// The options of a composite answer under its label, each shown by its own scene, in the composite's
// flow. An option is ticked with the mouse or with its digit key, 1 to 9, written beside it, and an
// option that is one letter also with that letter's key; with one choice only, ticking an option
// unticks the others.
Column {
    id: root

    readonly property var options: answer.answers
    readonly property bool singleChoice: selectionPolicy === 0
    // A composite inside another takes no keys of its own, nor shows any: they would be the outer's.
    property bool keysShown: true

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

    function letterOption(text) {
        for (let i = 0; i < options.length && text.length === 1; ++i) {
            const option = options[i].childAnswer;
            if (option && typeof option.text === "string" && option.text.toUpperCase() === text.toUpperCase())
                return i;
        }
        return -1;
    }

    Keys.onPressed: event => {
        if (!keysShown)
            return;
        const index = event.key >= Qt.Key_1 && event.key <= Qt.Key_9 ? event.key - Qt.Key_1 : letterOption(event.text);
        if (index >= 0) {
            root.choose(index);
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
            if (item.keysShown !== undefined)
                item.keysShown = false;
            if (item.key !== undefined)
                item.key = Qt.binding(function () { return root.keysShown && index < 9 ? index + 1 : 0; });
            if (item.roundBox !== undefined)
                item.roundBox = singleChoice;
            if (item.chooseOption !== undefined)
                item.chooseOption = function () { root.forceActiveFocus(); root.choose(index); };
        }
    }
}
