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
            if (list.footerItem && list.footerItem.endRowShown)
                page.model.loadMore()
            else
                page.askIfTriggerInView()
        }
    }

    function askIfTriggerInView() {
        const index = model.otherRows.indexOfRow(model.prefetchTriggerID)
        const item = index >= 0 ? list.itemAtIndex(index) : null
        if (item && item.meetsViewport)
            model.loadMore()
    }

    // As its own task: asking changes what the list shows.
    function rowCameIntoView(rowId) {
        if (rowId !== "" && rowId === model.prefetchTriggerID)
            Qt.callLater(model.loadMore)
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
                width: list.width
                implicitHeight: board.y + board.implicitHeight + (list.count > 0 ? 20 : 0)

                BoardHeader {
                    id: board
                    x: page.columnX
                    y: 20 - list.anchors.topMargin
                    width: page.columnWidth
                    model: page.model
                    filtersInline: page.filtersInline
                }
            }

            delegate: Item {
                id: listRow
                required property var row
                required property string rowId
                readonly property bool meetsViewport: y + height > list.contentY && y < list.contentY + list.height

                width: list.width
                height: itemCard.implicitHeight
                onMeetsViewportChanged: if (meetsViewport) page.rowCameIntoView(rowId)
                Component.onCompleted: if (meetsViewport) page.rowCameIntoView(rowId)

                LeaderboardItemCard {
                    id: itemCard
                    x: page.columnX
                    width: page.columnWidth
                    row: listRow.row
                }
            }

            // Two placeholder rows while a page loads; else, while pages are left, a 1-point row whose
            // coming into view asks for the next one.
            footer: Item {
                id: footer
                readonly property bool endRowExists: page.showsBoard && page.model.hasEntries
                                                     && !page.model.isLoadingMore && page.model.canLoadMore
                readonly property real endRowY: y + (list.count > 0 ? 20 : 0)
                readonly property bool endRowShown: endRowExists && endRowY + 1 > list.contentY
                                                    && endRowY < list.contentY + list.height

                width: list.width
                implicitHeight: (page.showsBoard && page.model.isLoadingMore ? placeholders.implicitHeight + 20
                                 : endRowExists ? 21 : 0) + 28
                onEndRowShownChanged: if (endRowShown) Qt.callLater(page.model.loadMore)

                ColumnLayout {
                    id: placeholders
                    objectName: "loadingMore"
                    visible: page.showsBoard && page.model.isLoadingMore
                    x: page.columnX
                    y: list.count > 0 ? 20 : 0
                    width: page.columnWidth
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
