import QtQuick
import QtQuick.Controls
import Services

// The end of a run, to read at a glance: how many questions were answered right and the share of the
// points, the stanine class in its colour once the server gave it, the variant's last results as a
// chart, and where the result is. An abandoned run has no score and says so.
FocusScope {
    id: result

    required property Item host
    readonly property bool shown: host.stage === "result"
    readonly property bool finished: host.instance !== null && host.instance.isFinished
    readonly property var record: InstanceHandler.instanceModel
    readonly property int stanineClass: finished && host.submission === "saved" && record !== null && !record.offline
                                        ? record.stanineClass : 0
    readonly property var variant: host.instance ? host.instance.testVariant : null
    // The last results that the service holds, when they are this variant's.
    readonly property var lastResults: {
        const held = Array.from(InstanceHandler.lastInstancesOfTestVariant);
        return variant && held.length > 0 && held[0].testVariantId === variant.id ? held : [];
    }
    // Questions whose every point was won, and how many the run had.
    readonly property var rightAnswers: {
        const composite = shown && host.composite ? host.composite : null;
        if (!composite)
            return { "right": 0, "total": 0 };
        const questions = composite.questions;
        let right = 0;
        for (let i = 0; i < questions.length; ++i) {
            if (questions[i].maxScore > 0 && questions[i].score >= questions[i].maxScore)
                ++right;
        }
        return { "right": right, "total": Math.max(questions.length, Number(composite.maximumQuestionCount)) };
    }
    readonly property int percent: shown && host.instance && host.instance.maxScore > 0
                                   ? Math.round(100 * Math.max(0, host.instance.score) / host.instance.maxScore) : 0

    objectName: "instanceResult"
    visible: shown
    onShownChanged: {
        if (shown)
            closeButton.forceActiveFocus(Qt.TabFocusReason);
    }

    // The saved result joins the variant's last results.
    Connections {
        target: result.host

        function onSubmissionChanged() {
            if (result.shown && result.host.submission === "saved" && result.variant)
                InstanceHandler.fetchLastInstancesOfTestVariant(result.variant);
        }
    }
    Keys.onEscapePressed: host.close()

    ScrollView {
        id: scroll

        anchors.fill: parent
        contentWidth: availableWidth

        Column {
            x: (scroll.availableWidth - width) / 2
            width: Math.min(scroll.availableWidth - 2 * Design.mediumSpacing, 30 * Design.bigSpacing)
            topPadding: result.host.topInset
            bottomPadding: Design.bigSpacing
            spacing: Design.mediumSpacing

            Label {
                width: parent.width
                visible: result.finished
                text: qsTr("Test finished")
                wrapMode: Text.Wrap
                color: Design.disabledLowColor
                font.pointSize: Design.subtitleFontSize
            }

            Label {
                objectName: "scoreLabel"
                width: parent.width
                text: !result.shown ? "" : result.finished
                    ? qsTr("%1 of %n question(s) answered right", "", result.rightAnswers.total)
                      .arg(result.rightAnswers.right)
                    : qsTr("Test abandoned: no score")
                wrapMode: Text.Wrap
                color: Design.foregroundColor
                font.pointSize: Design.titleFontSize
                font.bold: true
            }

            Label {
                objectName: "percentLabel"
                width: parent.width
                visible: result.finished
                text: qsTr("%1 % of the points").arg(result.percent)
                wrapMode: Text.Wrap
                color: Design.foregroundColor
                font.pointSize: Design.leadFontSize
            }

            Row {
                objectName: "stanineBlock"
                width: parent.width
                visible: result.stanineClass > 0
                spacing: Design.smallSpacing

                Rectangle {
                    objectName: "stanineBadge"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 3 * Design.mediumSpacing
                    height: width
                    radius: width / 2
                    color: Design.colorForClass(result.stanineClass)

                    Label {
                        anchors.centerIn: parent
                        text: result.stanineClass
                        color: Design.backgroundColor
                        font.pointSize: Design.subtitleFontSize
                        font.bold: true
                    }
                }

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - parent.spacing - 3 * Design.mediumSpacing
                    spacing: Design.tinySpacing / 2

                    Label {
                        objectName: "stanineLabel"
                        width: parent.width
                        text: qsTr("Stanine class: %1").arg(result.stanineClass)
                        wrapMode: Text.Wrap
                        color: Design.foregroundColor
                        font.pointSize: Design.leadFontSize
                    }

                    Label {
                        width: parent.width
                        text: qsTr("Stanine classes go from 1 to 9; 5 is average.")
                        wrapMode: Text.Wrap
                        color: Design.disabledLowColor
                        font.pointSize: Design.normalFontSize
                    }
                }
            }

            Column {
                objectName: "resultProgress"
                width: parent.width
                visible: result.lastResults.length > 0
                spacing: Design.tinySpacing / 2

                Label {
                    width: parent.width
                    text: qsTr("Your last results")
                    wrapMode: Text.Wrap
                    color: Design.disabledLowColor
                    font.pointSize: Design.normalFontSize
                }

                ScoreChart {
                    width: Math.min(parent.width, implicitWidth)
                    instances: result.lastResults
                }
            }

            Label {
                objectName: "submissionLabel"
                width: parent.width
                text: {
                    switch (result.host.submission) {
                    case "saved":
                        return qsTr("Your result is saved.");
                    case "queued":
                        return qsTr("Your result is saved on this computer and will be sent when you are online again.");
                    case "failed":
                        return result.host.submitError;
                    }
                    return qsTr("Calculating your result…");
                }
                wrapMode: Text.Wrap
                color: Design.foregroundColor
                font.pointSize: Design.normalFontSize
            }

            Row {
                spacing: Design.smallSpacing

                ActionButton {
                    objectName: "retrySubmitButton"
                    visible: result.host.failedModel !== null
                    primary: true
                    text: qsTr("Send again")
                    KeyNavigation.right: closeButton
                    onClicked: {
                        const model = result.host.failedModel;
                        result.host.failedModel = null;
                        result.host.submission = "";
                        InstanceHandler.retryInstanceSubmit(model);
                    }
                }

                ActionButton {
                    id: closeButton

                    objectName: "closeResultButton"
                    primary: result.host.failedModel === null
                    text: qsTr("Close")
                    onClicked: result.host.close()
                }
            }
        }
    }
}
