import QtQuick
import QtQuick.Controls
import Services

// The heading of a column or of a part of one in the catalogue.
Label {
    width: parent ? parent.width : 0
    wrapMode: Text.Wrap
    color: Design.foregroundColor
    font.pointSize: Design.leadFontSize
    font.bold: true
}
