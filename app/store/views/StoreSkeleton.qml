import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Store
import Keystrel.Albums

// The store page while its first storefront loads: still shapes of a spotlight, a rail and three shelf
// cards, switching at the spotlight's widths. One element for a screen reader.
ColumnLayout {
    id: root

    readonly property real measuredWidth: width > 0 ? width : 900

    spacing: 20
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Loading albums")

    component Shape: Rectangle {
        color: ColorTokens.skeleton
        Accessible.ignored: true
    }

    Item {
        objectName: "skeletonSpotlight"
        readonly property bool showsTiles: root.measuredWidth >= 760
        readonly property real tilesWidth: showsTiles ? (root.measuredWidth - 16) * 2 / 5 : 0
        Layout.fillWidth: true
        Layout.preferredHeight: root.measuredWidth < 560 ? 300 : 380
        Layout.minimumHeight: Layout.preferredHeight

        Shape {
            radius: 20
            width: parent.width - (parent.showsTiles ? parent.tilesWidth + 16 : 0)
            height: parent.height
        }
        Grid {
            objectName: "skeletonTiles"
            visible: parent.showsTiles
            anchors.right: parent.right
            width: parent.tilesWidth
            height: parent.height
            columns: 2
            spacing: 16

            Repeater {
                model: 4
                Shape {
                    radius: 13
                    width: (parent.width - 16) / 2
                    height: (parent.height - 16) / 2
                }
            }
        }
    }

    ColumnLayout {
        spacing: 12
        Layout.fillWidth: true

        Shape { radius: 5; Layout.preferredWidth: 180; Layout.preferredHeight: 22; Layout.minimumHeight: 22 }
        Item {
            clip: true
            Layout.fillWidth: true
            Layout.preferredHeight: 202
            Layout.minimumHeight: 202

            Row {
                spacing: 16
                Repeater {
                    model: 10
                    Column {
                        spacing: 8
                        Shape { radius: 13; width: 160; height: 160 }
                        Shape { radius: 5; width: 120; height: 14 }
                        Shape { radius: 5; width: 80; height: 12 }
                    }
                }
            }
        }
    }

    StoreShelvesLayout {
        objectName: "skeletonShelves"
        minWidth: 360
        maxColumns: 3
        spacing: 20
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight
        Layout.minimumHeight: implicitHeight

        Repeater {
            visible: false
            model: 3

            Rectangle {
                radius: 20
                color: ColorTokens.cardFill
                border.width: 1
                border.color: ColorTokens.cardStroke
                implicitHeight: shelfColumn.implicitHeight + 32

                ColumnLayout {
                    id: shelfColumn
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 12

                    Shape { radius: 5; implicitWidth: 140; implicitHeight: 22 }
                    Repeater {
                        model: 3
                        RowLayout {
                            spacing: 14
                            Layout.fillWidth: true
                            Layout.leftMargin: 10
                            Layout.rightMargin: 10
                            Layout.topMargin: 8
                            Layout.bottomMargin: 8

                            Shape { radius: 10; implicitWidth: 96; implicitHeight: 96; Layout.alignment: Qt.AlignTop }
                            ColumnLayout {
                                spacing: 8
                                Layout.fillWidth: true
                                Layout.alignment: Qt.AlignTop
                                Shape { radius: 5; implicitHeight: 14; Layout.fillWidth: true; Layout.maximumWidth: 160 }
                                Shape { radius: 5; implicitWidth: 70; implicitHeight: 11 }
                            }
                        }
                    }
                }
            }
        }
    }
}
