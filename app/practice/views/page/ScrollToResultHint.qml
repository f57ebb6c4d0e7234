import QtQuick
import QtQuick.Templates as T
import Keystrel.UI

// The pulsing hint under a finished run that leads down to its results.
T.AbstractButton {
    id: root

    signal activated()

    implicitWidth: pulse.implicitWidth
    implicitHeight: pulse.implicitHeight + 5
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Scroll Down to View Your Result")
    onClicked: activated()

    // The hint's content is made with the button either way: its ids cost no deferral worth keeping.
    contentItem: Item { // qmllint disable deferred-property-id
        // Around the words, not across the page.
        FocusRing {
            control: root
            anchors.fill: undefined
            anchors.centerIn: parent
            width: pulse.width + 16
            height: parent.height
            radius: 6
        }
        LayerPulse {
            id: pulse
            anchors.horizontalCenter: parent.horizontalCenter
            lowOpacity: 0.5
            drop: 5
            halfPeriod: 0.65
            fadeHalfPeriod: 0.45
            fadeCurve: "cubicIn"
            dropCurve: "sineInOut"
            sizing: "fit"

            Row {
                spacing: 6

                SymbolImage { name: "chevron.down"; color: ColorTokens.accent; width: 14; height: 14; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    text: root.Accessible.name
                    font.family: TextStyles.font("body").family
                    font.pixelSize: TextStyles.font("body").pixelSize
                    font.bold: true
                    color: ColorTokens.accent
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                }
                SymbolImage { name: "chevron.down"; color: ColorTokens.accent; width: 14; height: 14; anchors.verticalCenter: parent.verticalCenter }
            }
        }
    }
    background: Item {}
}
