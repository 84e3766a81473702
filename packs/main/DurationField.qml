import QtQuick
import QtQuick.Controls
import Services

// A duration in seconds, typed as minutes and seconds ("10:00", or "10" for whole minutes) and
// stepped by half minutes.
CountField {
    id: box

    function clock(seconds) {
        return Math.floor(seconds / 60) + ":" + String(seconds % 60).padStart(2, "0");
    }

    read: text => {
        const parts = /^\s*(\d{1,3})(?::([0-5]\d))?\s*$/.exec(text);
        return parts ? Number(parts[1]) * 60 + Number(parts[2] || 0) : NaN;
    }
    expected: qsTr("Enter minutes and seconds from %1 to %2, like 10:00.").arg(clock(from)).arg(clock(to))
    stepSize: 30
    textFromValue: (value, locale) => box.clock(value)
    validator: RegularExpressionValidator {
        regularExpression: /\s*\d{1,3}(:[0-5]\d)?\s*/
    }
}
