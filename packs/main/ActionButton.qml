import QtQuick
import QtQuick.Controls
import Services

// Every button of the scenes: the primary one (what to do next, one per screen) filled with the design's
// primary colour, the others outlined. A ring shows where the keyboard is, and Enter presses it as Space
// does.
Button {
    id: button

    property bool primary: false

    font.pointSize: Design.normalFontSize
    padding: Design.tinySpacing
    leftPadding: Design.smallSpacing
    rightPadding: Design.smallSpacing
    hoverEnabled: true

    Keys.onReturnPressed: event => button.pressReturn(event)
    Keys.onEnterPressed: event => button.pressReturn(event)

    function pressReturn(event) {
        if (!button.enabled)
            return;
        event.accepted = true;
        button.clicked();
    }

    contentItem: Text {
        text: button.text
        font: button.font
        color: !button.enabled ? Design.disabledLowColor
                               : button.primary ? Design.backgroundColor : Design.foregroundColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 3 * Design.bigSpacing
        radius: Design.tinySpacing
        color: {
            if (button.primary)
                return button.enabled ? Qt.darker(Design.primaryColor, button.down ? 1.3 : button.hovered ? 1.15 : 1)
                                      : Design.mediumLowColor;
            return button.down ? Design.mediumLowColor
                               : button.hovered ? Qt.lighter(Design.mediumLowColor, 1.08) : Design.backgroundColor;
        }
        border.color: button.primary && button.enabled ? Design.primaryColor : Design.mediumLowColor

        Rectangle {
            // The focus ring stands clear of the button's own border.
            anchors.fill: parent
            anchors.margins: -3
            visible: button.visualFocus
            radius: parent.radius + 3
            color: "transparent"
            border.width: 2
            border.color: Design.foregroundColor
        }
    }
}
