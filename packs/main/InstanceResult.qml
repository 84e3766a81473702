import QtQuick
import QtQuick.Controls
import Services

// The end of a run, to read at a glance: the score, the stanine class in its colour once the server
// gave it, and where the result is. An abandoned run has no score and says so.
FocusScope {
    id: result

    required property Item host
    readonly property bool shown: host.stage === "result"
    readonly property bool finished: host.instance !== null && host.instance.isFinished
    readonly property var record: InstanceHandler.instanceModel
    readonly property int stanineClass: finished && host.submission === "saved" && record !== null && !record.offline
                                        ? record.stanineClass : 0

    objectName: "instanceResult"
    visible: shown
    onShownChanged: {
        if (shown)
            closeButton.forceActiveFocus(Qt.TabFocusReason);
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
                    ? qsTr("Score: %1 of %2").arg(result.host.instance.score).arg(result.host.instance.maxScore)
                    : qsTr("Test abandoned: no score")
                wrapMode: Text.Wrap
                color: Design.foregroundColor
                font.pointSize: Design.titleFontSize
                font.bold: true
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
