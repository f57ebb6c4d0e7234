import QtQuick
import QtQuick.Templates as T
import Keystrel.UI

// A horizontal slider with a symbol at each end (`minimumSymbol` small, `maximumSymbol` large). A
// `stepSize` of 0 slides continuously. It tells `moved` on every step of a drag; `accessibleName` names it
// for assistive technology, since it shows no label of its own.
Row {
    id: root

    property alias from: slider.from
    property alias to: slider.to
    property alias stepSize: slider.stepSize
    property alias value: slider.value
    property string minimumSymbol
    property string maximumSymbol
    property string accessibleName
    property real trackWidth: 160

    signal moved(real value)

    spacing: 8

    SymbolImage {
        name: root.minimumSymbol
        visible: root.minimumSymbol !== ""
        width: 12
        height: 12
        color: ColorTokens.secondaryLabel
        anchors.verticalCenter: parent.verticalCenter
    }

    T.Slider {
        id: slider
        objectName: "slider"
        width: root.trackWidth
        implicitHeight: 20
        snapMode: stepSize > 0 ? T.Slider.SnapAlways : T.Slider.NoSnap
        focusPolicy: Qt.StrongFocus
        Accessible.name: root.accessibleName
        onMoved: root.moved(value)

        background: Rectangle {
            x: slider.leftPadding
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: slider.availableWidth
            height: 4
            radius: 2
            color: Appearance.isDark ? Qt.rgba(1, 1, 1, 0.16) : Qt.rgba(0, 0, 0, 0.12)

            // The filled part runs from the minimum's end, which is the right one when mirrored.
            Rectangle {
                x: slider.mirrored ? parent.width - width : 0
                width: slider.position * parent.width
                height: parent.height
                radius: 2
                color: ColorTokens.accent
            }
        }

        handle: Rectangle {
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: 16
            height: 16
            radius: 8
            color: "white"
            border.width: slider.visualFocus ? 2 : 1
            border.color: slider.visualFocus ? ColorTokens.accent : Qt.rgba(0, 0, 0, 0.2)
        }
    }

    SymbolImage {
        name: root.maximumSymbol
        visible: root.maximumSymbol !== ""
        width: 18
        height: 18
        color: ColorTokens.secondaryLabel
        anchors.verticalCenter: parent.verticalCenter
    }
}
