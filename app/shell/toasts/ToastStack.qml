import QtQuick
import Keystrel.UI
import Keystrel.Account
import Keystrel.Shell

// The column of toast cards over the top trailing corner of the page, oldest on top. The pointer over a
// card holds every countdown; each new card is read out once.
Item {
    id: root

    property AppToasts toasts: null
    // The user as a racer, handed to the achievement toast.
    property wearer wearer
    // Draws a toast that carries avatars (with its avatars, the wearer and the view and close actions);
    // without one such toasts are drawn as plain cards.
    property Component achievementToast: null

    readonly property real slideDistance: root.LayoutMirroring.enabled ? -360 : 360

    implicitWidth: 320 + 32
    implicitHeight: cards.contentHeight + 32

    ListView {
        id: cards
        x: 16
        y: 16
        width: 320
        height: contentHeight
        spacing: 8
        interactive: false
        model: root.toasts ? root.toasts.cards : null

        add: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300 }
            NumberAnimation {
                property: "x"
                from: Appearance.motionReduced ? 0 : root.slideDistance
                to: 0
                duration: Appearance.motionReduced ? 0 : 450
                easing.type: Easing.OutCubic
            }
        }
        remove: Transition {
            NumberAnimation { property: "opacity"; to: 0; duration: 300 }
            NumberAnimation {
                property: "x"
                to: Appearance.motionReduced ? 0 : root.slideDistance
                duration: Appearance.motionReduced ? 0 : 450
                easing.type: Easing.OutCubic
            }
        }
        displaced: Transition {
            NumberAnimation { properties: "x,y"; duration: 450; easing.type: Easing.OutCubic }
        }

        // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
        // qmllint disable unqualified
        delegate: Loader {
            id: row

            required property string toastID
            required property string kind
            required property string title
            required property string message
            required property string actionTitle
            required property list<string> avatars

            width: 320
            sourceComponent: avatars.length > 0 && root.achievementToast ? root.achievementToast : plainCard
            // The achievement toast takes the avatars and the wearer, and asks to view or to close.
            onLoaded: {
                if (sourceComponent !== root.achievementToast)
                    return
                item.achievements = Qt.binding(() => row.avatars)
                item.wearer = Qt.binding(() => root.wearer)
                item.view.connect(() => root.toasts.performAction(row.toastID))
                item.close.connect(() => root.toasts.dismiss(row.toastID))
            }

            HoverHandler {
                onHoveredChanged: hovered ? root.toasts.hold(row.toastID) : root.toasts.release(row.toastID)
            }

            Component {
                id: plainCard

                ToastCard {
                    kind: row.kind
                    title: row.title
                    message: row.message
                    actionTitle: row.actionTitle
                    onAction: root.toasts.performAction(row.toastID)
                    onClose: root.toasts.dismiss(row.toastID)
                    Component.onCompleted: UiKit.announce(announcement)
                }
            }
        }
        // qmllint enable unqualified
    }
}
