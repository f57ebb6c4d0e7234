import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Keystrel.UI
import Keystrel.Notices
import Keystrel.Shell
import Keystrel.Account
import Keystrel.Leaderboard
import Keystrel.Profile
import Keystrel.Sync
import Keystrel.Home
import Keystrel.Settings
import Keystrel.Albums
import Keystrel.Practice
import Keystrel.Texts
import Keystrel.Progress

// The main window: the sidebar of screens, the page of the selected screen under the toolbar, the toasts
// over it, and the sheets over everything. It ties models together (page views, the service's
// availability, the user's own runner) but owns none.
ApplicationWindow {
    id: window
    objectName: "practice"

    // Handed over at start-up.
    property AppNavigation navigation
    property AppSettings settings
    property AppToasts toasts
    property NoticesModel notices
    property HomeModel home
    property AlbumsModel albums: null
    property AppUpdater updater
    property UsageTelemetry telemetry
    // Each a socialLink.
    property var socialLinks: []
    // The about links, the privacy policy, terms and donation pages and the donation service's name; an empty
    // address has no link.
    property aboutLinks aboutLinks
    // The interface language setting and what the reminder row may know of notifications.
    property InterfaceLanguageSetting interfaceLanguage
    property NotificationAccess notifications: null
    // The features' models.
    property PracticeModel practice: null
    property CustomTextsModel customTexts: null
    property AccountModel account: null
    property CustomizationModel customization: null
    property AchievementsModel achievements: null
    property SyncStatus syncStatus: null
    // The ProgressModel; its page takes the progress screen once it is handed over.
    property ProgressModel progress: null
    property LeaderboardModel leaderboard: null

    // The user as the rest of the window draws them.
    readonly property wearer wearer: account.wearer
    readonly property bool isOnServer: account !== null && account.account !== null && account.account.isOnServer
    // The network is there and the last sync reached the service: what ranked races need besides the account.
    readonly property bool serviceAnswers: syncStatus === null || (syncStatus.isOnline && !syncStatus.isUnreachable)
    readonly property string accountEmail: account && account.account ? account.account.email : ""
    readonly property string accountCountry: account && account.account ? account.account.country : ""

    property bool opensProfilePictureAfterAvatar: false
    property bool showsProfilePicture: false
    // The Help menu's about sheet.
    property bool showsAbout: false
    // Where the profile picture sheet was opened from, for its usage event.
    property string profilePictureSource: "AccountMenu"
    // The sign-in flow whose sheet is shown, or null; the sheet shows once the flow is in place.
    property AuthFlowModel authFlow: null
    property bool showsAuthFlow: false

    function openAuthFlow(step) {
        authFlow = account.authFlow(step)
        showsAuthFlow = true
    }
    function closeAuthFlow() {
        showsAuthFlow = false
        authFlow = null
    }

    function pageName(screen) {
        return navigation.entry(screen).pageName
    }

    // The page of each screen: its file and what it is given, with the files of the views it shows of a
    // feature that builds on its own (the store tab's page, the album's cover, the text's races).
    function pageFor(screen) {
        switch (screen) {
        case "home":
            return { source: "qrc:/qt/qml/Keystrel/Home/HomeView.qml",
                     properties: { model: home, notices: notices, account: account, customization: customization,
                                    isBetaBuild: settings.isPreRelease } }
        case "practice":
            return { source: "qrc:/qt/qml/Keystrel/Practice/PracticeView.qml",
                     properties: { model: practice, albumCover: "qrc:/qt/qml/Keystrel/Albums/AlbumCover.qml",
                                   racesList: "qrc:/qt/qml/Keystrel/Progress/RacesList.qml" } }
        case "customTexts":
            return { source: "qrc:/qt/qml/Keystrel/Texts/CustomTextsView.qml", properties: { model: customTexts } }
        case "progress":
            return { source: "qrc:/qt/qml/Keystrel/Progress/ProgressPage.qml", properties: { model: progress } }
        case "leaderboard":
            return { source: "qrc:/qt/qml/Keystrel/Leaderboard/LeaderboardView.qml",
                     properties: { model: leaderboard, canCustomizeCard: customization !== null } }
        case "albums":
            return { source: "qrc:/qt/qml/Keystrel/Albums/AlbumsView.qml",
                     properties: { model: albums,
                                   storeContent: "qrc:/qt/qml/Keystrel/Store/AlbumsStoreContent.qml" } }
        default:
            return { source: "qrc:/qt/qml/Keystrel/Profile/AchievementsView.qml",
                     properties: { model: achievements, customization: customization,
                                   wearer: Qt.binding(() => window.wearer) } }
        }
    }

    function showPage() {
        const shown = pageFor(navigation.screen)
        page.setSource(shown.source, shown.properties)
    }

    // "Customize Card…" wherever it is offered.
    function customizeCard() {
        telemetry.track("UserDashboard_CustomizeCardClicked")
        customization.setSheet("cardStyle")
    }

    function openLink(link) {
        Qt.openUrlExternally(link)
    }

    function showKeyboardShortcuts() {
        if (!shortcutsWindow.item)
            shortcutsWindow.active = true
        const shown = shortcutsWindow.item as KeyboardShortcutsWindow
        shown.show()
        shown.raise()
        shown.requestActivate()
    }

    function finishTour(getStarted) {
        telemetry.track(getStarted ? "Welcome_GetStartedClicked" : "Welcome_SkipClicked")
        navigation.showsWelcomeTour = false
        if (getStarted)
            navigation.setScreen("practice")
    }

    function publishAvailability() {
        practiceBridge.setCanRace(isOnServer && serviceAnswers && practiceBridge.hasRankedDealer)
        if (leaderboard)
            leaderboard.isAvailable = isOnServer
        if (albums)
            albums.isAvailable = isOnServer
        home.isOnlineAvailable = isOnServer
    }

    // The practice page names its text and the text's author.
    readonly property PracticeView practiceView: page.item as PracticeView
    title: practiceView && practiceView.windowTitle
           ? practiceView.windowTitle + (practiceView.windowSubtitle ? " — " + practiceView.windowSubtitle : "")
           : qsTr("Keystrel")
    width: 1300
    height: 840
    minimumWidth: 900
    minimumHeight: 620
    visible: true
    color: ColorTokens.windowBackground

    palette.window: ColorTokens.windowBackground
    palette.windowText: ColorTokens.label
    palette.base: ColorTokens.cardFill
    palette.alternateBase: ColorTokens.cardFillSecondary
    palette.text: ColorTokens.label
    palette.button: ColorTokens.cardFill
    palette.buttonText: ColorTokens.label
    palette.highlight: ColorTokens.accent
    palette.highlightedText: ColorTokens.labelOn(ColorTokens.accent)
    palette.light: ColorTokens.cardFill
    palette.midlight: ColorTokens.cardFillSecondary
    palette.mid: ColorTokens.separator
    palette.dark: ColorTokens.secondaryLabel
    palette.placeholderText: ColorTokens.tertiaryLabel
    // The card fill is see-through in dark mode; a tooltip over the page must not be.
    palette.toolTipBase: Qt.tint(ColorTokens.windowBackground, ColorTokens.cardFill)
    palette.toolTipText: ColorTokens.label

    // Closing quits, unless that loses a finished run that could be neither stored nor kept, and still cannot
    // be kept: then the window asks first. Quit closes the window before it quits, so it asks too.
    property bool asksBeforeQuitting: false
    property bool quitsWithoutTheRun: false
    onClosing: close => {
        if (practice && practice.losesRunAtQuit && !quitsWithoutTheRun && practice.keepForNextStart()) {
            close.accepted = false
            asksBeforeQuitting = true
        } else {
            Qt.quit()
        }
    }

    // The first page view waits until the window is on screen and takes the keyboard: recorded at
    // completion, it said the page was shown while the window could not yet be seen or typed into.
    property bool hasRecordedPageView: false
    function recordPageView() {
        hasRecordedPageView = true
        telemetry.pageViewed(pageName(navigation.screen))
    }
    onActiveChanged: if (active && !hasRecordedPageView) recordPageView()

    Component.onCompleted: {
        requestActivate()
        if (navigation.showsWelcomeTour)
            telemetry.track("WelcomeTourOpened")
        publishAvailability()
        if (customTexts)
            customTexts.load()
    }

    onIsOnServerChanged: publishAvailability()
    onServiceAnswersChanged: publishAvailability()
    // Per-account state is reset when the account's e-mail changes, never when the window first shows.
    onAccountEmailChanged: {
        if (achievements)
            achievements.reload()
        if (customization)
            customization.reload()
        if (leaderboard)
            leaderboard.forgetStoredCountry()
        if (albums)
            albums.forgetAccount()
    }
    // The board of the user's country follows a change of it made in the account.
    onAccountCountryChanged: if (leaderboard) leaderboard.forgetStoredCountry()

    FocusReveal { window: window }

    Connections {
        target: window.navigation
        function onScreenChanged() {
            window.showPage()
            window.recordPageView()
        }
        function onShowsSettingsChanged() {
            if (window.navigation.showsSettings)
                window.telemetry.pageViewed("SettingsPage")
        }
        function onShowsWelcomeTourChanged() {
            if (window.navigation.showsWelcomeTour)
                window.telemetry.track("WelcomeTourOpened")
        }
    }

    // The window's own animations follow the animations setting, together with the desktop's.
    Binding {
        target: Appearance
        property: "reducesAppMotion"
        value: !window.settings.animationsEnabled
    }

    // Why home's service parts are out of reach, when they are: no network, a server that does not answer,
    // or no service at all.
    Binding {
        when: window.home !== null
        target: window.home
        property: "offlineReason"
        value: window.account !== null && !window.account.isServiceConfigured ? "noService"
               : window.syncStatus !== null && window.syncStatus.isOnline && window.syncStatus.isUnreachable ? "server"
               : "network"
    }

    // The sync status follows whether the current account exists on the service.
    Binding {
        when: window.syncStatus !== null
        target: window.syncStatus
        property: "isOnServer"
        value: window.isOnServer
    }

    FileDialogLook {
        overlay: window.Overlay.overlay
        mirrored: Application.layoutDirection === Qt.RightToLeft
    }

    PracticeBridge {
        id: practiceBridge
        model: window.practice
        onHasRankedDealerChanged: window.publishAvailability()
    }

    menuBar: AppMenuBar {
        LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true
        navigation: window.navigation
        practice: practiceBridge
        customTexts: window.customTexts
        updater: window.updater
        onShowKeyboardShortcuts: window.showKeyboardShortcuts()
        onShowAbout: window.showsAbout = true
        onCheckForUpdates: {
            updateDialog.active = true
            (updateDialog.item as UpdateDialog).open()
            window.updater.checkForUpdates()
        }
    }

    Item {
        id: content
        anchors.fill: parent
        LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        RowLayout {
            anchors.fill: parent
            spacing: 0

            Sidebar {
                Layout.fillHeight: true
                Layout.minimumWidth: 160
                Layout.preferredWidth: 190
                Layout.maximumWidth: 240
                navigation: window.navigation
                customTextsCount: window.customTexts ? window.customTexts.items.length : 0
                socialLinks: window.socialLinks
                onOpenLink: link => window.openLink(link)
            }

            Item {
                id: detail
                Layout.fillWidth: true
                Layout.fillHeight: true

                WindowBackdrop {
                    anchors.fill: parent
                }

                WindowToolbar {
                    id: toolbar
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    practice: practiceBridge
                    account: window.account
                    syncStatus: window.syncStatus
                    onOpenSettings: window.navigation.showsSettings = true
                    onOpenAuthFlow: step => window.openAuthFlow(step)
                    onChangeProfilePicture: {
                        window.profilePictureSource = "AccountMenu"
                        window.showsProfilePicture = true
                    }
                    onShowAchievements: window.navigation.setScreen("achievements")
                    offersCustomization: window.customization !== null
                    onChangeAvatar: window.customization.setSheet("avatars")
                    onCustomizeCard: window.customizeCard()
                }

                // Only the shown page exists, read from its file when it is first shown; switching screens
                // replaces it.
                Loader {
                    id: page
                    objectName: "page"
                    anchors.top: toolbar.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    Component.onCompleted: window.showPage()
                    // The pages that ask the window for something: home (links, sign-in) and the leaderboard
                    // (the card editor).
                    onLoaded: {
                        const home = item as HomeView
                        if (home) {
                            home.openLink.connect(link => window.openLink(link))
                            home.openAuthFlow.connect(step => window.openAuthFlow(step))
                        }
                        const board = item as LeaderboardView
                        if (board)
                            board.customizeCard.connect(() => window.customizeCard())
                    }
                }

                ToastStack {
                    objectName: "toastStack"
                    anchors.top: toolbar.bottom
                    // Below what the page keeps clear of them (the practice page's live figures, its text and
                    // typing box), as far as the cards still fit on the page.
                    anchors.topMargin: window.practiceView
                                       ? Math.max(0, Math.min(window.practiceView.toastClearance,
                                                              page.height - implicitHeight))
                                       : 0
                    anchors.right: parent.right
                    toasts: window.toasts
                    wearer: window.wearer
                    achievementToast: Component {
                        AchievementToast {}
                    }
                }
            }
        }
    }

    // The sheets: at most one on screen; a flow that needs a second one raises a flag, closes the first
    // and opens the second when the first is gone.
    SheetFrame {
        id: settingsSheet
        objectName: "settingsSheet"
        framed: false
        shown: window.navigation.showsSettings
        onDismissed: {
            window.navigation.showsSettings = false
            if (window.navigation.opensTourAfterSettings) {
                window.navigation.opensTourAfterSettings = false
                window.navigation.showsWelcomeTour = true
            }
        }

        // Made anew for each presentation, so every row starts without passing state.
        sheetSource: "qrc:/qt/qml/Keystrel/Settings/SettingsView.qml"
        sheetProperties: ({ settings: window.settings, account: window.account,
                            interfaceLanguage: window.interfaceLanguage, notifications: window.notifications,
                            aboutLinks: window.aboutLinks })
        onSheetItemChanged: {
            const view = sheetItem as SettingsView
            if (!view)
                return
            view.done.connect(() => window.navigation.showsSettings = false)
            view.openTour.connect(() => {
                window.navigation.opensTourAfterSettings = true
                window.navigation.showsSettings = false
            })
            view.openLink.connect(link => window.openLink(link))
        }
    }

    SheetFrame {
        objectName: "aboutSheet"
        framed: false
        shown: window.showsAbout
        onDismissed: window.showsAbout = false

        sheetSource: "qrc:/qt/qml/Keystrel/Settings/AboutSheet.qml"
        sheetProperties: ({ settings: window.settings, aboutLinks: window.aboutLinks })
        onSheetItemChanged: {
            const about = sheetItem as AboutSheet
            if (!about)
                return
            about.done.connect(() => window.showsAbout = false)
            about.openLink.connect(link => window.openLink(link))
        }
    }

    SheetFrame {
        id: tourSheet
        objectName: "tourSheet"
        framed: false
        shown: window.navigation.showsWelcomeTour && !window.navigation.showsSettings
        onDismissed: {
            window.navigation.showsWelcomeTour = false
            window.navigation.rememberTourSeen()
        }

        // Each presentation starts again at the first slide.
        sheetSource: "qrc:/qt/qml/Keystrel/Shell/WelcomeTour.qml"
        sheetProperties: ({ practice: practiceBridge,
                            syncs: window.account === null || window.account.isServiceConfigured })
        onSheetItemChanged: if (sheetItem) (sheetItem as WelcomeTour).finished.connect(getStarted => window.finishTour(getStarted))
    }

    SheetFrame {
        objectName: "customizationSheet"
        framed: false
        shown: window.customization !== null && window.customization.sheet !== ""
        onDismissed: {
            window.customization.setSheet("")
            if (window.opensProfilePictureAfterAvatar) {
                window.opensProfilePictureAfterAvatar = false
                window.profilePictureSource = "AvatarPicker"
                window.showsProfilePicture = true
            }
        }

        // The picker hands over to the editor in the same sheet; a closing sheet keeps what it showed. Each
        // is read from its file when it is first shown.
        // The lint of Qt 6.4 cannot see the file's ids from inside a component, where QML can.
        // qmllint disable unqualified
        sheet: Component {
            Loader {
                id: shownSheet
                property string kind: ""
                Component.onCompleted: kind = window.customization.sheet || "avatars"
                onKindChanged: {
                    if (kind === "cardStyle") {
                        setSource("qrc:/qt/qml/Keystrel/Profile/CardStyleEditor.qml", {
                            model: window.customization,
                            wearer: Qt.binding(() => window.wearer)
                        })
                    } else if (kind !== "") {
                        setSource("qrc:/qt/qml/Keystrel/Profile/AvatarPickerSheet.qml", {
                            model: window.customization,
                            achievements: Qt.binding(() => window.achievements),
                            wearer: Qt.binding(() => window.wearer),
                            canChangeProfilePicture: Qt.binding(() => window.account !== null
                                                                      && window.account.state !== "sessionEnded"),
                            tier: Qt.binding(() => AvatarCatalogue.tierOf(window.customization.avatarID))
                        })
                    }
                }
                onLoaded: {
                    if (kind === "cardStyle") {
                        (item as CardStyleEditor).close.connect(() => window.customization.setSheet(""))
                        return
                    }
                    const picker = item as AvatarPickerSheet
                    picker.close.connect(() => window.customization.setSheet(""))
                    picker.changeProfilePicture.connect(() => {
                        window.opensProfilePictureAfterAvatar = true
                        window.customization.setSheet("")
                    })
                    picker.customizeCard.connect(() => window.customizeCard())
                }

                Connections {
                    target: window.customization
                    function onSheetChanged() {
                        if (window.customization.sheet !== "")
                            shownSheet.kind = window.customization.sheet
                    }
                }
            }
        }
        // qmllint enable unqualified
    }

    SheetFrame {
        objectName: "unsavedRunSheet"
        framed: false
        shown: window.asksBeforeQuitting
        onDismissed: window.asksBeforeQuitting = false
        sheet: Component {
            UnsavedRunQuitDialog {
                // qmllint disable unqualified
                onStay: window.asksBeforeQuitting = false
                onQuitWithoutSaving: {
                    window.quitsWithoutTheRun = true
                    Qt.quit()
                }
                // qmllint enable unqualified
            }
        }
    }

    SheetFrame {
        objectName: "profilePictureSheet"
        framed: false
        shown: window.showsProfilePicture
        onDismissed: window.showsProfilePicture = false

        sheetSource: "qrc:/qt/qml/Keystrel/Profile/ProfilePictureSheet.qml"
        sheetProperties: ({ account: Qt.binding(() => window.account), source: window.profilePictureSource })
        onSheetItemChanged: if (sheetItem) (sheetItem as ProfilePictureSheet).close.connect(() => window.showsProfilePicture = false)
    }

    SheetFrame {
        objectName: "authSheet"
        framed: false
        shown: window.showsAuthFlow
        onDismissed: window.closeAuthFlow()

        // Made with the flow of its opening, which it keeps while it closes after the window let go of it.
        sheetSource: "qrc:/qt/qml/Keystrel/Shell/SignInSheet.qml"
        sheetProperties: ({ flow: window.authFlow, privacyPolicyURL: window.aboutLinks.privacyPolicy || "",
                            termsURL: window.aboutLinks.terms || "" })
        onSheetItemChanged: {
            const signIn = sheetItem as SignInSheet
            if (!signIn)
                return
            signIn.close.connect(() => window.closeAuthFlow())
            signIn.openLink.connect(link => window.openLink(link))
        }
    }

    // Read only when first asked for.
    Loader {
        id: shortcutsWindow
        active: false
        source: "KeyboardShortcutsWindow.qml"
    }

    Loader {
        id: updateDialog
        active: false
        source: "UpdateDialog.qml"
        onLoaded: {
            const dialog = item as UpdateDialog
            dialog.currentVersion = window.updater.currentVersion
            dialog.state = Qt.binding(() => window.updater.state)
            dialog.latestVersion = Qt.binding(() => window.updater.latestVersion)
            dialog.failure = Qt.binding(() => window.updater.failure)
            dialog.openDownloadPage.connect(() => window.updater.openDownloadPage())
        }
    }
}
