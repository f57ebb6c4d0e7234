import QtQuick
import QtQuick.Shapes
import Keystrel.UI
import Keystrel.Results

// What the heatmap's colours and marks mean: the speed scale, mistyped characters and long pauses.
FlowLayout {
    id: root
    mirrored: LayoutMirroring.enabled

    spacing: 8
    lineSpacing: 8

    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Slower") + ", " + qsTr("Faster") + ", " + qsTr("Mistyped") + ", " + qsTr("Long pause")

    Row {
        objectName: "speedScale"
        spacing: 8
        LayoutMirroring.enabled: false
        Accessible.ignored: true

        RoleText {
            role: "caption"
            text: qsTr("Slower")
            anchors.verticalCenter: parent.verticalCenter
        }
        Rectangle {
            width: 120
            height: 8
            radius: 4
            anchors.verticalCenter: parent.verticalCenter
            gradient: Gradient {
                orientation: Gradient.Horizontal
                // The five heatmap colours at (ratio − 0.65) / 0.65 for the ratios 0.65, 0.85, 1.0, 1.06, 1.3.
                GradientStop { position: 0.0; color: ColorTokens.heatmapStop0 }
                GradientStop { position: 0.2 / 0.65; color: ColorTokens.heatmapStop1 }
                GradientStop { position: 0.35 / 0.65; color: ColorTokens.heatmapStop2 }
                GradientStop { position: 0.41 / 0.65; color: ColorTokens.heatmapStop3 }
                GradientStop { position: 1.0; color: ColorTokens.heatmapStop4 }
            }
        }
        RoleText {
            role: "caption"
            text: qsTr("Faster")
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Row {
        spacing: 4
        Accessible.ignored: true

        Rectangle {
            width: 14
            height: 3
            radius: 1.5
            color: ColorTokens.heatmapMistake
            anchors.verticalCenter: parent.verticalCenter
        }
        RoleText {
            role: "caption"
            text: qsTr("Mistyped")
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Row {
        spacing: 4
        Accessible.ignored: true

        Shape {
            objectName: "pauseLine"
            width: 16
            height: 2
            anchors.verticalCenter: parent.verticalCenter

            ShapePath {
                strokeColor: ColorTokens.secondaryLabel
                strokeWidth: 1.5
                fillColor: "transparent"
                capStyle: ShapePath.FlatCap
                joinStyle: ShapePath.MiterJoin
                miterLimit: 10
                strokeStyle: ShapePath.DashLine
                // Dashes count in stroke widths: 1.5 points on, 2.5 off.
                dashPattern: [1, 2.5 / 1.5]
                dashOffset: 0
                startX: 0
                startY: 1
                PathLine { x: 16; y: 1 }
            }
        }
        RoleText {
            role: "caption"
            text: qsTr("Long pause")
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
