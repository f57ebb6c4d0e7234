import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Keystrel.UI
import Keystrel.Sync

// The toolbar's sync button: the state's symbol, turning while a sync job runs, with the state's sentence
// as its tooltip; a click opens the details below it.
T.AbstractButton {
    id: root

    // The SyncStatus shown.
    required property SyncStatus status

    readonly property string sentence: SyncTexts.sentence(status.state, status.pending,
                                                          status.nextRetryText, status.refused)
    readonly property string symbol: SyncTexts.symbol(status.state)
    readonly property bool turning: status.runningJobs > 0 && !Appearance.motionReduced
    readonly property alias showsDetails: details.visible
    // The details while they are shown.
    readonly property Item detailsContent: (details.contentItem as Loader).item as Item

    implicitWidth: 30
    implicitHeight: 28
    hoverEnabled: true
    focusPolicy: Qt.TabFocus

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Sync: %1").arg(sentence)
    ToolTip.visible: hovered && !details.visible
    ToolTip.text: sentence
    ToolTip.delay: 600

    onClicked: details.visible ? details.close() : details.open()

    background: Rectangle {
        radius: 6
        color: root.hovered || details.visible
               ? Qt.rgba(ColorTokens.label.r, ColorTokens.label.g, ColorTokens.label.b, 0.08) : "transparent"
    }

    // The animator on the symbol's rotation has no target of its own to set back upright when it stops, so
    // the symbol has an id, which makes the content item with the button rather than late.
    contentItem: Item { // qmllint disable deferred-property-id
        SymbolImage {
            id: symbol
            objectName: "syncSymbol"
            anchors.centerIn: parent
            width: 18
            height: 18
            name: root.symbol
            color: ColorTokens.label

            RotationAnimator on rotation {
                running: root.turning
                from: 0
                to: 360
                duration: 1200
                loops: Animation.Infinite
                onRunningChanged: if (!running) symbol.rotation = 0
            }
        }
    }

    FocusRing { radius: 6 }

    // While the sentence or the details show, the wait and "Last synced" follow the clock.
    Binding {
        target: root.status
        property: "isWatched"
        value: root.hovered || details.visible
    }

    Popup {
        id: details
        objectName: "syncDetails"

        y: root.height + 6
        // The popover's trailing edge stays under the button, so it opens into the window.
        x: root.mirrored ? 0 : root.width - width
        width: 300
        padding: 0
        margins: 8
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

        background: Rectangle {
            radius: 12
            color: ColorTokens.windowBackground
            border.width: 1
            border.color: ColorTokens.cardStroke
        }

        contentItem: Loader {
            // A popup stands outside the window's mirrored content: it takes the button's side.
            LayoutMirroring.enabled: root.mirrored
            LayoutMirroring.childrenInherit: true
            active: details.visible
            // qmllint disable unqualified
            // The details are made in this file's context, where `root` is always found; qmllint 6.4 takes
            // every id outside an inline component for unqualified.
            sourceComponent: SyncStatusDetails {
                status: root.status
                sentence: root.sentence
                symbol: root.symbol
            }
            // qmllint enable unqualified
        }
    }
}
