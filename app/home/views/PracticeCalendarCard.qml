import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Home

// A year of practice: the count of runs, a colour legend, and the days as squares in week columns and
// weekday rows, coloured by their runs; pointing at a day tells its runs and date.
CardSurface {
    id: root

    // The home model's calendar value.
    property homeCalendar calendar

    kind: "card"

    component LegendSquare: Rectangle {
        property int runs: 0
        property string help
        implicitWidth: 11
        implicitHeight: 11
        radius: 2.5
        color: runs < 1 ? ColorTokens.cardFillSecondary : ColorTokens.practiceCalendarColor(runs)
        border.width: runs < 1 ? 1 : 0
        border.color: ColorTokens.cardStroke
        ToolTip.visible: help !== "" && legendHover.hovered
        ToolTip.text: help
        ToolTip.delay: 400
        HoverHandler {
            id: legendHover
        }
    }

    component Legend: Row {
        spacing: 3
        Accessible.ignored: true
        RoleText {
            role: "caption"
            text: qsTr("Less")
            rightPadding: 4
            anchors.verticalCenter: parent.verticalCenter
        }
        LegendSquare { runs: 0; anchors.verticalCenter: parent.verticalCenter }
        LegendSquare { runs: 1; help: qsTr("1–2 practices"); anchors.verticalCenter: parent.verticalCenter }
        LegendSquare { runs: 3; help: qsTr("%1+ practices").arg(3); anchors.verticalCenter: parent.verticalCenter }
        LegendSquare { runs: 4; help: qsTr("%1+ practices").arg(4); anchors.verticalCenter: parent.verticalCenter }
        LegendSquare { runs: 6; help: qsTr("%1+ practices").arg(6); anchors.verticalCenter: parent.verticalCenter }
        LegendSquare { runs: 8; help: qsTr("%1+ practices").arg(8); anchors.verticalCenter: parent.verticalCenter }
        LegendSquare { runs: 11; help: qsTr("More than 10 practices"); anchors.verticalCenter: parent.verticalCenter }
        RoleText {
            role: "caption"
            text: qsTr("More")
            leftPadding: 4
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 16

        // The legend beside the headline while both fit, else below it.
        FirstThatFits {
            Layout.fillWidth: true

            RowLayout {
                spacing: 8
                SectionHeader {
                    objectName: "headline"
                    title: root.calendar.countText
                    Layout.fillWidth: true
                }
                Legend {}
            }
            ColumnLayout {
                spacing: 8
                SectionHeader {
                    title: root.calendar.countText
                    Layout.fillWidth: true
                }
                Legend {}
            }
        }

        Bone {
            objectName: "calendarPlaceholder"
            visible: !canvas.hasGrid
            implicitHeight: 98
            radius: 6
            Layout.fillWidth: true
            Accessible.ignored: false
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Loading practice calendar")
        }

        Flickable {
            id: scroller
            objectName: "calendarGrid"
            visible: canvas.hasGrid
            implicitHeight: grid.height
            Layout.fillWidth: true
            contentWidth: grid.width
            contentHeight: grid.height
            interactive: canvas.scrolls
            clip: canvas.scrolls
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.HorizontalFlick
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("Practice calendar")
            Accessible.description: root.calendar.accessibilityValue

            // Right to left, the weeks run from the right edge, the weekday names stand at the right and
            // the squares are painted flipped: every x is taken from the other edge.
            Item {
                id: grid
                readonly property bool mirrored: LayoutMirroring.enabled
                function placed(x, width) {
                    return mirrored ? grid.width - x - width : x
                }
                width: canvas.totalWidth
                height: 19 + canvas.implicitHeight

                Repeater {
                    model: canvas.monthLabels
                    // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
                    // qmllint disable unqualified
                    RoleText {
                        required property calendarMonthLabel modelData
                        x: grid.placed(modelData.x, width)
                        y: 0
                        role: "caption"
                        text: modelData.name
                        Accessible.ignored: true
                    }
                    // qmllint enable unqualified
                }

                Column {
                    x: grid.placed(0, 25)
                    y: 19
                    spacing: 3
                    Accessible.ignored: true
                    Repeater {
                        model: 7
                        // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
                        // qmllint disable unqualified
                        Text {
                            required property int index
                            width: 25
                            height: canvas.cellSize
                            verticalAlignment: Text.AlignVCenter
                            text: index % 2 === 1 && canvas.weekdaySymbols.length === 7 ? canvas.weekdaySymbols[index] : ""
                            textFormat: Text.PlainText
                            font: TextStyles.systemFont(10)
                            color: ColorTokens.secondaryLabel
                        }
                        // qmllint enable unqualified
                    }
                }

                CalendarCanvas {
                    id: canvas
                    x: grid.placed(28, width)
                    y: 19
                    transform: Scale {
                        origin.x: canvas.width / 2
                        xScale: grid.mirrored ? -1 : 1
                    }
                    width: implicitWidth
                    height: implicitHeight
                    calendar: root.calendar
                    contentWidth: column.width
                    dark: Appearance.isDark
                }

                // The hovered day's runs and date, placed from its measured size; takes no pointer input.
                Rectangle {
                    id: tooltip
                    objectName: "dayTooltip"
                    visible: canvas.hasHoveredDay
                    readonly property point place: (canvas.tooltipCount, canvas.tooltipPosition(width, height))
                    x: grid.placed(place.x, width)
                    y: place.y
                    z: 2
                    width: tooltipRow.implicitWidth + 20
                    height: tooltipRow.implicitHeight + 12
                    radius: 8
                    color: ColorTokens.cardFill
                    border.width: 1
                    border.color: ColorTokens.cardStroke
                    Accessible.ignored: true

                    Row {
                        id: tooltipRow
                        x: 10
                        y: 6
                        spacing: 8
                        Rectangle {
                            width: 10
                            height: 10
                            radius: 2.5
                            anchors.verticalCenter: parent.verticalCenter
                            color: canvas.hoveredRuns < 1 ? ColorTokens.cardFillSecondary
                                                          : ColorTokens.practiceCalendarColor(canvas.hoveredRuns)
                            border.width: canvas.hoveredRuns < 1 ? 1 : 0
                            border.color: ColorTokens.cardStroke
                        }
                        Text {
                            text: canvas.tooltipCount
                            textFormat: Text.PlainText
                            font: TextStyles.captionStrong()
                            color: ColorTokens.label
                        }
                        Text {
                            text: "·"
                            textFormat: Text.PlainText
                            font: TextStyles.font("caption")
                            color: ColorTokens.tertiaryLabel
                        }
                        Text {
                            text: canvas.tooltipDate
                            textFormat: Text.PlainText
                            font: TextStyles.font("caption")
                            color: ColorTokens.secondaryLabel
                        }
                    }
                }
            }
        }
    }
}
