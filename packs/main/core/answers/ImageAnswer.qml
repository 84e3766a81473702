import QtQuick

// A picture option, at the size the answer asks for, less the margins it cuts off at the top and
// the bottom (a negative margin cuts nothing); a narrower width scales it down.
Item {
    readonly property int cutAbove: Math.max(0, answer.cropTop)
    readonly property int cutBelow: Math.max(0, answer.cropBottom)
    readonly property real ratio: picture.height / Math.max(1, picture.implicitHeight)

    implicitWidth: picture.implicitWidth
    implicitHeight: Math.max(0, picture.implicitHeight - cutAbove - cutBelow)
    height: Math.max(0, picture.height - (cutAbove + cutBelow) * ratio)
    clip: true

    Image {
        id: picture

        y: -parent.cutAbove * parent.ratio
        width: parent.width
        height: implicitHeight * (width / Math.max(1, implicitWidth))
        source: answer.source
        sourceSize: answer.sourceSize.width > 0 && answer.sourceSize.height > 0 ? answer.sourceSize : undefined
        fillMode: Image.PreserveAspectFit
        asynchronous: false
    }
}
