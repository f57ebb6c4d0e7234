import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Account
import Keystrel.Profile

// The sheet in which the user chooses the avatar around their picture: the free and the earned avatars,
// searchable by name and tag. A click on an unlocked tile wears it at once and the sheet stays open; the
// footer leads on to the profile picture or the card style editor.
Item {
    id: sheet
    // A sheet sits in the window's overlay, outside the mirrored content, so it mirrors itself.
    LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    property CustomizationModel model
    property AchievementsModel achievements
    property wearer wearer
    // Offers "Profile Picture…" when set; `changeProfilePicture` is then told.
    property bool canChangeProfilePicture: false
    property string query: ""
    property string tier: "free"

    signal changeProfilePicture()
    signal close()
    // "Customize Card…" was chosen; the usage event belongs to the window's telemetry.
    signal customizeCard()

    readonly property var matches: AvatarCatalogue.search(query)
    readonly property var visibleOptions: matches.filter(option => option.tier === tier)
    readonly property var progressByID: {
        const table = {}
        for (const entry of achievements.progress) {
            if (table[entry.id] === undefined)
                table[entry.id] = entry
        }
        return table
    }

    function countOf(wanted) {
        return matches.filter(option => option.tier === wanted).length
    }

    function lockedReason(option) {
        if (option.tier !== "earned" || achievements.ownedIDs.indexOf(option.id) >= 0)
            return ""
        const entry = progressByID[option.id]
        return entry ? entry.summary + " \u00B7 " + entry.countsText : qsTr("Special award")
    }

    // A search that leaves the chosen tier empty moves to the first tier that has matches.
    onQueryChanged: {
        const found = AvatarCatalogue.search(query)
        const has = wanted => found.some(option => option.tier === wanted)
        if (found.length === 0 || has(tier))
            return
        tier = has("free") ? "free" : "earned"
    }

    width: 640
    implicitWidth: 640
    implicitHeight: column.implicitHeight + 48

    Component.onCompleted: achievements.refresh()

    Shortcut {
        sequence: "Escape"
        enabled: sheet.visible
        onActivated: sheet.close()
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: sheet.visible && !searchField.activeFocus
        onActivated: sheet.close()
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        ColumnLayout {
            spacing: 4
            RoleText {
                role: "title"
                text: qsTr("Choose your avatar")
                Accessible.role: Accessible.Heading
            }
            RoleText {
                role: "caption"
                text: qsTr("It goes around your picture on the leaderboard, where everyone sees it.")
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }

        RowLayout {
            spacing: 12
            Layout.fillWidth: true

            Repeater {
                model: [{ tier: "free", title: qsTr("Free") }, { tier: "earned", title: qsTr("Earned") }]

                PillButtonStyle {
                    required property var modelData
                    objectName: "tier_" + modelData.tier
                    // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
                    // qmllint disable unqualified
                    text: qsTr("%1 %2").arg(modelData.title)
                                      .arg(Number(sheet.countOf(modelData.tier)).toLocaleString(Qt.locale(), "f", 0))
                    isOn: sheet.tier === modelData.tier
                    onClicked: sheet.tier = modelData.tier
                    // qmllint enable unqualified
                }
            }
            Item { Layout.fillWidth: true; Layout.minimumWidth: 12 }
            RoundedTextField {
                id: searchField
                objectName: "searchField"
                placeholderText: qsTr("Search by name or tag")
                accessibleName: qsTr("Search by name or tag")
                text: sheet.query
                onTextChanged: sheet.query = text
                Layout.preferredWidth: 240
            }
        }

        ScrollView {
            id: scroller
            Layout.fillWidth: true
            Layout.preferredHeight: 380
            contentWidth: availableWidth
            clip: true

            GridLayout {
                visible: sheet.visibleOptions.length > 0
                width: scroller.availableWidth
                columns: Math.max(1, Math.floor((width + 8) / (96 + 8)))
                columnSpacing: 8
                rowSpacing: 8

                Repeater {
                    model: sheet.visibleOptions

                    AvatarChoice {
                        required property avatarMatch modelData
                        objectName: "choice_" + modelData.id
                        avatarID: modelData.id
                        name: modelData.name
                        // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
                        // qmllint disable unqualified
                        wearer: sheet.wearer
                        wpm: sheet.model.currentWpm
                        isWorn: (sheet.model.avatarID || AvatarCatalogue.defaultAvatarID) === modelData.id
                        lockedReason: sheet.lockedReason(modelData)
                        onClicked: sheet.model.setAvatar(modelData.id)
                        // qmllint enable unqualified
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                    }
                }
            }

            SearchUnavailableView {
                objectName: "noResults"
                visible: sheet.visibleOptions.length === 0
                width: scroller.availableWidth
                height: Math.max(280, scroller.availableHeight)
                query: sheet.query
            }
        }

        RowLayout {
            spacing: 8
            Layout.fillWidth: true

            StandardButtonStyle {
                objectName: "profilePictureButton"
                visible: sheet.canChangeProfilePicture
                text: qsTr("Profile Picture…")
                onClicked: sheet.changeProfilePicture()
            }
            StandardButtonStyle {
                objectName: "customizeCardButton"
                text: qsTr("Customize Card…")
                onClicked: sheet.customizeCard()
            }
            Item { Layout.fillWidth: true }
            AccentButtonStyle {
                objectName: "doneButton"
                text: qsTr("Done")
                onClicked: sheet.close()
            }
        }
    }
}
