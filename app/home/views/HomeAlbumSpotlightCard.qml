import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Home
import Keystrel.Albums

// The album card: the album the user is working through (or has finished) with its progress, else the
// service's starter album, else an invitation to the album store.
CardSurface {
    id: root

    // The home model's ongoing album and the service's starter album; either may be invalid.
    property homeKeptAlbum ongoingAlbum
    property homeAlbum defaultAlbum
    property bool isOnlineAvailable: false

    signal continueAlbum()
    signal openAlbum(string albumID)
    signal openMyAlbums()
    signal openAlbumsStore()

    readonly property string shownState: ongoingAlbum.isValid ? "inProgress" : defaultAlbum.isValid ? "starter" : "empty"

    kind: "card"

    component CoverShadow: Item {
        property url url
        implicitWidth: 78
        implicitHeight: 78

        Rectangle {
            x: 0
            y: 3
            width: 78
            height: 78
            radius: 13
            color: Qt.rgba(0, 0, 0, 0.18)
            opacity: 0.6
        }
        AlbumCover {
            url: parent.url
            size: 78
            radius: 13
        }
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 16

        SectionHeader {
            title: root.shownState === "starter" ? qsTr("New to Typing? Learn Step by Step")
                                            : qsTr("Continue your last album run")
            Layout.fillWidth: true

            SectionLinkButton {
                objectName: "headerLink"
                title: root.shownState === "inProgress" ? qsTr("See My Albums") : qsTr("See Albums Store")
                onClicked: root.shownState === "inProgress" ? root.openMyAlbums() : root.openAlbumsStore()
            }
        }

        RowLayout {
            objectName: "inProgress"
            visible: root.shownState === "inProgress"
            spacing: 16
            Layout.fillWidth: true

            AbstractButton {
                objectName: "coverButton"
                implicitWidth: 78
                implicitHeight: 81
                Accessible.name: qsTr("Open %1").arg(root.ongoingAlbum.title)
                ToolTip.visible: hovered
                ToolTip.text: Accessible.name
                ToolTip.delay: 600
                onClicked: root.openAlbum(root.ongoingAlbum.id)
                contentItem: CoverShadow {
                    url: root.ongoingAlbum.coverURL
                }
                background: Item {}
                HoverScaleModifier { maxGrowth: 3 }
            }

            ColumnLayout {
                spacing: 8
                Layout.fillWidth: true

                RowLayout {
                    Layout.fillWidth: true

                    RoleText {
                        role: "subtitle"
                        text: root.ongoingAlbum.title
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        Layout.fillWidth: true
                    }
                    Tag {
                        objectName: "doneTag"
                        visible: root.ongoingAlbum.isCompleted
                        text: qsTr("Done")
                        tint: ColorTokens.success
                    }
                    RoleText {
                        objectName: "percent"
                        visible: !root.ongoingAlbum.isCompleted
                        role: "caption"
                        monospacedDigits: true
                        text: root.ongoingAlbum.percentText
                        Accessible.name: qsTr("Album progress")
                        Accessible.description: text
                    }
                }
                CapsuleProgressBar {
                    value: root.ongoingAlbum.fraction
                    fill: root.ongoingAlbum.isCompleted ? ColorTokens.success : ColorTokens.accent
                    implicitHeight: 6
                    Layout.fillWidth: true
                }
                RowLayout {
                    Layout.fillWidth: true

                    RoleText {
                        role: "caption"
                        text: root.ongoingAlbum.passedText
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                    AccentButtonStyle {
                        objectName: "continueButton"
                        text: root.ongoingAlbum.isCompleted ? qsTr("Discover New Albums")
                                                                                 : qsTr("Continue")
                        onClicked: root.continueAlbum()
                        HoverScaleModifier { maxGrowth: 2 }
                    }
                }
            }
        }

        // The starter album and the invitation: a block and its button in one row while both fit, else the
        // button below the block.
        FirstThatFits {
            objectName: "starterOrEmpty"
            visible: root.shownState !== "inProgress"
            Layout.fillWidth: true

            // The row is measured while it is hidden, and made only while the block shows; the column, the
            // fallback that is never measured, only while it is the one shown.
            RowLayout {
                spacing: 16
                Loader {
                    active: root.shownState !== "inProgress"
                    sourceComponent: root.shownState === "starter" ? starterBlock : invitationBlock
                }
                Item {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 16
                }
                Loader {
                    active: root.shownState !== "inProgress"
                    sourceComponent: root.shownState === "starter" ? startButton : discoverButton
                }
            }
            ColumnLayout {
                id: stacked
                spacing: 12
                Loader {
                    active: stacked.visible
                    Layout.fillWidth: true
                    sourceComponent: root.shownState === "starter" ? starterBlock : invitationBlock
                }
                Loader {
                    active: stacked.visible
                    sourceComponent: root.shownState === "starter" ? startButton : discoverButton
                }
            }
        }
    }

    // The lint of Qt 6.4 cannot see the file's ids from inside a component, where QML can.
    // qmllint disable unqualified
    Component {
        id: starterBlock
        RowLayout {
            spacing: 16
            CoverShadow {
                url: root.defaultAlbum.coverURL
            }
            ColumnLayout {
                spacing: 4
                Layout.fillWidth: true
                RoleText {
                    role: "subtitle"
                    text: root.defaultAlbum.title
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Layout.fillWidth: true
                    Layout.maximumWidth: 420
                }
                RoleText {
                    role: "caption"
                    text: qsTr("Start a structured album to build speed and accuracy lesson by lesson.")
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    Layout.maximumWidth: 420
                }
            }
        }
    }

    Component {
        id: invitationBlock
        RowLayout {
            spacing: 16
            Rectangle {
                implicitWidth: 52
                implicitHeight: 52
                radius: 13
                color: Qt.rgba(ColorTokens.accent.r, ColorTokens.accent.g, ColorTokens.accent.b, 0.14)
                Accessible.ignored: true
                EmojiIcon {
                    anchors.centerIn: parent
                    emoji: "books"
                    size: "tile"
                }
            }
            ColumnLayout {
                spacing: 2
                RoleText {
                    role: "bodyStrong"
                    text: qsTr("No ongoing albums")
                }
                RoleText {
                    role: "caption"
                    text: qsTr("Pick an album from the store and learn step by step.")
                }
            }
        }
    }

    Component {
        id: startButton
        AccentButtonStyle {
            objectName: "startAlbumButton"
            text: qsTr("Start from the beginning")
            systemImage: "play.fill"
            enabled: root.isOnlineAvailable
            onClicked: root.openAlbum(root.defaultAlbum.id)
            HoverScaleModifier { maxGrowth: 2 }
        }
    }

    Component {
        id: discoverButton
        AccentButtonStyle {
            objectName: "discoverButton"
            text: qsTr("Discover Albums")
            systemImage: "books.vertical"
            onClicked: root.openAlbumsStore()
            HoverScaleModifier { maxGrowth: 2 }
        }
    }
    // qmllint enable unqualified
}
