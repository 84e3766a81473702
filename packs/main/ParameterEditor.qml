import QtQuick
import QtQuick.Controls
import Services

// The editor of one parameter of a variant, the one that the parameter's declared type calls for: a
// check box for yes or no, a spin box within the declared bounds for a whole number, text checked
// against its form for ranges and lists, a list of choices when the catalogue names each value that the
// parameter takes (its labels: value to names per language), plain text otherwise. A name ending in "_ms"
// or "_s" holds a duration, whose unit is said with its name.
SettingField {
    id: field

    required property var modelData
    required property bool editable
    readonly property var definition: modelData.parameter
    readonly property string type: definition ? definition.type : ""
    readonly property var bounds: definition ? definition.rangeSet : ({})
    // Read through the current language, so that the name follows it.
    readonly property string description: definition && Localization.currentLanguage !== null
                                          ? Localization.translateProperty(definition, "descriptions")
                                            || definition.name : ""
    // The forms that the test kinds read, "3;7", "[2;4;8]" and "[[1;2];[3]]", and what to say for each.
    readonly property var forms: ({
            "IntegerRange": [/^\s*-?\d+\s*;\s*-?\d+\s*$/, qsTr("Enter two whole numbers, like 3;7.")],
            "IntegerArray": [/^\s*\[\s*(-?\d+\s*(;\s*-?\d+\s*)*)?\]\s*$/, qsTr("Enter whole numbers, like [2;4;8].")],
            "IntegerArrayArray": [/^\s*\[\s*(\[\s*(-?\d+\s*(;\s*-?\d+\s*)*)?\]\s*(;\s*\[\s*(-?\d+\s*(;\s*-?\d+\s*)*)?\]\s*)*)?\]\s*$/,
                                  qsTr("Enter lists of whole numbers, like [[1;2];[3]].")]
        })

    function bound(key, otherwise) {
        const value = Number(bounds[key]);
        return bounds[key] === undefined || isNaN(value) ? otherwise : value;
    }

    label: definition && definition.name.endsWith("_ms") ? qsTr("%1 (milliseconds)").arg(description)
           : definition && definition.name.endsWith("_s") ? qsTr("%1 (seconds)").arg(description)
           : description
    // The values that the catalogue names, in its order, with their names in the current language.
    readonly property var choices: {
        const labels = definition ? definition.labels : ({});
        const language = Localization.currentLanguage || "en";
        return Object.keys(labels).filter(value => labels[value] !== null && typeof labels[value] === "object")
            .map(value => ({
                    "value": value,
                    "text": labels[value][language] || labels[value]["en"] || value
                }));
    }

    control: type === "Boolean" ? yesOrNo : type === "Integer" ? count : choices.length > 0 ? choice : typed

    Component {
        id: yesOrNo

        CheckBox {
            id: check

            readonly property string problem: ""
            readonly property bool showsLabel: true

            objectName: "parameterField"
            enabled: field.editable
            text: field.label
            checked: field.modelData.value === true || String(field.modelData.value) === "true"
            font.pointSize: Design.normalFontSize
            onToggled: field.modelData.value = checked

            // The name wraps: a long one is never cut.
            contentItem: Label {
                leftPadding: check.indicator.width + check.spacing
                text: check.text
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignVCenter
                color: check.enabled ? Design.foregroundColor : Design.disabledLowColor
                font: check.font
            }
        }
    }

    Component {
        id: count

        CountField {
            objectName: "parameterField"
            enabled: field.editable
            from: field.bound("min", 0)
            to: field.bound("max", 999999)
            value: Number(field.modelData.value)
            onEdited: value => field.modelData.value = value
        }
    }

    Component {
        id: choice

        ComboBox {
            readonly property string problem: ""
            readonly property bool showsLabel: false

            objectName: "parameterField"
            enabled: field.editable
            model: field.choices
            textRole: "text"
            valueRole: "value"
            // A value that the catalogue does not name shows none.
            currentIndex: field.choices.findIndex(entry => entry.value === String(field.modelData.value))
            font.pointSize: Design.normalFontSize
            onActivated: index => field.modelData.value = field.choices[index].value
        }
    }

    Component {
        id: typed

        TextField {
            readonly property var form: field.forms[field.type]
            readonly property string problem: form && !form[0].test(text) ? form[1] : ""
            readonly property bool showsLabel: false

            objectName: "parameterField"
            enabled: field.editable
            text: field.modelData.value === undefined || field.modelData.value === null ? ""
                                                                                        : String(field.modelData.value)
            font.pointSize: Design.normalFontSize
            onTextEdited: {
                if (problem === "")
                    field.modelData.value = text;
            }
        }
    }
}
