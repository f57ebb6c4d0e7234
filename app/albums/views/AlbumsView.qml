import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Albums

// The albums screen: the three tabs, the folder and album pages over them, the cover flight above it all,
// and the screen's loads (the storefront by language and availability, a waiting page, the language).
CoverFlightOverlay {
    id: root

    property AlbumsModel model
    // The file of the store tab's page, which the window gives: the store's module builds on this one. It is
    // made with this screen's model.
    property url storeContent
    // The page on top: the tabs, a folder or an album.
    readonly property Item currentPage: stack.currentItem
    readonly property string title: stack.depth > 1 ? pageTitle(stack.currentItem) : qsTr("Albums")

    // A folder's or an album's page names itself; the tabs are the albums.
    function pageTitle(page: Item): string {
        const folder = page as AlbumFolderView
        if (folder)
            return folder.title
        const album = page as AlbumDetailsView
        return album ? album.title : qsTr("Albums")
    }

    flight: model.flight

    // The pages shown, by the keys of the model's path.
    property var shownKeys: []

    function syncPages() {
        // A page that comes or goes takes the control that had the keyboard with it: the new page gets it,
        // with the ring where the keyboard had brought it.
        const focused = Window.activeFocusItem
        const hadKeyboard = focused !== null && UiKit.isWithin(focused, root)
        const showedRing = hadKeyboard && focused.visualFocus === true
        const path = model.path
        let common = 0
        while (common < shownKeys.length && common < path.length && shownKeys[common] === path[common].key)
            ++common
        const transition = Appearance.motionReduced ? QQC.StackView.Immediate : QQC.StackView.Transition
        if (common < shownKeys.length)
            stack.pop(stack.get(common), common + 1 === path.length ? transition : QQC.StackView.Immediate)
        for (let index = common; index < path.length; ++index) {
            const route = path[index]
            if (route.kind === "album")
                stack.push(albumPage, { model: model.detailsModel(route.albumID), albums: model },
                           index + 1 === path.length ? transition : QQC.StackView.Immediate)
            else
                stack.push(folderPage, { model: model.makeFolderModel(route.folder), albums: model },
                           index + 1 === path.length ? transition : QQC.StackView.Immediate)
        }
        shownKeys = path.map(route => route.key)
        if (hadKeyboard)
            Qt.callLater(() => root.focusPage(showedRing ? Qt.TabFocusReason : Qt.OtherFocusReason))
    }

    // The back button of a folder or album page; the tabs give it to the control they last had.
    function focusPage(reason) {
        if (stack.depth > 1)
            backButton.forceActiveFocus(reason)
        else if (stack.currentItem)
            stack.currentItem.forceActiveFocus(reason)
    }

    Connections {
        target: root.model
        function onPathChanged() { root.syncPages() }
    }
    Component.onCompleted: syncPages()

    ViewTask {
        key: root.model.storeTaskKey
        onRun: root.model.loadStore()
        onStop: root.model.stopStoreLoad()
    }

    ViewTask {
        key: root.model.hasPendingRoute
        onRun: if (root.model.hasPendingRoute) pendingDelay.restart()
        onStop: pendingDelay.stop()
    }

    Timer {
        id: pendingDelay
        interval: 20
        onTriggered: root.model.applyPendingRoute()
    }

    ViewTask {
        key: root.model.languageCode
        onRun: root.model.updateShownLanguage(root.model.languageCode)
    }

    Shortcut {
        // The platform's Back keys, Alt+Left among them on Linux: named a second time, it would be
        // ambiguous, and an ambiguous shortcut does nothing.
        // Qt's own type descriptions leave out the standard keys, so qmllint cannot know them.
        sequences: [StandardKey.Back] // qmllint disable unqualified
        enabled: stack.depth > 1
        onActivated: root.model.goBack()
    }

    RowLayout {
        id: pageBar
        objectName: "pageBar"
        visible: stack.depth > 1
        x: 20
        y: 8
        width: parent.width - 40
        height: visible ? 36 : 0
        spacing: 8

        IconButton {
            id: backButton
            objectName: "backButton"
            title: qsTr("Back")
            systemImage: "chevron.backward"
            transform: Scale { xScale: root.LayoutMirroring.enabled ? -1 : 1; origin.x: 12 }
            onClicked: root.model.goBack()
        }
        RoleText {
            // At the leading edge of the interface's direction, whatever the direction of the text itself.
            horizontalAlignment: Text.AlignLeft
            role: "bodyStrong"
            text: root.title
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
    }

    QQC.StackView {
        id: stack
        objectName: "albumsStack"
        anchors.fill: parent
        anchors.topMargin: pageBar.visible ? 44 : 0
        initialItem: tabsPage

        pushEnter: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 180; easing.type: Easing.OutCubic }
        }
        // Only the page that comes in fades; the one it covers goes at once, so that no frame draws both.
        pushExit: Transition {}
        popEnter: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 180; easing.type: Easing.OutCubic }
        }
        popExit: Transition {}
    }

    Component {
        id: albumPage
        AlbumDetailsView {}
    }

    Component {
        id: folderPage
        AlbumFolderView {}
    }

    Component {
        id: tabsPage

        QQC.ScrollView {
            id: tabs
            objectName: "tabsPage"
            readonly property string title: qsTr("Albums")
            contentWidth: availableWidth

            PageEntranceModifier {
                width: tabs.availableWidth
                implicitHeight: column.implicitHeight + 56

                ColumnLayout {
                    id: column
                    // Qt 6.4's lint takes the file's names for unknown inside a delegate or a component, here and below.
                    readonly property real limit: root.model.tab === "store" ? 1360 : 1100 // qmllint disable unqualified
                    x: Math.max(28, (parent.width - limit) / 2)
                    y: 28
                    width: Math.min(parent.width - 56, limit)
                    spacing: 20

                    RowLayout {
                        spacing: 12
                        Layout.fillWidth: true

                        ColumnLayout {
                            spacing: 2
                            RoleText {
                                role: "title"
                                text: qsTr("Albums")
                                Accessible.role: Accessible.Heading
                            }
                            RoleText {
                                objectName: "languageSubtitle"
                                role: "caption"
                                text: root.model.languageName // qmllint disable unqualified
                            }
                        }
                        Item { Layout.fillWidth: true }
                    }

                    SegmentedControl {
                        objectName: "tabPicker"
                        accessibleLabel: qsTr("Albums")
                        options: [
                            { title: qsTr("Albums Store"), value: "store" },
                            { title: qsTr("All Albums"), value: "all" },
                            { title: qsTr("My Albums"), value: "mine" }
                        ]
                        value: root.model.tab // qmllint disable unqualified
                        onActivated: chosen => root.model.tab = chosen
                        EntranceModifier { order: 0; visible: false }
                    }

                    Loader {
                        objectName: "tabContent"
                        Layout.fillWidth: true
                        sourceComponent: root.model.tab === "all" ? allTab : root.model.tab === "mine" ? mineTab : storeTab // qmllint disable unqualified
                    }
                }
            }
        }
    }

    Component {
        id: storeTab
        Loader {
            Component.onCompleted: setSource(root.storeContent, { model: root.model }) // qmllint disable unqualified
        }
    }
    Component {
        id: allTab
        AllAlbumsContent { browse: root.model.browse; albums: root.model } // qmllint disable unqualified
    }
    Component {
        id: mineTab
        MyAlbumsContent { model: root.model } // qmllint disable unqualified
    }
}
