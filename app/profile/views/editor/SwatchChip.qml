import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import QtQuick.Templates as T
import Keystrel.UI

// One colour or gradient of a swatch row: a round swatch with its stops from the top-leading corner to the
// bottom-trailing one, ringed in the accent colour while chosen.
T.AbstractButton {
    id: chip

    property string name
    // Hex colour texts; one is a solid colour.
    property var colors: []
    property bool isSelected: false

    readonly property var stops: colors.length === 1 ? [colors[0], colors[0]] : colors

    implicitWidth: 32
    implicitHeight: 32
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.selected: isSelected
    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: name

    // The swatch's fill, outside the deferred content so that the content can name it.
    LinearGradient {
        id: gradient
        x1: 0; y1: 0; x2: 26; y2: 26
        GradientStop { position: 0; color: chip.stops[0] || "transparent" }
        GradientStop { position: chip.stops.length > 2 ? 0.5 : 1; color: chip.stops[1] || "transparent" }
        GradientStop { position: 1; color: chip.stops[chip.stops.length - 1] || "transparent" }
    }

    contentItem: Item {
        Shape {
            x: 3
            y: 3
            width: 26
            height: 26
            antialiasing: true

            ShapePath {
                strokeColor: ColorTokens.cardStroke
                strokeWidth: 1
                fillColor: "transparent"
                // At most three stops: a solid colour is two equal ones.
                fillGradient: chip.stops.length === 0 ? null : gradient
                PathAngleArc { centerX: 13; centerY: 13; radiusX: 12.5; radiusY: 12.5; startAngle: 0; sweepAngle: 360 }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: chip.isSelected ? ColorTokens.accent : "transparent"
        }
    }

    FocusRing { radius: width / 2 }
}
