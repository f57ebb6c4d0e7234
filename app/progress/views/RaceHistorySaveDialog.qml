import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Keystrel.UI

// The file dialog of the export where the desktop has no file chooser portal: it opens when `ask` is called
// (the saver's fileDialogRequested) and answers with the chosen file or the cancel. A file that is there
// already is replaced only once the user says so, as the portal's chooser asks; declining goes back to the
// dialog with the name kept.
Item {
    id: root

    // Returns whether a file is there already (the saver's fileExists).
    property var fileExists: file => false
    // Whether the dialog, or its question about an existing file, asks.
    property bool asking: false
    readonly property alias dialog: dialog
    readonly property alias replaceQuestion: question

    signal fileChosen(url file)
    signal choiceCancelled()

    function ask(fileName, folder) {
        dialog.currentFolder = folder
        dialog.selectedFile = folder.toString() + "/" + encodeURIComponent(fileName)
        root.asking = true
        dialog.open()
    }

    function reject() {
        if (question.visible) {
            question.close()
            asking = false
            root.choiceCancelled()
        } else {
            dialog.reject()
        }
    }

    // Beneath the dialog the window's menus stand still, as beneath a sheet.
    onAskingChanged: asking ? ModalSheets.hold(null) : ModalSheets.release(true)

    // A page that goes away while the dialog asks cancels the save.
    Component.onDestruction: {
        if (!asking)
            return
        ModalSheets.release(true)
        root.choiceCancelled()
    }

    FileDialog {
        id: dialog

        title: qsTr("Export Race History")
        fileMode: FileDialog.SaveFile
        // Qt Quick's own dialog names its button "Open" whatever the mode.
        acceptLabel: qsTr("Save")
        nameFilters: [qsTr("CSV files (*.csv)")]
        defaultSuffix: "csv"

        onAccepted: {
            // A function handed in, which QML 6.4 cannot declare as such.
            if (root.fileExists(selectedFile)) { // qmllint disable type
                question.file = selectedFile
                question.open()
                return
            }
            root.asking = false
            root.fileChosen(selectedFile)
        }
        onRejected: {
            root.asking = false
            root.choiceCancelled()
        }
    }

    Popup {
        id: question
        objectName: "replaceQuestion"

        // The file the dialog chose, which is there already.
        property url file
        readonly property string fileName: {
            const path = decodeURIComponent(file.toString())
            return path.substring(path.lastIndexOf("/") + 1)
        }

        parent: Overlay.overlay
        modal: true
        focus: true
        padding: 0
        closePolicy: Popup.NoAutoClose
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 3) : 0

        background: Rectangle {
            radius: 13
            color: Qt.tint(ColorTokens.windowBackground, ColorTokens.cardFill)
            border.width: 1
            border.color: ColorTokens.cardStroke
        }

        contentItem: DialogScaffold {
            objectName: "replaceScaffold"
            // Qt.application is the Quick application, which qmllint 6.4 takes for its base without the direction.
            LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft // qmllint disable type
            LayoutMirroring.childrenInherit: true
            visible: question.visible
            title: qsTr("“%1” already exists. Do you want to replace it?").arg(question.fileName)
            message: qsTr("Replacing it overwrites what it holds.")
            cancelTitle: qsTr("Cancel")
            primaryTitle: qsTr("Replace")
            primaryRole: "destructive"
            onCancel: {
                question.close()
                dialog.open()
            }
            onPrimary: {
                question.close()
                root.asking = false
                root.fileChosen(question.file)
            }
        }
    }
}
