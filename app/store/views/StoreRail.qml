import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Keystrel.UI
import Keystrel.Store

// One storefront section as a row of cards that scrolls sideways. The title becomes a show-all button when
// asked for; while the cards do not all fit, two chevrons scroll the row by one screenful. The chevrons
// follow the row's reported offsets, and a step follows the card taken to lead.
ColumnLayout {
    id: root

    property string title
    // The elements; `card` is built for each with `index` into them.
    property var items: []
    property real cardWidth: 160
    property bool showsAll: false
    property Component card

    property int leadingIndex: 0
    property bool canScrollBack: false
    property bool canScrollForward: true
    readonly property int visibleCount: StoreRules.railVisibleCount(width, cardWidth)
    readonly property string identities: items.map(element => element.id).join(",")
    readonly property bool mirrored: LayoutMirroring.enabled

    signal showAll()

    function updateScrollFlags() {
        const flags = StoreRules.railFlags(leadingIndex, visibleCount, items.length)
        canScrollBack = flags.canScrollBack
        canScrollForward = flags.canScrollForward
    }

    function applyScrollMetrics() {
        const total = row.contentWidth + row.leftMargin + row.rightMargin
        const fromStart = mirrored ? total * (1 - row.visibleArea.xPosition - row.visibleArea.widthRatio)
                                   : total * row.visibleArea.xPosition
        const scrolled = StoreRules.railScrolled(fromStart, total, row.width, cardWidth, items.length, leadingIndex)
        canScrollBack = scrolled.canScrollBack
        canScrollForward = scrolled.canScrollForward
        leadingIndex = scrolled.leadingIndex
    }

    function scroll(step) {
        if (items.length === 0)
            return
        leadingIndex = StoreRules.railStep(leadingIndex, step, items.length, visibleCount)
        updateScrollFlags()
        const from = row.contentX
        row.positionViewAtIndex(leadingIndex, ListView.Beginning)
        const to = row.contentX
        if (Appearance.motionReduced)
            return
        row.contentX = from
        scrolling.to = to
        scrolling.restart()
    }

    spacing: 12
    onWidthChanged: updateScrollFlags()
    onIdentitiesChanged: {
        leadingIndex = 0
        updateScrollFlags()
    }

    component Chevron: T.AbstractButton {
        id: chevron
        property string symbol
        implicitWidth: 28
        implicitHeight: 28
        opacity: enabled ? 1 : 0.4
        focusPolicy: Qt.TabFocus
        FocusRing { radius: width / 2 }
        Accessible.ignored: true
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        background: Rectangle {
            radius: width / 2
            color: Qt.rgba(ColorTokens.label.r, ColorTokens.label.g, ColorTokens.label.b, 0.1)
        }
        contentItem: Item {
            SymbolImage {
                anchors.centerIn: parent
                name: chevron.symbol
                color: ColorTokens.label
                width: 12
                height: 12
            }
        }
    }

    RowLayout {
        spacing: 8
        Layout.fillWidth: true

        T.AbstractButton {
            id: titleButton
            objectName: "railTitle"
            enabled: root.showsAll
            implicitWidth: implicitContentWidth
            implicitHeight: implicitContentHeight
            Accessible.role: root.showsAll ? Accessible.Button : Accessible.Heading
            Accessible.name: root.title
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            onClicked: root.showAll()

            HoverHandler {
                enabled: root.showsAll
                cursorShape: Qt.PointingHandCursor
            }

            contentItem: Row {
                spacing: 4
                RoleText {
                    role: "subtitle"
                    horizontalAlignment: Text.AlignLeft
                    text: root.title
                    elide: Text.ElideRight
                    width: Math.min(implicitWidth, root.width - 120)
                    anchors.verticalCenter: parent.verticalCenter
                }
                SymbolImage {
                    visible: root.showsAll
                    name: root.mirrored ? "chevron.backward" : "chevron.forward"
                    color: ColorTokens.secondaryLabel
                    width: 12
                    height: 12
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            background: Item {}
        }
        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 8
        }
        Chevron {
            objectName: "railBack"
            visible: root.visibleCount < root.items.length
            symbol: root.mirrored ? "chevron.forward" : "chevron.backward"
            enabled: root.canScrollBack
            onClicked: root.scroll(-root.visibleCount)
        }
        Chevron {
            objectName: "railForward"
            visible: root.visibleCount < root.items.length
            symbol: root.mirrored ? "chevron.backward" : "chevron.forward"
            enabled: root.canScrollForward
            onClicked: root.scroll(root.visibleCount)
        }
    }

    ListView {
        id: row
        objectName: "railRow"
        orientation: ListView.Horizontal
        spacing: 16
        leftMargin: 4
        rightMargin: 4
        topMargin: 4
        bottomMargin: 4
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: root.items.length
        delegate: root.card
        implicitHeight: (contentItem.childrenRect.height > 0 ? contentItem.childrenRect.height : 200) + 8
        Layout.fillWidth: true

        onContentXChanged: root.applyScrollMetrics()
        onContentWidthChanged: root.applyScrollMetrics()
        onWidthChanged: root.applyScrollMetrics()

        NumberAnimation {
            id: scrolling
            target: row
            property: "contentX"
            duration: 500
            easing.type: Easing.OutCubic
        }
    }
}
