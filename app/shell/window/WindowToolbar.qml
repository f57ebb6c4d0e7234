import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Keystrel.UI
import Keystrel.Shell
import Keystrel.Account
import Keystrel.Sync

// The bar above the page: the brand, then the practice language, the sync state, the account and the
// settings button.
Item {
    id: root

    property PracticeBridge practice: null
    property AccountModel account: null
    property bool offersCustomization: false
    property SyncStatus syncStatus: null

    signal openSettings()
    signal openAuthFlow(string step)
    signal changeProfilePicture()
    signal showAchievements()
    signal changeAvatar()
    signal customizeCard()

    implicitHeight: 52

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: ColorTokens.separator
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 12
        spacing: 8

        AppBrand {
            Layout.alignment: Qt.AlignVCenter
        }
        Item {
            Layout.fillWidth: true
        }
        LanguagePicker {
            objectName: "languagePicker"
            visible: root.practice !== null && root.practice.hasModel
            practice: root.practice
        }
        Loader {
            objectName: "syncStatusButton"
            active: root.syncStatus !== null
            // The lint of Qt 6.4 cannot see the file's ids from inside a component, where QML can.
            // qmllint disable unqualified
            sourceComponent: SyncStatusButton {
                status: root.syncStatus
            }
            // qmllint enable unqualified
        }
        AccountButton {
            objectName: "accountButton"
            visible: root.account !== null
            account: root.account
            onOpenFlow: step => root.openAuthFlow(step)
            onChangeProfilePicture: root.changeProfilePicture()
            onShowAchievements: root.showAchievements()
            offersCustomization: root.offersCustomization
            onChangeAvatar: root.changeAvatar()
            onCustomizeCard: root.customizeCard()
        }
        T.AbstractButton {
            id: settingsButton
            objectName: "settingsButton"
            implicitWidth: 30
            implicitHeight: 28
            hoverEnabled: true
            focusPolicy: Qt.TabFocus
            Accessible.role: Accessible.Button
            Accessible.name: ShortcutCatalogue.titleOf("settings")
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Settings (%1)").arg(ShortcutCatalogue.displayText("settings"))
            ToolTip.delay: 600
            onClicked: root.openSettings()

            FocusRing { radius: 6 }

            background: Rectangle {
                radius: 6
                color: settingsButton.hovered ? Qt.rgba(ColorTokens.label.r, ColorTokens.label.g, ColorTokens.label.b, 0.08)
                                              : "transparent"
            }
            contentItem: Item {
                SymbolImage {
                    anchors.centerIn: parent
                    width: 18
                    height: 18
                    name: "gearshape"
                    color: ColorTokens.label
                }
            }
        }
    }
}
