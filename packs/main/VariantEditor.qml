import QtQuick
import QtQuick.Controls
import Services

// The variant chosen in the catalogue: what can be done with it, its name, the candidate's results with
// it, and its settings, each in the editor that its kind of value calls for. Only the user's own
// variants can be changed, and Save waits until every setting typed may be saved.
ScrollColumn {
    id: editor

    required property var catalogue
    readonly property var variant: catalogue.variant
    readonly property bool editable: variant !== null && variant.editable
    readonly property bool acceptable: {
        let all = nameSetting.acceptable && questionsSetting.acceptable && timeSetting.acceptable;
        for (let i = 0; i < parameterRepeater.count; ++i) {
            const parameter = parameterRepeater.itemAt(i);
            all = all && (!parameter || parameter.acceptable);
        }
        return all;
    }

    objectName: "variantEditor"
    spacing: Design.smallSpacing

    Heading {
        visible: editor.variant !== null
        text: editor.variant ? editor.catalogue.variantTitle(editor.variant) : ""
    }

    Label {
        width: parent.width
        visible: editor.variant === null
        text: qsTr("Choose a variant to see its settings.")
        wrapMode: Text.Wrap
        color: Design.disabledLowColor
        font.pointSize: Design.normalFontSize
    }

    Label {
        width: parent.width
        visible: editor.variant !== null && !editor.editable
        text: qsTr("Make a copy to change this variant.")
        wrapMode: Text.Wrap
        color: Design.disabledLowColor
        font.pointSize: Design.normalFontSize
    }

    VariantActions {
        width: parent.width
        visible: editor.variant !== null
        catalogue: editor.catalogue
        acceptable: editor.acceptable
    }

    SettingField {
        id: nameSetting

        visible: editor.variant !== null
        label: qsTr("Name")
        control: TextField {
            readonly property string problem: editor.editable && text.trim() === "" ? qsTr("Give the variant a name.") : ""
            readonly property bool showsLabel: false

            objectName: "variantNameField"
            enabled: editor.editable
            text: editor.catalogue.variantName(editor.variant)
            font.pointSize: Design.normalFontSize
            onTextEdited: editor.catalogue.rename(text)
        }
    }

    VariantResults {
        width: parent.width
        catalogue: editor.catalogue
    }

    Heading {
        visible: editor.variant !== null
        topPadding: Design.smallSpacing
        text: qsTr("Settings")
    }

    SettingField {
        id: questionsSetting

        visible: editor.variant !== null
        label: qsTr("Questions at most")
        control: CountField {
            objectName: "questionsMaximumBox"
            enabled: editor.editable
            from: 1
            to: 200
            value: editor.variant ? editor.variant.questionsMaximum : 1
            onEdited: value => editor.variant.questionsMaximum = value
        }
    }

    SettingField {
        id: timeSetting

        visible: editor.variant !== null
        label: editor.variant && editor.variant.durationDerived ? qsTr("Time allowed (minutes:seconds), set by the test")
                                                                 : qsTr("Time allowed (minutes:seconds)")
        control: DurationField {
            objectName: "allottedTimeBox"
            enabled: editor.editable && !editor.variant.durationDerived
            from: 10
            to: 7200
            value: editor.variant ? Math.round(editor.variant.allottedTimeMs / 1000) : 10
            onEdited: value => editor.variant.allottedTimeMs = value * 1000
        }
    }

    Repeater {
        id: parameterRepeater

        objectName: "parameterRepeater"
        model: editor.variant ? editor.variant.parameters : []

        delegate: ParameterEditor {
            editable: editor.editable
        }
    }
}
