import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Leaderboard

// Everything above the list: the filters, then by the model's state the connection notice, the loading
// placeholder, the error, or the user's ranking, the "All Rankings" heading and the podium (or the empty
// board's message). Pieces stand 20 points apart.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
ColumnLayout {
    id: root

    property LeaderboardModel model
    property bool filtersInline: true

    spacing: 20

    LeaderboardFilterBar {
        objectName: "filters"
        model: root.model
        inline: root.filtersInline
        Layout.fillWidth: true
    }

    Banner {
        objectName: "connectionNotice"
        visible: !root.model.isAvailable
        severity: "info"
        title: root.model.hasService ? qsTr("The leaderboard needs a connection to Keystrel")
                                     : qsTr("This copy of Keystrel works offline")
        message: root.model.hasService ? qsTr("Your account will connect when the server can be reached.")
                                       : qsTr("The leaderboard needs an account on a Keystrel service, which this copy is not set up to reach.")
        Layout.fillWidth: true
    }

    LeaderboardSkeleton {
        objectName: "skeleton"
        visible: root.model.isAvailable && (root.model.state === "idle" || root.model.state === "loading")
        Layout.fillWidth: true
    }

    Banner {
        objectName: "failure"
        visible: root.model.isAvailable && root.model.state === "failed"
        severity: "error"
        title: qsTr("The leaderboard could not be loaded")
        message: root.model.failureMessage
        Layout.fillWidth: true

        StandardButtonStyle {
            objectName: "tryAgain"
            text: qsTr("Try Again")
            onClicked: root.model.load()
        }
    }

    Loader {
        objectName: "board"
        active: root.model.isAvailable && root.model.state === "loaded"
        visible: active
        Layout.fillWidth: true

        sourceComponent: ColumnLayout {
            spacing: 20

            ColumnLayout {
                objectName: "yourRanking"
                spacing: 12
                Layout.fillWidth: true

                SectionHeader {
                    title: qsTr("Your Ranking")
                    Layout.fillWidth: true
                }
                Loader {
                    objectName: "userCard"
                    active: root.model.userRow !== undefined // qmllint disable unqualified
                    visible: active
                    Layout.fillWidth: true

                    sourceComponent: LeaderboardItemCard {
                        row: root.model.userRow // qmllint disable unqualified
                    }
                }
                RoleText {
                    visible: root.model.userRow === undefined // qmllint disable unqualified
                    role: "body"
                    tint: ColorTokens.secondaryLabel
                    text: qsTr("You haven't done any session for the selected time period.")
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }

                // Out of the layout: it only moves its section.
                EntranceModifier {
                    visible: false
                    order: 1
                }
            }

            Item {
                implicitHeight: allRankings.implicitHeight
                Layout.fillWidth: true

                SectionHeader {
                    id: allRankings
                    width: parent.width
                    title: qsTr("All Rankings")
                }
                EntranceModifier {
                    order: 2
                }
            }

            ColumnLayout {
                objectName: "emptyBoard"
                visible: !root.model.hasEntries // qmllint disable unqualified
                spacing: 8
                Layout.fillWidth: true
                Layout.minimumHeight: 200

                Item {
                    Layout.fillHeight: true
                }
                EmojiIcon {
                    emoji: "chequeredFlag"
                    size: "hero"
                    Layout.alignment: Qt.AlignHCenter
                }
                RoleText {
                    role: "body"
                    tint: ColorTokens.secondaryLabel
                    text: qsTr("No one has raced in this period yet.")
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                Item {
                    Layout.fillHeight: true
                }
            }

            LeaderboardPodium {
                objectName: "podium"
                visible: root.model.hasEntries // qmllint disable unqualified
                rows: root.model.podiumRows // qmllint disable unqualified
                Layout.fillWidth: true

                EntranceModifier {
                    visible: false
                    order: 3
                }
            }
        }
    }
}
