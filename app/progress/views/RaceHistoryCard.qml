import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Progress

// The finished runs of the practice language, ten at a time, with the mode filter and the export. It shows
// what it is given and asks for the rest: a filter, the export, more rows.
CardSurface {
    id: root

    // Race row values, newest first, of the chosen filter.
    property var races: []
    property int historyShown: 0
    // { title, value } of each filter, and the chosen value.
    property var historyFilters: []
    property string historyFilter: "all"
    property bool isExportingHistory: false
    readonly property int shown: Math.min(historyShown, races.length)

    signal filterChosen(string filter)
    signal exportRequested()
    signal moreRequested()

    kind: "card"

    ColumnLayout {
        width: parent.width
        spacing: 16

        AdaptiveHeaderRow {
            spacing: 12
            mirrored: LayoutMirroring.enabled
            Layout.fillWidth: true

            RoleText {
                role: "subtitle"
                text: qsTr("Race History")
                Accessible.role: Accessible.Heading
            }
            Row {
                spacing: 8
                SegmentedControl {
                    objectName: "filter"
                    accessibleLabel: qsTr("Races")
                    options: root.historyFilters
                    value: root.historyFilter
                    anchors.verticalCenter: parent.verticalCenter
                    onActivated: chosen => root.filterChosen(chosen)
                }
                StandardButtonStyle {
                    id: exportButton
                    objectName: "exportButton"
                    text: qsTr("Export CSV")
                    enabled: root.shown > 0 && !root.isExportingHistory
                    anchors.verticalCenter: parent.verticalCenter
                    topPadding: 4
                    bottomPadding: 4
                    leftPadding: 14
                    rightPadding: 14
                    font: TextStyles.font("caption")
                    contentItem: Row {
                        spacing: 6
                        SymbolImage {
                            name: "square.and.arrow.up"
                            color: ColorTokens.label
                            width: 12
                            height: 12
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            text: exportButton.text
                            font: exportButton.font
                            color: ColorTokens.label
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                    // The save dialog opens over the button and leaves it hovered.
                    ToolTip.visible: hovered && enabled
                    ToolTip.delay: 600
                    ToolTip.text: qsTr("Export your tests as CSV")
                    // Disabled while an export runs, the button gives up the keyboard; it takes it back after.
                    onClicked: {
                        if (activeFocus)
                            exportFocus.keep(exportButton)
                        root.exportRequested()
                    }
                    onEnabledChanged: if (enabled) exportFocus.giveBack(Qt.OtherFocusReason)

                    FocusReturn { id: exportFocus }
                }
            }
        }

        ColumnLayout {
            visible: root.shown > 0
            spacing: 8
            Layout.fillWidth: true

            RaceRows {
                races: root.races
                shown: root.shown
                Layout.fillWidth: true
            }
            StandardButtonStyle {
                objectName: "showMoreButton"
                visible: root.historyShown < root.races.length
                text: qsTr("Show More")
                Layout.alignment: Qt.AlignHCenter
                onClicked: root.moreRequested()
            }
        }

        Item {
            visible: root.shown === 0
            Layout.fillWidth: true
            Layout.minimumHeight: 120
            RoleText {
                objectName: "emptyState"
                anchors.centerIn: parent
                role: "body"
                tint: ColorTokens.secondaryLabel
                text: qsTr("No races yet.")
            }
        }
    }
}
