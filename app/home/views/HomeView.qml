import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Account
import Keystrel.Notices
import Keystrel.Home
import Keystrel.Leaderboard
import Keystrel.Practice
import Keystrel.Profile

// The home page: one scrolling column of the home sections in a fixed order, fed by the home model, the
// notices, the account and the customization. Showing the page loads the local figures and the online
// extras and refreshes the notices; a change of practice language loads both again, a change of the
// service's availability the online extras; leaving the page stops what is still loading.
Item {
    id: root

    property HomeModel model
    property NoticesModel notices
    // Without an account the page shows a guest.
    property AccountModel account: null
    // Without a customization: no avatar and no card style.
    property CustomizationModel customization: null
    property bool isBetaBuild: false
    // The user's card style, resolved from the customization: the name's and speed's text styles and the
    // name's accent; the plain name and figure without a customization.
    property cardTextStyle plainStyle
    property cardAccent noAccent
    // What the cards show without a home model.
    property homeCockpit noCockpit
    property homeRankedChamber noChamber
    property homeKeptAlbum noKeptAlbum
    property homeAlbum noAlbum
    readonly property cardTextStyle nameStyle: customization ? customization.nameStyle : plainStyle
    readonly property cardTextStyle speedStyle: customization ? customization.speedStyle : plainStyle
    readonly property cardAccent nameAccent: customization ? customization.nameAccent : noAccent
    // Page width from which the padded content stops growing and is centred.
    readonly property real maximumContentWidth: 1280

    property accountRecord noAccountRecord
    readonly property accountRecord accountValue: account ? account.account : noAccountRecord
    readonly property bool isGuest: !account || accountValue.isGuest
    readonly property bool needsSignIn: account !== null && accountValue.needsSignIn
    // A copy without a service says so where the service's parts would be, and nobody can sign in.
    readonly property bool hasService: !account || account.isServiceConfigured

    signal openLink(url link)
    signal openAuthFlow(string step)

    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Home")

    Component.onCompleted: {
        if (!model)
            return
        model.drawTip()
        model.refreshGreeting()
        model.load()
        model.loadOnline()
        if (notices)
            notices.refreshIfStale()
    }
    Component.onDestruction: if (model) model.cancelLoads()

    Connections {
        target: root.model
        function onLanguageChanged() { root.model.load() }
        function onOnlineReloadKeyChanged() { root.model.loadOnline() }
    }

    ScrollView {
        id: scroll
        objectName: "scroll"
        anchors.fill: parent
        contentWidth: availableWidth
        ScrollBar.vertical.policy: ScrollBar.AsNeeded

        PageEntranceModifier {
            id: entrance
            width: scroll.availableWidth
            implicitHeight: column.implicitHeight + 56

            Item {
                EntranceModifier { target: betaBanner; order: 0 }
                EntranceModifier { target: header; order: 0 }
                EntranceModifier { target: announcements.item as Item; order: 1 }
                EntranceModifier { target: heroRow; order: 1 }
                EntranceModifier { target: spotlight; order: 2 }
            }

            ColumnLayout {
                id: column
                objectName: "sections"
                x: Math.max(28, (parent.width - root.maximumContentWidth) / 2 + 28)
                y: 28
                width: Math.min(parent.width, root.maximumContentWidth) - 56
                spacing: 20

                ColumnLayout {
                    spacing: 2
                    Layout.fillWidth: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: pageTitle.text + ", " + languageName.text

                    RoleText {
                        id: pageTitle
                        role: "title"
                        text: qsTr("Home")
                        Accessible.ignored: true
                    }
                    RoleText {
                        id: languageName
                        objectName: "languageName"
                        role: "caption"
                        text: root.model ? root.model.languageName : ""
                        Accessible.ignored: true
                    }
                }

                // The alerts slide in and out, and the sections below with them.
                Item {
                    objectName: "alerts"
                    visible: alertBars.alerts.length > 0 || height > 0
                    clip: true
                    implicitHeight: alertBars.alerts.length > 0 ? alertBars.implicitHeight : 0
                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                    Behavior on implicitHeight {
                        enabled: !Appearance.motionReduced
                        SpringAnimation { spring: 4; damping: 0.85; epsilon: 0.5 }
                    }

                    AlertBars {
                        id: alertBars
                        width: parent.width
                        alerts: root.notices ? root.notices.alerts : []
                        onDismissed: id => root.notices.dismissAlert(id)
                        onOpenLink: link => root.openLink(link)
                    }
                }

                Banner {
                    id: betaBanner
                    objectName: "betaBanner"
                    visible: root.isBetaBuild
                    severity: "warning"
                    title: qsTr("Beta Version")
                    message: qsTr("You're using a beta version of Keystrel. Bugs, rough edges, and unexpected issues may be present.")
                    Layout.fillWidth: true
                }

                HomeIdentityHeader {
                    id: header
                    objectName: "identityHeader"
                    Layout.fillWidth: true
                    timeGreeting: root.model ? root.model.timeGreeting : ""
                    greetingLine: root.model ? root.model.greetingLine : ""
                    displayName: root.account ? root.account.displayName : qsTr("Guest")
                    pictureURL: root.account ? root.account.profilePictureURL : ""
                    countryCode: root.accountValue.country.toLowerCase()
                    avatarID: root.customization && root.customization.avatarID ? root.customization.avatarID : ""
                    displayWpm: root.model ? root.model.displayWpm : 0
                    totalSessions: root.model ? root.model.totalSessions : 0
                    isGuest: root.isGuest
                    needsSignIn: root.needsSignIn
                    hasService: root.hasService
                    nameStyle: root.nameStyle
                    nameAccent: root.nameAccent
                    onChangeAvatar: if (root.customization) root.customization.setSheet("avatars")
                    onOpenAchievements: root.model.showScreen("achievements")
                    onOpenLogin: if (root.account && root.hasService) root.openAuthFlow("signIn")
                }

                Loader {
                    id: announcements
                    objectName: "announcements"
                    active: root.notices !== null && root.notices.announcements.length > 0
                    visible: active
                    Layout.fillWidth: true
                    Layout.preferredHeight: active ? 150 : 0
                    // The lint of Qt 6.4 cannot see the file's ids from inside a component, where QML can.
                    // qmllint disable unqualified
                    sourceComponent: AnnouncementCarousel {
                        announcements: root.notices.announcements
                        onOpenLink: link => root.openLink(link)
                    }
                    // qmllint enable unqualified
                }

                // The two faults' banners are made only while they show: most starts show neither.
                // qmllint disable unqualified
                Loader {
                    active: root.model !== null && root.model.failedToLoad
                    visible: active
                    Layout.fillWidth: true
                    sourceComponent: Banner {
                        objectName: "statsError"
                        severity: "error"
                        title: qsTr("Some of your stats could not be loaded")

                        StandardButtonStyle {
                            objectName: "retryButton"
                            text: qsTr("Retry")
                            onClicked: root.model.reloadNow()
                        }
                    }
                }

                Loader {
                    active: root.model !== null && root.model.figuresKeptOnlyInMemory
                    visible: active
                    Layout.fillWidth: true
                    sourceComponent: Banner {
                        objectName: "notSaved"
                        severity: "warning"
                        title: qsTr("Your figures count runs that are not saved")
                        message: qsTr("Keystrel could not open its database, so the runs of this session are kept only until you quit.")
                    }
                }
                // qmllint enable unqualified

                BentoHeroLayout {
                    id: heroRow
                    objectName: "heroRow"
                    breakpoint: 860
                    leadingFraction: 0.58
                    spacing: 20
                    mirrored: LayoutMirroring.enabled
                    Layout.fillWidth: true

                    HomeLaunchpadCard {
                        objectName: "launchpad"
                        practice: root.model ? root.model.practice : null
                        trainingSummary: root.model ? root.model.trainingSummary : ""
                        rankedChamber: root.model ? root.model.rankedChamber(
                                           root.model.practice !== null && root.model.practice.canRace,
                                           root.model.isOnlineAvailable, root.needsSignIn,
                                           root.model.offlineReason) : root.noChamber
                        shortcut: UiKit.appShortcutText("startPractice")
                        onStartPractice: root.model.startPractice()
                        onStartRanked: root.model.startRanked()
                    }
                    HomeSpeedCockpitCard {
                        objectName: "cockpit"
                        cockpit: root.model ? root.model.cockpit : root.noCockpit
                        languageName: root.model ? root.model.languageLocalizedName : ""
                        speedStyle: root.speedStyle
                    }
                }

                HomeAlbumSpotlightCard {
                    id: spotlight
                    objectName: "spotlight"
                    Layout.fillWidth: true
                    ongoingAlbum: root.model ? root.model.ongoingAlbum : root.noKeptAlbum
                    defaultAlbum: root.model ? root.model.defaultAlbum : root.noAlbum
                    isOnlineAvailable: root.model !== null && root.model.isOnlineAvailable
                    onContinueAlbum: root.model.continueAlbum()
                    onOpenAlbum: id => root.model.openAlbum(id)
                    onOpenMyAlbums: root.model.openMyAlbums()
                    onOpenAlbumsStore: root.model.openAlbumsStore()
                }

                // Below the fold at the window's usual size: made once the page's first frame is up.
                Loader {
                    id: belowFold
                    objectName: "belowFold"
                    Layout.fillWidth: true
                }

                Connections {
                    target: belowFold.status === Loader.Null ? root.Window.window : null
                    function onFrameSwapped() { belowFold.setSource("HomeBelowFold.qml", { model: root.model }) }
                }
            }
        }
    }
}
