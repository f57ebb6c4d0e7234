import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Leaderboard

// The leaderboard screen: the title bar with its actions, the filters, and below them the connection notice,
// the loading placeholder, the error with "Try Again", or the board: the user's ranking, the podium and the
// list, which asks for the next page when the row twelve places before its end comes into view. Everything
// comes from the model and every load goes through it: the page loads when it is shown and whenever the
// model's task key changes, and cancels what runs when it goes away.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
Item {
    id: page

    property LeaderboardModel model
    // "Customize Card" shows only once the card style editor can open.
    property bool canCustomizeCard: false

    signal customizeCard()

    readonly property real columnWidth: Math.min(width, 1016) - 56
    readonly property real columnX: Math.max(0, (width - Math.min(width, 1016)) / 2) + 28
    property bool filtersInline: true
    readonly property bool showsBoard: model.isAvailable && model.state === "loaded"

    onColumnWidthChanged: if ((columnWidth >= 640) !== filtersInline) filtersInline = columnWidth >= 640

    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Leaderboard")

    Component.onCompleted: model.load()
    Component.onDestruction: model.cancel()

    Connections {
        target: page.model
        function onTaskKeyChanged() { page.model.load() }
        function onRetryDue() {
            // The footer is made from the component below, which has endRowShown; qmllint 6.4 knows it only
            // as an item.
            if (list.footerItem && list.footerItem.endRowShown) // qmllint disable type
                page.model.loadMore()
            else
                page.askIfTriggerInView()
        }
    }

    function askIfTriggerInView() {
        const index = model.otherRows.indexOfRow(model.prefetchTriggerID)
        const item = index >= 0 ? list.itemAtIndex(index) : null
        // The rows are made from the delegate below, which has meetsViewport; qmllint 6.4 knows them only as
        // items.
        if (item && item.meetsViewport) // qmllint disable type
            model.loadMore()
    }

    // As its own task: asking changes what the list shows.
    function rowCameIntoView(rowId) {
        // Qt.callLater is a function; qmllint 6.4 cannot tell from its declaration.
        if (rowId !== "" && rowId === model.prefetchTriggerID)
            Qt.callLater(model.loadMore) // qmllint disable type
    }

    PageEntranceModifier {
        anchors.fill: parent

        RowLayout {
            id: titleBar
            // The title stands where the other screens' titles stand, 28 points from the top.
            x: page.columnX
            y: 28
            width: page.columnWidth
            spacing: 8

            ColumnLayout {
                spacing: 0
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter

                RoleText {
                    objectName: "title"
                    role: "title"
                    text: qsTr("Leaderboard")
                    elide: Text.ElideRight
                    Accessible.role: Accessible.Heading
                    Layout.fillWidth: true
                }
                RoleText {
                    objectName: "language"
                    role: "caption"
                    text: page.model.languageName
                    visible: text !== ""
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
            ToolbarItem {
                objectName: "customizeCard"
                visible: page.canCustomizeCard
                symbol: "paintbrush"
                text: qsTr("Customize Card")
                tooltip: qsTr("Customize your leaderboard card")
                onClicked: page.customizeCard()
                Layout.fillWidth: false
            }
            ToolbarItem {
                objectName: "webLink"
                visible: page.model.webDomain !== ""
                symbol: "safari"
                text: qsTr("View on %1").arg(page.model.webDomain)
                tooltip: qsTr("View the leaderboard on %1").arg(page.model.webDomain)
                onClicked: page.model.openWebLeaderboard()
                Layout.fillWidth: false
            }
            ToolbarItem {
                objectName: "refresh"
                symbol: "arrow.clockwise"
                text: qsTr("Refresh")
                tooltip: qsTr("Refresh the leaderboard")
                enabled: page.model.isAvailable && page.model.state !== "loading"
                onClicked: page.model.load()
                Layout.fillWidth: false
            }
        }

        ListView {
            id: list
            objectName: "board"
            // Scrolled rows go out of sight a little below the title bar, not against it.
            anchors.top: titleBar.bottom
            anchors.topMargin: 12
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true
            spacing: 20
            boundsBehavior: Flickable.StopAtBounds
            model: page.showsBoard ? page.model.otherRows : null
            // Shown whenever there is more to scroll to; an empty track would only mislead.
            ScrollBar.vertical: ScrollBar {
                objectName: "boardScrollBar"
                policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            header: Item {
                width: list.width // qmllint disable unqualified
                implicitHeight: board.y + board.implicitHeight + (list.count > 0 ? 20 : 0) // qmllint disable unqualified

                BoardHeader {
                    id: board
                    x: page.columnX // qmllint disable unqualified
                    y: 20 - list.anchors.topMargin // qmllint disable unqualified
                    width: page.columnWidth // qmllint disable unqualified
                    model: page.model // qmllint disable unqualified
                    filtersInline: page.filtersInline // qmllint disable unqualified
                }
            }

            delegate: Item {
                id: listRow
                required property racerRow row
                required property string rowId
                readonly property bool meetsViewport: y + height > list.contentY && y < list.contentY + list.height // qmllint disable unqualified

                width: list.width // qmllint disable unqualified
                height: itemCard.implicitHeight
                onMeetsViewportChanged: if (meetsViewport) page.rowCameIntoView(rowId) // qmllint disable unqualified
                Component.onCompleted: if (meetsViewport) page.rowCameIntoView(rowId) // qmllint disable unqualified

                LeaderboardItemCard {
                    id: itemCard
                    x: page.columnX // qmllint disable unqualified
                    width: page.columnWidth // qmllint disable unqualified
                    row: listRow.row
                }
            }

            // Two placeholder rows while a page loads; else, while pages are left, a 1-point row whose
            // coming into view asks for the next one.
            footer: Item {
                id: footer
                readonly property bool endRowExists: page.showsBoard && page.model.hasEntries // qmllint disable unqualified
                                                     && !page.model.isLoadingMore && page.model.canLoadMore
                readonly property real endRowY: y + (list.count > 0 ? 20 : 0) // qmllint disable unqualified
                readonly property bool endRowShown: endRowExists && endRowY + 1 > list.contentY // qmllint disable unqualified
                                                    && endRowY < list.contentY + list.height

                width: list.width // qmllint disable unqualified
                implicitHeight: (page.showsBoard && page.model.isLoadingMore ? placeholders.implicitHeight + 20 // qmllint disable unqualified
                                 : endRowExists ? 21 : 0) + 28
                onEndRowShownChanged: if (endRowShown) Qt.callLater(page.model.loadMore) // qmllint disable unqualified

                ColumnLayout {
                    id: placeholders
                    objectName: "loadingMore"
                    visible: page.showsBoard && page.model.isLoadingMore // qmllint disable unqualified
                    x: page.columnX // qmllint disable unqualified
                    y: list.count > 0 ? 20 : 0 // qmllint disable unqualified
                    width: page.columnWidth // qmllint disable unqualified
                    spacing: 20

                    LeaderboardRowSkeleton {
                        Layout.fillWidth: true
                    }
                    LeaderboardRowSkeleton {
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
}
