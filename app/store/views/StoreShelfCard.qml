import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Keystrel.UI
import Keystrel.Store

// One shelf of a shelves block: the section's title, an optional "View All" and its entries one page at a
// time, three rows on a narrow card and six in two columns from 704 points on, with page dots between
// pages. Pages never wrap; a new page slides in from the side it comes from.
Item {
    id: root

    property string title
    property var items: []
    property bool showsAll: false
    property int page: 0
    property bool forward: true
    // The card's outer width; 0 until it is laid out, which draws the narrow card.
    readonly property real measuredWidth: width
    readonly property int columnCount: StoreRules.shelfColumnCount(measuredWidth)
    readonly property int pageCount: StoreRules.shelfPageCount(items.length, measuredWidth)

    signal open(string id)
    signal showAll()

    function selectPage(wanted) {
        const chosen = StoreRules.selectShelfPage(page, forward, wanted, pageCount)
        if (!chosen.isChange)
            return
        forward = chosen.forward
        page = chosen.page
        if (!Appearance.motionReduced)
            slide.restart()
    }

    onPageCountChanged: page = StoreRules.clampedShelfPage(page, pageCount)

    implicitWidth: 360
    implicitHeight: column.implicitHeight + 24

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: ColorTokens.cardFill
        border.width: 1
        border.color: ColorTokens.cardStroke
    }

    ColumnLayout {
        id: column
        x: 16
        y: 14
        width: root.width - 32
        spacing: 12

        RowLayout {
            spacing: 8
            Layout.fillWidth: true

            RoleText {
                role: "subtitle"
                horizontalAlignment: Text.AlignLeft
                text: root.title
                elide: Text.ElideRight
                maximumLineCount: 1
                Accessible.role: Accessible.Heading
                Layout.fillWidth: true
            }
            T.AbstractButton {
                id: viewAll
                objectName: "viewAll"
                visible: root.showsAll
                implicitWidth: implicitContentWidth
                implicitHeight: implicitContentHeight
                Accessible.name: qsTr("View All")
                onClicked: root.showAll()

                HoverScaleModifier {}
                HoverHandler { cursorShape: Qt.PointingHandCursor }

                contentItem: Row {
                    spacing: 4
                    Text {
                        text: qsTr("View All")
                        font: TextStyles.systemFont(12, Font.Medium)
                        color: ColorTokens.accent
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    SymbolImage {
                        name: viewAll.mirrored ? "chevron.backward" : "chevron.forward"
                        color: ColorTokens.accent
                        width: 10
                        height: 10
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                background: Item {}
            }
        }

        Item {
            objectName: "pageArea"
            clip: true
            implicitHeight: 3 * 112 + 2 * 8
            Layout.fillWidth: true

            Row {
                id: pageView
                objectName: "page"
                property real offset: 0
                x: root.LayoutMirroring.enabled ? -offset : offset
                width: parent.width
                spacing: 24

                // Both columns always exist, so that a card growing past the wide width keeps its rows. The
                // lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
                // qmllint disable unqualified
                Repeater {
                    model: 2

                    Column {
                        id: shelfColumn
                        required property int index
                        visible: index < root.columnCount
                        width: (pageView.width - (root.columnCount - 1) * 24) / root.columnCount
                        spacing: 8

                        Repeater {
                            model: 3

                            Item {
                                id: slot
                                required property int index
                                readonly property int entry: StoreRules.shelfEntryAt(root.page, shelfColumn.index, index,
                                                                                     root.items.length, root.measuredWidth)
                                // The card of a slot without an entry: Qt 6.4 makes no card of a JS object.
                                property storeCard blank
                                width: shelfColumn.width
                                height: 112

                                StoreShelfRow {
                                    visible: slot.entry >= 0
                                    anchors.fill: parent
                                    item: slot.entry >= 0 ? root.items[slot.entry] : slot.blank
                                    onActivated: root.open(item.id)
                                }
                            }
                        }
                    }
                }
                // qmllint enable unqualified
            }

            ParallelAnimation {
                id: slide
                NumberAnimation { target: pageView; property: "offset"; from: root.forward ? 24 : -24; to: 0; duration: 250; easing.type: Easing.OutQuad }
                NumberAnimation { target: pageView; property: "opacity"; from: 0; to: 1; duration: 250; easing.type: Easing.OutQuad }
            }
        }

        PageDots {
            objectName: "pageDots"
            visible: root.pageCount >= 2
            count: root.pageCount
            selection: root.page
            Layout.alignment: Qt.AlignHCenter
            onPageChosen: chosen => root.selectPage(chosen)
        }
    }
}
