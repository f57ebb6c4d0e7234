import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Templates as T
import QtQuick.Window
import Keystrel.UI
import Keystrel.Results
import Keystrel.Practice

// "Share Speed": a picture of the speed card, in the appearance in effect and at the display's scale,
// offered to the clipboard ("Copy Picture") or to a PNG file ("Save Picture…"). The picture is made 0.4 s
// after the button shows, and again after each change of the result, the appearance or the scale; the
// previous picture serves meanwhile, and the button waits for the first one.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
Item {
    id: root

    property speedSummary summary
    // The picture once made (a QImage), else null.
    property var picture: null
    readonly property real scale: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1
    // What the picture shows; a change makes it again.
    readonly property string identity: JSON.stringify(summary) + "|" + Appearance.isDark + "|" + scale
    readonly property string title: qsTr("My typing speed: %1 WPM").arg(summary.wpm)

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    onIdentityChanged: debounce.restart()
    Component.onCompleted: debounce.restart()

    Timer {
        id: debounce
        interval: 400
        onTriggered: stage.active = true
    }

    // The picture's view, made only while it is drawn, outside the visible part of the window.
    Loader {
        id: stage
        objectName: "pictureStage"
        active: false
        x: -100000
        sourceComponent: Rectangle {
            width: 760
            height: card.implicitHeight + 40
            color: ColorTokens.windowBackground

            SessionSpeedCard {
                id: card
                x: 20
                y: 20
                width: 720
                summary: root.summary // qmllint disable unqualified
                isPicture: true
                drill: (word, length) => {}
            }
        }
        // The card lays itself out in the window's next frame; the picture is taken at the size it has then.
        onLoaded: laidOut.enabled = true
    }

    Connections {
        id: laidOut
        target: root.Window.window
        enabled: false

        function onFrameSwapped() {
            laidOut.enabled = false
            const item = stage.item as Item
            const made = item !== null && item.grabToImage(result => {
                root.picture = result.image
                stage.active = false
            }, Qt.size(item.width * root.scale, item.height * root.scale))
            if (!made) {
                root.picture = null
                stage.active = false
            }
        }
    }

    AccentButtonStyle {
        id: button
        objectName: "shareButton"
        text: qsTr("Share Speed")
        enabled: root.picture !== null
        contentItem: Row {
            spacing: 8
            SymbolImage { name: "square.and.arrow.up"; color: "white"; width: 16; height: 16; anchors.verticalCenter: parent.verticalCenter }
            Text { text: button.text; font: button.font; color: "white"; textFormat: Text.PlainText; anchors.verticalCenter: parent.verticalCenter }
        }
        onClicked: {
            saver.recordShared(root.summary.wpm)
            menu.popup(button, 0, button.height + 4)
        }
        HoverScaleModifier {}
    }

    Menu {
        id: menu
        objectName: "shareMenu"
        title: root.title

        MenuItem {
            objectName: "copyPicture"
            text: qsTr("Copy Picture")
            onTriggered: saver.copy(root.picture)
        }
        MenuItem {
            objectName: "savePicture"
            text: qsTr("Save Picture…")
            onTriggered: saver.save(root.picture, qsTr("My typing speed %1 WPM").arg(root.summary.wpm))
        }
    }

    SpeedPictureSaver {
        id: saver
        objectName: "pictureSaver"
        onFileDialogRequested: (fileName, folder) => {
            fileDialog.currentFolder = folder
            fileDialog.selectedFile = folder.toString() + "/" + encodeURIComponent(fileName)
            fileDialog.asking = true
            fileDialog.open()
        }
        onFailed: message => {
            failure.message = message
            failure.open()
        }
    }

    FileDialog {
        id: fileDialog
        property bool asking: false
        title: qsTr("Save Picture")
        fileMode: FileDialog.SaveFile
        nameFilters: [qsTr("PNG pictures (*.png)")]
        defaultSuffix: "png"
        onAccepted: {
            asking = false
            saver.chooseFile(selectedFile)
        }
        onRejected: {
            asking = false
            saver.cancelChoice()
        }
        Component.onDestruction: if (asking) saver.cancelChoice()
    }

    T.Popup {
        id: failure
        objectName: "saveFailure"
        property string message
        x: root.width - width
        y: root.height + 6
        width: 360
        padding: 0
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
        contentItem: Banner {
            severity: "error"
            title: qsTr("The picture was not saved")
            message: failure.message
            closable: true
            onClose: failure.close()
        }
    }
}
