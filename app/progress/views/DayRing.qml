import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Keystrel.UI
import Keystrel.Progress

// One day of the weekly practice card: a ring filled towards the day's target, the weekday inside it and
// the day's count of tests under it. Today is tinted; days still to come are faded.
Column {
    id: root

    property weekDay day
    property real ringSize: 54

    readonly property bool isToday: day.state === "today"
    readonly property bool isUpcoming: day.state === "upcoming"
    readonly property real fraction: day.target > 0 ? Math.min(1, day.runs / day.target) : 0
    readonly property real lineWidth: ringSize >= 48 ? 6.5 : 5.5
    readonly property string countText: ProgressWords.testCount(day.runs)

    spacing: 8

    Accessible.role: Accessible.StaticText
    Accessible.name: day.weekdayName
    Accessible.description: qsTr("%1 of %2").arg(countText).arg(ProgressWords.figure(day.target))

    Item {
        id: ring
        objectName: "ring"
        width: root.ringSize
        height: root.ringSize
        anchors.horizontalCenter: parent.horizontalCenter
        opacity: root.isUpcoming ? 0.45 : 1
        scale: hover.hovered ? 1.06 : 1

        Behavior on scale { SpringAnimation { spring: 6; damping: 0.85 } }

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            visible: root.isToday
            color: Qt.rgba(ColorTokens.accent.r, ColorTokens.accent.g, ColorTokens.accent.b, 0.1)
        }

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: root.lineWidth
            border.color: ColorTokens.cardStroke
        }

        Shape {
            id: arc
            objectName: "arc"
            anchors.fill: parent
            visible: root.day.runs >= 1 && root.fraction > 0
            property real shown: root.fraction

            Behavior on shown { SpringAnimation { spring: 3; damping: 0.85 } }

            ShapePath {
                fillColor: "transparent"
                strokeColor: ColorTokens.performanceColor(root.fraction)
                strokeWidth: root.lineWidth
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: root.ringSize / 2
                    centerY: root.ringSize / 2
                    radiusX: (root.ringSize - root.lineWidth) / 2
                    radiusY: radiusX
                    startAngle: -90
                    sweepAngle: 360 * arc.shown
                }
            }
        }

        RoleText {
            anchors.centerIn: parent
            width: parent.width - 2 * root.lineWidth - 4
            horizontalAlignment: Text.AlignHCenter
            role: root.isToday ? "bodyStrong" : "caption"
            tint: root.isToday ? ColorTokens.accent : undefined
            text: root.day.weekday
            maximumLineCount: 1
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.floor(font.pixelSize * 0.8)
            Accessible.ignored: true
        }
    }

    RoleText {
        objectName: "count"
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        role: "caption"
        monospacedDigits: true
        tint: root.day.runs < 1 ? ColorTokens.secondaryLabel : ColorTokens.label
        text: root.countText
        opacity: root.isUpcoming ? 0.55 : 1
        maximumLineCount: 1
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.floor(font.pixelSize * 0.75)
        Accessible.ignored: true
    }

    HoverHandler {
        id: hover
    }

    ToolTip.visible: hover.hovered
    ToolTip.delay: 600
    ToolTip.text: qsTr("%1: %2 of %3").arg(day.weekdayName).arg(countText).arg(ProgressWords.figure(day.target))
}
