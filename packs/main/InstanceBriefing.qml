import QtQuick
import QtQuick.Controls
import Services

// The briefing of the instance on screen: what the test is, how many questions and how long, and Start.
// Start has the focus, so Enter starts; Escape goes back.
FocusScope {
    id: briefing

    required property Item host
    readonly property var variant: host.instance ? host.instance.testVariant : null
    readonly property bool shown: host.stage === "briefing"

    // "10 minutes"; a time that is no whole number of minutes shows its seconds.
    function durationText(milliseconds) {
        if (milliseconds % 60000 === 0)
            return qsTr("%n minute(s)", "", milliseconds / 60000);
        if (milliseconds < 60000)
            return qsTr("%n second(s)", "", Math.round(milliseconds / 1000));
        return qsTr("%1 minutes").arg(Localization.formatDuration(milliseconds));
    }

    objectName: "briefing"
    visible: shown
    onShownChanged: {
        if (shown)
            startButton.forceActiveFocus(Qt.TabFocusReason);
    }
    Keys.onEscapePressed: host.close()

    ScrollView {
        id: scroll

        anchors.fill: parent
        contentWidth: availableWidth

        Column {
            x: (scroll.availableWidth - width) / 2
            width: Math.min(scroll.availableWidth - 2 * Design.mediumSpacing, 30 * Design.bigSpacing)
            topPadding: briefing.host.topInset
            bottomPadding: Design.bigSpacing
            spacing: Design.mediumSpacing

            Column {
                width: parent.width
                spacing: Design.tinySpacing

                Label {
                    width: parent.width
                    // Reading the current language makes the binding follow a change of it.
                    text: Localization.currentLanguage !== null && briefing.variant && briefing.variant.test
                        ? Localization.translateProperty(briefing.variant.test, "names") : ""
                    visible: text !== ""
                    wrapMode: Text.Wrap
                    color: Design.disabledLowColor
                    font.pointSize: Design.normalFontSize
                }

                Label {
                    width: parent.width
                    text: briefing.host.variantName(briefing.variant)
                    wrapMode: Text.Wrap
                    color: Design.foregroundColor
                    font.pointSize: Design.titleFontSize
                }

                Label {
                    objectName: "briefingFacts"
                    width: parent.width
                    text: briefing.host.composite ? qsTr("%n question(s)", "", briefing.host.composite.maximumQuestionCount)
                                                    + " · " + briefing.durationText(briefing.host.instance.allottedTime)
                                                  : ""
                    wrapMode: Text.Wrap
                    color: Design.foregroundColor
                    font.pointSize: Design.subtitleFontSize
                }
            }

            Label {
                objectName: "briefingText"
                width: parent.width
                text: Localization.currentLanguage !== null && briefing.variant
                      ? Localization.translateProperty(briefing.variant, "briefings") : ""
                wrapMode: Text.Wrap
                color: Design.foregroundColor
                font.pointSize: Design.normalFontSize
            }

            Label {
                width: parent.width
                text: Localization.currentLanguage !== null && briefing.variant
                      ? Localization.translateProperty(briefing.variant, "detailedInstructions") : ""
                visible: text !== ""
                wrapMode: Text.Wrap
                color: Design.disabledLowColor
                font.pointSize: Design.normalFontSize
            }

            Row {
                spacing: Design.smallSpacing

                ActionButton {
                    id: startButton

                    objectName: "startInstanceButton"
                    primary: true
                    text: qsTr("Start")
                    KeyNavigation.right: backButton
                    onClicked: briefing.host.begin()
                }

                ActionButton {
                    id: backButton

                    objectName: "briefingBackButton"
                    text: qsTr("Back")
                    onClicked: briefing.host.close()
                }
            }
        }
    }
}
