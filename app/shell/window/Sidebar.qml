import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Keystrel.UI
import Keystrel.Shell

// The list of screens, one always selected, with the community links at its foot.
Rectangle {
    id: root

    property AppNavigation navigation: null
    // The number of the user's own texts, drawn as the My Texts badge when not 0.
    property int customTextsCount: 0
    // Each a socialLink.
    property var socialLinks: []

    signal openLink(url link)

    color: Appearance.isDark ? Qt.rgba(1, 1, 1, 0.03) : Qt.rgba(0, 0, 0, 0.025)
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Screens")

    // A count in a capsule at least as wide as it is tall.
    component Badge: Rectangle {
        id: badge

        property int count

        implicitHeight: 18
        implicitWidth: Math.max(18, label.implicitWidth + 10)
        radius: 9
        color: Qt.rgba(ColorTokens.label.r, ColorTokens.label.g, ColorTokens.label.b, 0.1)

        Text {
            id: label
            anchors.centerIn: parent
            text: Number(badge.count).toLocaleString(Qt.locale(), "f", 0)
            font: TextStyles.captionStrong()
            color: ColorTokens.secondaryLabel
        }
    }

    Rectangle {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: 1
        color: ColorTokens.separator
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 12
        spacing: 0

        ListView {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            leftMargin: 10
            rightMargin: 10
            spacing: 2
            interactive: false
            model: root.navigation ? root.navigation.screens : []

            // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
            // qmllint disable unqualified
            delegate: T.AbstractButton {
                id: row

                required property screenEntry modelData
                readonly property bool isSelected: root.navigation.screen === modelData.name
                readonly property int badge: modelData.name === "customTexts" ? root.customTextsCount : 0

                width: ListView.view.width - 20
                height: 32
                hoverEnabled: true
                focusPolicy: Qt.TabFocus
                Accessible.role: Accessible.ListItem
                Accessible.name: modelData.title
                Accessible.selected: isSelected
                onClicked: root.navigation.setScreen(modelData.name)

                FocusRing { radius: 7 }

                background: Rectangle {
                    radius: 7
                    color: row.isSelected ? Qt.rgba(ColorTokens.accent.r, ColorTokens.accent.g, ColorTokens.accent.b, 0.16)
                         : row.hovered ? Qt.rgba(ColorTokens.label.r, ColorTokens.label.g, ColorTokens.label.b, 0.06)
                         : "transparent"
                }
                contentItem: RowLayout {
                    spacing: 8

                    SymbolImage {
                        Layout.leftMargin: 8
                        Layout.preferredWidth: 17
                        Layout.preferredHeight: 17
                        name: row.modelData.symbol
                        color: row.isSelected ? ColorTokens.accent : ColorTokens.secondaryLabel
                        Accessible.ignored: true
                    }
                    RoleText {
                        Layout.fillWidth: true
                        role: row.isSelected ? "bodyStrong" : "body"
                        text: row.modelData.title
                        elide: Text.ElideRight
                        Accessible.ignored: true
                    }
                    // Made only where there is a count: one row of seven has one.
                    Loader {
                        active: row.badge > 0
                        visible: active
                        Layout.rightMargin: 8
                        sourceComponent: Badge {
                            objectName: "badge"
                            count: row.badge
                        }
                    }
                }
            }
            // qmllint enable unqualified
        }

        SidebarSocialLinks {
            Layout.fillWidth: true
            Layout.margins: 12
            links: root.socialLinks
            onOpenLink: link => root.openLink(link)
        }
    }
}
