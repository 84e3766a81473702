import QtQuick
import QtQuick.Controls
import Services

// One setting of a variant: what it is, the editor that its kind of value calls for, and under it what is
// wrong with the value typed. The editor gives `problem` (empty when its value may be saved), may give a
// `note` that does not keep the value from being saved, and may say with `showsLabel` that it shows the
// setting's name itself.
Column {
    id: field

    property string label
    property alias control: loader.sourceComponent
    readonly property Item input: loader.item
    readonly property bool acceptable: !input || input.problem === ""

    width: parent ? parent.width : 0
    spacing: Design.tinySpacing

    Label {
        width: parent.width
        visible: !(field.input && field.input.showsLabel)
        text: field.label
        wrapMode: Text.Wrap
        color: Design.foregroundColor
        font.pointSize: Design.normalFontSize
    }

    Loader {
        id: loader

        width: parent.width
    }

    Label {
        objectName: "fieldProblem"
        width: parent.width
        visible: text !== ""
        text: field.input ? field.input.problem : ""
        wrapMode: Text.Wrap
        color: Design.altRedColor
        font.pointSize: Design.smallFontSize
    }

    Label {
        objectName: "fieldNote"
        width: parent.width
        visible: text !== "" && !field.input.problem
        text: field.input && field.input.note ? field.input.note : ""
        wrapMode: Text.Wrap
        color: Design.foregroundColor
        font.pointSize: Design.smallFontSize
    }
}
