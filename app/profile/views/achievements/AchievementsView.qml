import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Account
import Keystrel.Profile

// The achievements screen: the filter bar, the gate card while fewer than ten sessions are done, the error
// banner with "Retry", and every achievement as a tile. The model refreshes each time the page is shown.
Item {
    id: page

    property AchievementsModel model
    // When given, earned tiles put their avatar on through it.
    property CustomizationModel customization: null
    property wearer wearer

    // A count in the interface language's digits.
    function count(value) {
        return Number(value).toLocaleString(Qt.locale(), "f", 0)
    }

    readonly property string subtitle: qsTr("%1 of %2 earned").arg(count(model.earnedCount)).arg(count(model.progress.length))

    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Achievements")

    Component.onCompleted: model.refresh()

    PageEntranceModifier {
        anchors.fill: parent

        ScrollView {
            id: scroller
            readonly property PageScrollKeys pageKeys: PageScrollKeys { flickable: scroller.contentItem as Flickable }
            Keys.onPressed: event => pageKeys.handle(event)
            anchors.fill: parent
            contentWidth: availableWidth
            ScrollBar.vertical.policy: ScrollBar.AsNeeded

            ColumnLayout {
                id: column
                x: Math.max(28, (scroller.availableWidth - 1200) / 2)
                width: Math.min(scroller.availableWidth - 56, 1200)
                spacing: 20

                Item { implicitHeight: 8 }

                ColumnLayout {
                    spacing: 2
                    Layout.fillWidth: true

                    RoleText {
                        role: "title"
                        text: qsTr("Achievements")
                        Accessible.role: Accessible.Heading
                    }
                    RoleText {
                        objectName: "subtitle"
                        role: "caption"
                        text: page.subtitle
                    }
                }

                // The filter bar.
                RowLayout {
                    spacing: 8
                    Layout.fillWidth: true
                    EntranceModifier { order: 0 }

                    Repeater {
                        model: [{ value: "all", title: qsTr("All") }, { value: "earned", title: qsTr("Earned") },
                                { value: "inProgress", title: qsTr("In Progress") }]

                        PillButtonStyle {
                            required property var modelData
                            objectName: "filter_" + modelData.value
                            text: modelData.title
                            // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
                            // qmllint disable unqualified
                            isOn: page.model.filter === modelData.value
                            onClicked: page.model.filter = modelData.value
                            // qmllint enable unqualified
                        }
                    }
                    Item { Layout.fillWidth: true; Layout.minimumWidth: 12 }
                    RoleText {
                        role: "caption"
                        text: page.subtitle
                    }
                }

                // The gate card.
                CardSurface {
                    objectName: "gateCard"
                    visible: page.model.completedSessions < page.model.gateSize
                    Layout.fillWidth: true
                    EntranceModifier { order: 1 }

                    contentItem: RowLayout {
                        spacing: 16

                        EmojiIcon {
                            emoji: "locked"
                            size: "tile"
                            Layout.alignment: Qt.AlignTop
                        }
                        ColumnLayout {
                            spacing: 8
                            Layout.fillWidth: true

                            RoleText {
                                role: "bodyStrong"
                                text: qsTr("Achievements are locked for now")
                            }
                            RoleText {
                                role: "caption"
                                text: qsTr("Finish %1 sessions to start unlocking achievements. Ranked and practice both count, and every session you do now counts too.").arg(page.count(page.model.gateSize))
                                wrapMode: Text.Wrap
                                Layout.fillWidth: true
                            }
                            RowLayout {
                                spacing: 12
                                CapsuleProgressBar {
                                    objectName: "gateBar"
                                    value: Math.min(page.model.completedSessions, page.model.gateSize) / page.model.gateSize
                                    Layout.fillWidth: true
                                    Layout.maximumWidth: 280
                                }
                                RoleText {
                                    objectName: "gateCount"
                                    role: "caption"
                                    monospacedDigits: true
                                    text: qsTr("%1 of %2 sessions").arg(page.count(page.model.completedSessions)).arg(page.count(page.model.gateSize))
                                }
                            }
                        }
                    }
                }

                Banner {
                    objectName: "failureBanner"
                    visible: page.model.failedToLoad
                    severity: "error"
                    title: qsTr("Your achievements could not be loaded")
                    Layout.fillWidth: true

                    StandardButtonStyle {
                        text: qsTr("Retry")
                        onClicked: page.model.reload()
                    }
                }

                GridLayout {
                    id: grid
                    objectName: "grid"
                    visible: page.model.visible.length > 0
                    columns: Math.max(1, Math.floor((column.width + 16) / (210 + 16)))
                    columnSpacing: 16
                    rowSpacing: 16
                    Layout.fillWidth: true

                    Repeater {
                        model: page.model.visible

                        AchievementTile {
                            required property achievementProgress modelData
                            progress: modelData
                            // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
                            // qmllint disable unqualified
                            wearer: page.wearer
                            canApply: page.customization !== null
                            isWorn: page.customization !== null
                                    && (page.customization.avatarID || AvatarCatalogue.defaultAvatarID) === modelData.id
                            onApply: page.customization.setAvatar(modelData.id)
                            // qmllint enable unqualified
                            Layout.fillWidth: true
                            Layout.preferredWidth: 210
                            Layout.alignment: Qt.AlignTop
                        }
                    }
                }

                ContentUnavailableView {
                    objectName: "emptyState"
                    visible: page.model.visible.length === 0
                    symbol: "medal"
                    title: page.model.filter === "earned" ? qsTr("Nothing earned yet") : qsTr("Nothing here yet")
                    description: qsTr("Race and practice to start earning avatars. Everything you unlock shows up here.")
                    Layout.fillWidth: true
                    Layout.minimumHeight: 240
                }

                Item { implicitHeight: 8 }
            }
        }
    }
}
