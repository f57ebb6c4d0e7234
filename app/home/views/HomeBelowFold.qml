import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Home

// The home page's sections below the fold at the window's usual size: the newest albums, the coaching tip,
// the speed chart beside the top sessions, and the practice calendar. The page makes them after its first
// frame, so that a start shows the top of the page sooner.
ColumnLayout {
    id: root

    property HomeModel model

    spacing: 20

    Item {
        visible: false
        EntranceModifier { target: tipBar; order: 3 }
        EntranceModifier { target: chartRow; order: 3 }
        EntranceModifier { target: calendarCard; order: 4 }
    }

    // Made only while it shows: offline, or without a service, it never does.
    Loader {
        active: root.model !== null && root.model.isOnlineAvailable
                && (root.model.isLoadingNewestAlbums || root.model.newestAlbums.length > 0)
        visible: active
        Layout.fillWidth: true
        // The lint of Qt 6.4 cannot see the file's ids from inside a component, where QML can.
        // qmllint disable unqualified
        sourceComponent: NewestAlbumsSection {
            objectName: "newestAlbums"
            albums: root.model ? root.model.newestAlbums : []
            isLoading: root.model !== null && root.model.isLoadingNewestAlbums
            onOpenAlbum: id => root.model.openAlbum(id)
            onOpenStore: root.model.openAlbumsStore()
        }
        // qmllint enable unqualified
    }

    HomeCoachTipBar {
        id: tipBar
        objectName: "tipBar"
        Layout.fillWidth: true
        tip: root.model ? root.model.tip : ""
        onNextTip: root.model.nextTip()
    }

    CardGridLayout {
        id: chartRow
        objectName: "chartRow"
        columns: 2
        minColumnWidth: 420
        spacing: 20
        mirrored: LayoutMirroring.enabled
        Layout.fillWidth: true

        SpeedChartCard {
            objectName: "speedChart"
            model: root.model
        }
        LatestTopSessionsCard {
            objectName: "topSessions"
            sessions: root.model ? root.model.topSessions : []
            content: root.model ? root.model.topSessionsContent : "offline"
            offlineReason: root.model ? root.model.offlineReason : "network"
            languageName: root.model ? root.model.languageLocalizedName : ""
            onPracticeText: id => root.model.practiceText(id)
            onOpenLeaderboard: root.model.showScreen("leaderboard")
        }
    }

    PracticeCalendarCard {
        id: calendarCard
        objectName: "calendar"
        Layout.fillWidth: true
        calendar: root.model.calendar
    }
}
