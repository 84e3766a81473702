import QtQuick
import QtQuick.Controls
import Services

// A whole number within the setting's bounds, typed or stepped with the arrows. What cannot be saved is
// told under the field while it is typed, and leaving the field brings back the last value that can and
// says so; what can goes to the variant as it is typed, so that Save follows the keys.
SpinBox {
    id: box

    // What the text reads as, or NaN when it is no value of the field.
    property var read: text => /^\s*-?\d+\s*$/.test(text) ? Number(text) : NaN
    property string expected: qsTr("Enter a whole number from %1 to %2.").arg(from).arg(to)
    readonly property real typed: read(contentItem.text)
    readonly property string problem: accepts(typed) ? "" : expected
    readonly property bool showsLabel: false
    // The last text typed that could not be saved, until the field is left; then what became of it.
    property string refused: ""
    property string note: ""

    signal edited(int value)

    function accepts(number) {
        return !isNaN(number) && number >= from && number <= to;
    }

    editable: true
    font.pointSize: Design.normalFontSize
    // What cannot be saved leaves the value as it was: the spin box would bring it within bounds unasked.
    valueFromText: (text, locale) => problem === "" ? read(text) : value
    onValueModified: edited(value)
    onActiveFocusChanged: {
        if (activeFocus || refused === "")
            return;
        note = qsTr("%1 cannot be saved: the setting stays %2.").arg(refused).arg(textFromValue(value, locale));
        refused = "";
    }

    Connections {
        target: box.contentItem

        // Read from the text itself: the bindings on it follow only after this signal. Only a value that
        // shows as typed goes, as the editor then shows the value's own text again, which would move the
        // cursor under the user's keys ("1" of "12:30" would turn into "1:00").
        function onTextEdited() {
            const text = box.contentItem.text;
            const value = box.read(text);
            box.note = "";
            box.refused = box.accepts(value) ? "" : text.trim();
            if (box.accepts(value) && box.textFromValue(value, box.locale) === text)
                box.edited(value);
        }
    }
}
