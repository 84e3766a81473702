import QtQuick
import ".."

// The options of a composite answer under its label, each shown by its own scene, in the composite's
// flow. An option is ticked with the mouse, with its digit key, 1 to 9, written beside it, or with
// the space bar once the arrow keys brought the cursor on it; when every option is one sign, a letter
// or a digit, its own key ticks it and no other key is written. Options that are composites of their own are rows of the cursor: up and down move between
// them, left and right along them. With one choice only, ticking an option unticks the others.
Item {
    id: root

    readonly property var options: answer.answers
    readonly property bool singleChoice: selectionPolicy === 0
    readonly property bool nested: options.length > 0 && options[0].answers !== undefined
    readonly property bool ownKeys: {
        for (let i = 0; i < options.length; ++i) {
            const option = options[i].childAnswer;
            if (!option || typeof option.text !== "string" || option.text.length !== 1)
                return false;
        }
        return options.length > 0;
    }
    // A composite inside another takes no keys of its own: the outer one takes them for it and moves
    // its cursor.
    property bool handlesKeys: true
    property bool cursorShown: false
    property int row: 0
    property int place: 0
    property var memberItems: []

    function choose(index) {
        if (answer.completed || index < 0 || index >= options.length || options[index].toggle === undefined)
            return;
        for (let i = 0; i < options.length && singleChoice; ++i) {
            if (i !== index && options[i].checkState !== undefined && options[i].checkState !== Qt.Unchecked)
                options[i].checkState = Qt.Unchecked;
        }
        options[index].toggle();
    }

    function ownKeyOption(text) {
        for (let i = 0; i < options.length && ownKeys && text.length === 1; ++i) {
            if (options[i].childAnswer.text.toUpperCase() === text.toUpperCase())
                return i;
        }
        return -1;
    }

    // Moves the cursor by rows and places, round the ends.
    function moveCursor(rows, places) {
        if (nested)
            row = (row + rows + options.length) % options.length;
        const count = nested ? options[row].answers.length : options.length;
        if (count > 0)
            place = (((Math.min(place, count - 1) + places + (nested ? 0 : rows)) % count) + count) % count;
        cursorShown = true;
    }

    function tickCursor() {
        if (nested && memberItems[row])
            memberItems[row].choose(place);
        else if (!nested)
            choose(place);
    }

    // A row of options has its label before it, a column its label above it.
    readonly property bool labelBeside: grid.across && answer.label.length > 0
    readonly property real labelNaturalWidth: answer.label.length === 0 ? 0 : Math.ceil(labelMetrics.advanceWidth) + 1
    readonly property real labelWidth: Math.min(labelNaturalWidth, width / 3)

    // The grid's and the label's one-line widths, never the wrapped label's own, which would follow the
    // width given.
    implicitWidth: labelBeside ? labelNaturalWidth + 12 + grid.implicitWidth : grid.implicitWidth
    implicitHeight: labelBeside ? Math.max(label.height, grid.height) : (label.visible ? label.height + 8 : 0) + grid.height
    focus: true

    Keys.onPressed: event => event.accepted = root.handleKey(event)

    // Also called by the page around the question, which keeps the keyboard itself; true when the key
    // was taken.
    function handleKey(event) {
        if (!handlesKeys)
            return false;
        const moves = { [Qt.Key_Left]: [0, -1], [Qt.Key_Right]: [0, 1], [Qt.Key_Up]: [-1, 0], [Qt.Key_Down]: [1, 0] };
        if (moves[event.key] !== undefined) {
            root.moveCursor(moves[event.key][0], moves[event.key][1]);
        } else if (event.key === Qt.Key_Space) {
            root.tickCursor();
        } else {
            const digit = event.key >= Qt.Key_1 && event.key <= Qt.Key_9 ? event.key - Qt.Key_1 : -1;
            const rowItem = nested ? memberItems[row] : null;
            if (rowItem && rowItem.ownKeys !== undefined) {
                const index = rowItem.ownKeys ? rowItem.ownKeyOption(event.text) : digit;
                if (index < 0)
                    return false;
                place = index;
                rowItem.choose(index);
            } else {
                const index = digit >= 0 && !ownKeys ? digit : ownKeyOption(event.text);
                if (index < 0)
                    return false;
                root.choose(index);
            }
        }
        return true;
    }

    TextMetrics {
        id: labelMetrics

        font: label.font
        text: answer.label
    }

    Text {
        id: label

        visible: text.length > 0
        width: root.labelBeside ? root.labelWidth : root.width
        y: root.labelBeside ? Math.max(0, (grid.height - height) / 2) : 0
        wrapMode: Text.WordWrap
        text: answer.label
        color: "#1d2a38"
        font.pixelSize: 16
    }

    MemberGrid {
        id: grid

        x: root.labelBeside ? root.labelWidth + 12 : 0
        y: root.labelBeside || !label.visible ? 0 : label.height + 8
        width: root.width - x
        composite: answer
        spacing: Math.max(8, answer.spacing)
    }

    Component.onCompleted: {
        const made = [];
        for (let i = 0; i < options.length; ++i) {
            const item = options[i].createVisualItem(grid.container);
            made.push(item);
            if (!item)
                continue;
            const index = i;
            item.objectName = "option" + i;
            grid.place(item);
            if (item.handlesKeys !== undefined) {
                item.handlesKeys = false;
                item.focus = false;
                item.cursorShown = Qt.binding(function () { return root.cursorShown && root.row === index; });
                item.place = Qt.binding(function () { return root.place; });
            }
            if (item.key !== undefined)
                item.key = Qt.binding(function () { return !root.ownKeys && index < 9 ? index + 1 : 0; });
            if (item.underCursor !== undefined)
                item.underCursor = Qt.binding(function () { return root.cursorShown && !root.nested && root.place === index; });
            if (item.roundBox !== undefined)
                item.roundBox = singleChoice;
            if (item.chooseOption !== undefined)
                item.chooseOption = function () { root.forceActiveFocus(); root.choose(index); };
        }
        memberItems = made;
    }
}
