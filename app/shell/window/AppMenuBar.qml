import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Shell
import Keystrel.Texts

// The window's menus: practice commands, the screens, the settings, help and the update check. Their
// shortcuts work wherever the focus is in the window, the typing field included.
MenuBar {
    id: root

    property AppNavigation navigation: null
    property PracticeBridge practice: null
    property CustomTextsModel customTexts: null
    property AppUpdater updater: null

    // Nothing acts beneath a modal sheet; Quit still does.
    readonly property bool isFree: !ModalSheets.isOpen

    signal showKeyboardShortcuts()
    signal showAbout()
    signal checkForUpdates()

    function showPractice() {
        navigation.setScreen("practice")
    }

    // Qt's menu bar keeps the keyboard once a menu closes with Escape, so that typing reached nothing: the
    // item that had it before the menu opened gets it back, unless a command gave it to something else.
    readonly property FocusReturn focusBefore: FocusReturn {}

    function rememberFocus() {
        const focused = Window.activeFocusItem
        if (focused && !UiKit.isWithin(focused, root))
            focusBefore.keep(focused)
    }

    function giveFocusBack() {
        for (let at = 0; at < count; ++at) {
            if (menuAt(at).visible)
                return
        }
        const focused = Window.activeFocusItem
        if (!focused || UiKit.isWithin(focused, root))
            focusBefore.giveBack(Qt.MenuBarFocusReason)
        else
            focusBefore.forget()
    }

    // F10 opens the first menu, as on the desktop; where the titles have no mnemonic (Arabic) it is the
    // keyboard's only way into the menus.
    Shortcut {
        sequence: "F10"
        enabled: root.isFree && root.count > 0
        onActivated: (root.itemAt(0) as MenuBarItem).triggered()
    }

    // Qt leaves the title of a menu closed with Escape highlighted for good: a title shows as chosen while
    // its menu is open, while it is hovered or while the bar has the keyboard.
    // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
    // qmllint disable unqualified
    delegate: MenuBarItem {
        id: title
        background: Rectangle {
            implicitWidth: 40
            implicitHeight: 40
            color: title.down || (title.highlighted && ((title.menu && title.menu.visible) || title.hovered
                                                        || root.activeFocus))
                   ? title.palette.mid : "transparent"
        }
    }
    // qmllint enable unqualified

    // A menu whose items show their shortcut at the trailing edge and fade when disabled.
    // The lint of Qt 6.4 cannot see the file's ids from inside an inline component, where QML can.
    // qmllint disable unqualified
    component ShellMenu: KitMenu {
        id: shellMenu

        // Qt's menu is as wide as its background, whatever its items need: it takes its widest item's
        // width, so that a long translation stays clear of its shortcut. Measured again whenever an item's
        // width changes, so that it narrows with its texts too.
        property real widestItem: 0

        function measureItems() {
            let widest = 0
            for (let at = 0; at < count; ++at) {
                const entry = itemAt(at)
                if (entry)
                    widest = Math.max(widest, entry.implicitWidth)
            }
            widestItem = widest
        }

        // (Qt's own type description of the Qt object lists callLater as a property, not a method.)
        onCountChanged: Qt.callLater(measureItems) // qmllint disable type

        width: Math.max(implicitWidth, widestItem + leftPadding + rightPadding)
        // Qt hangs a menu from its title's left edge on either side; a mirrored one hangs from the right.
        onAboutToShow: {
            measureItems()
            if (root.mirrored && parent)
                x = parent.width - width
            root.rememberFocus()
        }
        // Qt's bar takes a menu closed from the keyboard (Escape) under the pointer for one still open, and
        // the next click on its title only closes it again. Its title, still highlighted, is triggered once
        // more, which closes the closed menu in the bar's books; the next click opens it. That hands the
        // keyboard to the title, so the keyboard goes back only after it.
        onClosed: Qt.callLater(() => { // qmllint disable type
            if (lastInput.fromKeyboard && !shellMenu.visible) {
                for (let at = 0; at < root.count; ++at) {
                    const title = root.itemAt(at)
                    if (title && title.menu === shellMenu && title.highlighted)
                        title.triggered()
                }
            }
            root.giveFocusBack()
        })

        delegate: Component {
            MenuItem {
                id: item

                implicitWidth: Math.max(240, implicitContentWidth + leftPadding + rightPadding)
                onImplicitWidthChanged: Qt.callLater(shellMenu.measureItems)
                contentItem: RowLayout {
                    spacing: 24
                    opacity: item.enabled ? 1 : 0.45

                    RoleText {
                        Layout.fillWidth: true
                        role: "body"
                        text: item.text
                    }
                    RoleText {
                        role: "caption"
                        text: item.action && item.action.shortcut ? UiKit.shortcutText(String(item.action.shortcut)) : ""
                    }
                }
            }
        }
    }
    // qmllint enable unqualified

    ShellMenu {
        title: qsTr("&File")

        Action {
            text: ShortcutCatalogue.titleOf("newText")
            shortcut: ShortcutCatalogue.sequence("newText")
            enabled: root.isFree && !root.practice.hasAlbumStep
            onTriggered: { root.showPractice(); root.practice.newSession() }
        }
        Action {
            text: ShortcutCatalogue.titleOf("repeatText")
            shortcut: ShortcutCatalogue.sequence("repeatText")
            enabled: root.isFree
            onTriggered: { root.showPractice(); root.practice.repeatSession() }
        }
        Action {
            objectName: "switchMode"
            text: root.practice.isRanked ? qsTr("Switch to Practice") : qsTr("Switch to Ranked")
            shortcut: ShortcutCatalogue.sequence("switchMode")
            enabled: root.isFree && !root.practice.hasAlbumStep && (root.practice.isRanked || root.practice.canRace)
            onTriggered: { root.showPractice(); root.practice.switchMode() }
        }
        Action {
            text: ShortcutCatalogue.titleOf("previousAlbumStep")
            shortcut: ShortcutCatalogue.sequence("previousAlbumStep")
            enabled: root.isFree && root.practice.canGoToPreviousStep
            onTriggered: { root.showPractice(); root.practice.goToPreviousStep() }
        }
        Action {
            text: ShortcutCatalogue.titleOf("nextAlbumStep")
            shortcut: ShortcutCatalogue.sequence("nextAlbumStep")
            enabled: root.isFree && root.practice.canGoToNextStep
            onTriggered: { root.showPractice(); root.practice.goToNextStep() }
        }
        Action {
            text: ShortcutCatalogue.titleOf("startPractice")
            shortcut: ShortcutCatalogue.sequence("startPractice")
            enabled: root.isFree
            onTriggered: root.showPractice()
        }
        MenuSeparator {}
        Action {
            text: qsTr("New Custom Text…")
            shortcut: ShortcutCatalogue.sequence("newCustomText")
            enabled: root.isFree
            onTriggered: {
                // The model shows the page itself and keeps a draft that is open already.
                if (root.customTexts)
                    root.customTexts.newDraft()
                else
                    root.navigation.setScreen("customTexts")
            }
        }
        MenuSeparator {}
        Action {
            text: qsTr("Settings…")
            shortcut: ShortcutCatalogue.sequence("settings")
            enabled: root.isFree
            onTriggered: root.navigation.showsSettings = true
        }
        MenuSeparator {}
        Action {
            text: qsTr("Quit")
            shortcut: "Ctrl+Q"
            onTriggered: Qt.quit()
        }
    }

    // Declared one by one: the shortcut of an action that a Repeater made would not reach the window.
    // The lint of Qt 6.4 cannot see the file's ids from inside an inline component, where QML can.
    // qmllint disable unqualified
    component ScreenAction: Action {
        required property string screen
        text: root.navigation ? root.navigation.entry(screen).title : ""
        shortcut: root.navigation ? root.navigation.entry(screen).shortcut : ""
        enabled: root.isFree
        onTriggered: root.navigation.setScreen(screen)
    }
    // qmllint enable unqualified

    ShellMenu {
        title: qsTr("&View")

        ScreenAction { screen: "home" }
        ScreenAction { screen: "practice" }
        ScreenAction { screen: "customTexts" }
        ScreenAction { screen: "progress" }
        ScreenAction { screen: "leaderboard" }
        ScreenAction { screen: "albums" }
        ScreenAction { screen: "achievements" }
    }

    // Only with an updater, that is with a release feed and not under a test harness.
    Action {
        id: checkForUpdates
        text: qsTr("Check for Updates…")
        enabled: root.isFree
        onTriggered: root.checkForUpdates()
    }

    ShellMenu {
        id: helpMenu
        objectName: "helpMenu"
        title: qsTr("&Help")

        // After the keyboard shortcuts, above About Keystrel, which ends the menu.
        Component.onCompleted: if (root.updater) insertAction(1, checkForUpdates)

        Action {
            text: ShortcutCatalogue.titleOf("keyboardShortcuts")
            shortcut: ShortcutCatalogue.sequence("keyboardShortcuts")
            enabled: root.isFree
            onTriggered: root.showKeyboardShortcuts()
        }
        MenuSeparator {}
        Action {
            objectName: "aboutKeystrel"
            text: qsTr("About Keystrel")
            enabled: root.isFree
            onTriggered: root.showAbout()
        }
    }
}
