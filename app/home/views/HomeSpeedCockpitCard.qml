import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Home
import Keystrel.Leaderboard

// How fast the user types in the practice language: the ranked and practice averages in large figures, the
// speed level, the meter towards the next tier with the best speed, and three counts. Display only.
CardSurface {
    id: root

    // The home model's cockpit.
    property homeCockpit cockpit
    property string languageName
    // The ranked figure's style from the user's card style; invalid draws the plain figure.
    property cardTextStyle speedStyle

    kind: "card"

    component SpeedColumn: ColumnLayout {
        id: column

        property string figure
        property string title
        property string tooltip
        property bool muted: false
        property cardTextStyle style

        spacing: 2
        Accessible.role: Accessible.StaticText
        Accessible.name: title
        Accessible.description: qsTr("%1 WPM").arg(figure)
        ToolTip.visible: hover.hovered
        ToolTip.text: tooltip
        ToolTip.delay: 600

        HoverHandler {
            id: hover
        }

        Row {
            spacing: 4
            opacity: column.muted ? 0.72 : 1
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            Accessible.ignored: true

            StyledText {
                visible: column.style.isValid
                width: implicitWidth
                text: column.figure
                textStyle: column.style
                role: "display"
                size: 44
            }
            Text {
                id: plainFigure
                visible: !column.style.isValid
                text: column.figure
                textFormat: Text.PlainText
                font: {
                    const chosen = TextStyles.roundedFont(44, Font.Black)
                    chosen.italic = true
                    return chosen
                }
                color: ColorTokens.label
            }
            Text {
                anchors.baseline: plainFigure.baseline
                text: qsTr("WPM")
                textFormat: Text.PlainText
                font: {
                    const chosen = TextStyles.systemFont(12, Font.Bold)
                    chosen.italic = true
                    return chosen
                }
                color: ColorTokens.secondaryLabel
            }
        }
        RoleText {
            role: "caption"
            text: column.title
            elide: Text.ElideRight
            Layout.fillWidth: true
            Accessible.ignored: true
        }
    }

    component MiniStat: Rectangle {
        id: stat

        property string title
        property string value

        implicitWidth: statColumn.implicitWidth + 20
        implicitHeight: statColumn.implicitHeight + 16
        radius: 10
        color: ColorTokens.cardFillSecondary
        border.width: 1
        border.color: ColorTokens.cardStroke
        Accessible.role: Accessible.StaticText
        Accessible.name: title
        Accessible.description: value

        Column {
            id: statColumn
            x: 10
            y: 8
            width: parent.width - 20
            spacing: 2

            RoleText {
                width: parent.width
                role: "caption"
                text: stat.title
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            Text {
                width: parent.width
                text: stat.value
                textFormat: Text.PlainText
                font: TextStyles.monospacedDigitFont("subtitle")
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.floor(15 * 0.8)
                color: ColorTokens.label
                Accessible.ignored: true
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 16

        RowLayout {
            spacing: 8
            Layout.fillWidth: true

            RoleText {
                role: "caption"
                text: qsTr("Your pace · %1").arg(root.languageName)
                elide: Text.ElideRight
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
            }
            Rectangle {
                objectName: "levelBadge"
                implicitWidth: levelText.implicitWidth + 20
                implicitHeight: levelText.implicitHeight + 8
                radius: height / 2
                color: ColorTokens.accent

                Text {
                    id: levelText
                    anchors.centerIn: parent
                    text: root.cockpit.levelTitle
                    textFormat: Text.PlainText
                    font: TextStyles.captionStrong()
                    color: ColorTokens.labelOn(ColorTokens.accent)
                }
            }
        }

        RowLayout {
            spacing: 16
            Layout.alignment: Qt.AlignHCenter

            SpeedColumn {
                objectName: "rankedColumn"
                figure: root.cockpit.rankedText || "0"
                title: qsTr("Pure Speed")
                tooltip: qsTr("Practice typing without any assistant and climb the leaderboard")
                style: root.speedStyle
            }
            Rectangle {
                implicitWidth: 1
                implicitHeight: 54
                color: ColorTokens.separator
                Accessible.ignored: true
            }
            SpeedColumn {
                objectName: "practiceColumn"
                figure: root.cockpit.practiceText || "0"
                title: qsTr("Training Speed")
                tooltip: qsTr("Your average over the last 10 practice runs in %1").arg(root.languageName)
                muted: true
            }
        }

        ColumnLayout {
            objectName: "tierMeter"
            spacing: 6
            Layout.fillWidth: true
            Accessible.role: Accessible.ProgressBar
            Accessible.name: qsTr("Speed tier progress")
            Accessible.description: root.cockpit.meterValue

            RowLayout {
                Layout.fillWidth: true
                Accessible.ignored: true

                RoleText {
                    objectName: "meterText"
                    role: "caption"
                    text: root.cockpit.meterText
                    tint: root.cockpit.isTopTier ? ColorTokens.success : undefined
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                RoleText {
                    objectName: "bestText"
                    role: "caption"
                    monospacedDigits: true
                    text: root.cockpit.bestText
                    visible: text !== ""
                }
            }
            CapsuleProgressBar {
                value: root.cockpit.progress
                fill: ColorTokens.performanceColor(root.cockpit.colorFraction)
                implicitHeight: 6
                Layout.fillWidth: true
            }
        }

        Item {
            Layout.minimumHeight: 4
            Layout.fillHeight: true
        }

        EvenGridLayout {
            narrowColumns: 3
            spacing: 8
            mirrored: LayoutMirroring.enabled
            Layout.fillWidth: true

            MiniStat {
                title: qsTr("Ranked")
                value: root.cockpit.rankedCount || "0"
            }
            MiniStat {
                title: qsTr("Practice")
                value: root.cockpit.practiceCount || "0"
            }
            MiniStat {
                title: qsTr("Words")
                value: root.cockpit.wordsCount || "0"
            }
        }
    }
}
