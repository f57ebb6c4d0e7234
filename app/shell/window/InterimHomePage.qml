import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Shell

// The home page until its own arrives: the service's alerts and announcements above the page's place.
Item {
    id: root

    property string title
    property QtObject notices: null

    signal openLink(url link)

    Component.onCompleted: if (notices) notices.refreshIfStale()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        AlertBars {
            Layout.fillWidth: true
            alerts: root.notices ? root.notices.alerts : []
            onDismissed: id => root.notices.dismissAlert(id)
            onOpenLink: link => root.openLink(link)
        }

        Loader {
            Layout.fillWidth: true
            Layout.preferredHeight: 150
            active: root.notices !== null && root.notices.announcements.length > 0
            visible: active
            sourceComponent: AnnouncementCarousel {
                announcements: root.notices.announcements
                onOpenLink: link => root.openLink(link)
            }
        }

        PlaceholderPage {
            Layout.fillWidth: true
            Layout.fillHeight: true
            title: root.title
            emoji: "partyingFace"
        }
    }
}
