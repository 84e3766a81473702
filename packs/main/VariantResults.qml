import QtQuick
import QtQuick.Controls
import Services

// The candidate's own results with the variant in the editor: how often it was taken, the best rank, and
// the last results as a chart and a list, as the instance service fetched them for that variant.
Column {
    id: results

    required property var catalogue
    readonly property var held: typeof InstanceHandler !== "undefined"
                                ? Array.from(InstanceHandler.lastInstancesOfTestVariant) : []
    // The service holds one variant's results at a time: another screen may have fetched another's since.
    readonly property bool known: catalogue.resultsFor !== null && catalogue.resultsFor === catalogue.variant
                                  && (held.length === 0 || held[0].testVariantId === catalogue.variant.id)
    readonly property var statistics: known ? InstanceHandler.testVariantStatistics : ({})
    readonly property var instances: known ? held : []

    objectName: "variantResults"
    visible: known
    spacing: Design.tinySpacing

    Heading {
        topPadding: Design.smallSpacing
        text: qsTr("Your results")
    }

    Label {
        objectName: "variantStatistics"
        width: parent.width
        text: results.instances.length === 0
              ? qsTr("Not taken yet.")
              : results.statistics.best_rank_percent !== undefined
                ? qsTr("Taken %n time(s); best rank %1 %.", "", results.instances.length)
                  .arg(Math.round(results.statistics.best_rank_percent))
                : qsTr("Taken %n time(s).", "", results.instances.length)
        wrapMode: Text.Wrap
        color: Design.foregroundColor
        font.pointSize: Design.normalFontSize
    }

    ScoreChart {
        width: Math.min(parent.width, implicitWidth)
        instances: results.instances
    }

    Repeater {
        model: results.instances

        delegate: Label {
            required property var modelData

            width: results.width
            text: qsTr("%1: class %2 of 9").arg(modelData.submittedAt.toLocaleDateString(Qt.locale(), Locale.ShortFormat))
                  .arg(Math.round(modelData.stanineClass))
            wrapMode: Text.Wrap
            color: Design.disabledLowColor
            font.pointSize: Design.smallFontSize
        }
    }
}
