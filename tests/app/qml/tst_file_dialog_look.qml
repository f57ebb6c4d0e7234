import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtTest
import Keystrel.UI
import Keystrel.Shell

Item {
    id: root
    width: 900
    height: 700

    FileDialog {
        id: dialog
        parentWindow: root.Window.window
        currentFolder: "file://" + testFolder
    }

    FileDialog {
        id: saveDialog
        parentWindow: root.Window.window
        fileMode: FileDialog.SaveFile
        currentFolder: "file://" + testFolder
    }

    FileDialogLook {
        id: look
        overlay: root.Overlay.overlay
    }

    // The folder the dialog lists: the tests' own, which holds files.
    readonly property string testFolder: Qt.resolvedUrl(".").toString().replace("file://", "")

    function find(item, accepts) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (accepts(child))
                return child
            const below = find(child, accepts)
            if (below)
                return below
        }
        return null
    }

    function luminance(color) {
        const channel = value => value <= 0.03928 ? value / 12.92 : Math.pow((value + 0.055) / 1.055, 2.4)
        return 0.2126 * channel(color.r) + 0.7152 * channel(color.g) + 0.0722 * channel(color.b)
    }
    // The contrast of a text over a fill that lies on the given ground.
    function contrast(text, fill, ground) {
        const seen = Qt.rgba(fill.r * fill.a + ground.r * (1 - fill.a), fill.g * fill.a + ground.g * (1 - fill.a),
                             fill.b * fill.a + ground.b * (1 - fill.a), 1)
        const [lighter, darker] = [luminance(text), luminance(seen)].sort((a, b) => b - a)
        return (lighter + 0.05) / (darker + 0.05)
    }

    TestCase {
        name: "FileDialogLook"
        when: windowShown

        function cleanup() {
            dialog.close()
            saveDialog.close()
            look.mirrored = false
            Appearance.isDark = false
        }

        function openDialog() {
            dialog.open()
            const isList = item => item.objectName === "fileDialogListView"
            tryVerify(() => find(root.Overlay.overlay, isList))
            const list = find(root.Overlay.overlay, isList)
            tryVerify(() => list.count > 1)
            list.currentIndex = 1
            return list
        }

        function test_aChosenRowAndThePathBarAreReadable_data() {
            return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
        }
        function test_aChosenRowAndThePathBarAreReadable(data) {
            Appearance.isDark = data.dark
            const list = openDialog()
            const row = list.currentItem
            verify(row.highlighted)
            const background = Qt.color(ColorTokens.windowBackground)
            verify(contrast(row.icon.color, row.background.color, background) >= 4.5,
                   "a chosen row's text contrasts " + contrast(row.icon.color, row.background.color, background))

            const bar = find(root.Overlay.overlay, item => item.upButton !== undefined && item.textField !== undefined)
            verify(bar)
            compare(bar.background.color, ColorTokens.textBackground)
            const crumb = find(bar, item => item.text === "qml" && item.flat !== undefined)
            verify(crumb, "the folder's own crumb")
            verify(contrast(crumb.palette.windowText, bar.background.color, background) >= 4.5)
        }

        function test_theDialogMirrorsWithTheWindow() {
            look.mirrored = true
            const list = openDialog()
            verify(list.LayoutMirroring.enabled)
            const filter = find(root.Overlay.overlay, item => item.text === "Filter")
            const row = filter.parent
            tryVerify(() => filter.x > row.width / 2, 1000, "the filter's label sits at the right")

            // The path bar's up button stands at its right, before the folders, also after a resize.
            const bar = find(root.Overlay.overlay, item => item.upButton !== undefined && item.textField !== undefined)
            const sides = () => [bar.upButton.x + bar.upButton.width, bar.width - bar.rightPadding,
                                 bar.contentItem.x + bar.contentItem.width < bar.upButton.x]
            tryVerify(() => sides()[0] === sides()[1] && sides()[2], 1000, "up button and folders at " + sides())
            bar.width -= 40
            tryVerify(() => sides()[0] === sides()[1] && sides()[2], 1000, "after a resize at " + sides())

            const arrows = () => {
                const found = []
                const visit = item => {
                    if (String(item.source).indexOf("crumb-separator") >= 0)
                        found.push(item)
                    for (let i = 0; i < item.children.length; ++i)
                        visit(item.children[i])
                }
                visit(bar.contentItem)
                return found
            }
            verify(arrows().length > 0)
            verify(arrows().every(arrow => arrow.mirror), "the arrows between the folders point left")

            look.mirrored = false
            verify(arrows().every(arrow => !arrow.mirror))
            compare(bar.upButton.x, bar.leftPadding)
            verify(bar.contentItem.x > bar.upButton.x + bar.upButton.width)
        }

        function acceptButtonText(shown) {
            const isButton = item => item.DialogButtonBox !== undefined && item.text !== undefined
                                     && item.DialogButtonBox.buttonRole === DialogButtonBox.AcceptRole
            let button = null
            tryVerify(() => (button = find(root.Overlay.overlay, item => item.visible && isButton(item))) !== null)
            return button.text
        }

        // Where it saves, typing goes into the file's name, which shows from its start, and Return saves it
        // as a file address in the dialog's folder (Qt's dialog gives a bare path).
        function test_aSaveDialogOpensOnItsFileNameWithTheNameChosen() {
            saveDialog.selectedFile = "file://" + testFolder + "keystrel-race-history-2026-12-20-a-long-name.csv"
            saveDialog.open()
            const isField = item => item.objectName === "fileNameTextField"
            tryVerify(() => find(root.Overlay.overlay, isField))
            const field = find(root.Overlay.overlay, isField)
            tryVerify(() => field.activeFocus)
            compare(field.selectedText, "keystrel-race-history-2026-12-20-a-long-name")
            compare(field.cursorPosition, 0)
            keyClick(Qt.Key_R)
            compare(field.text, "r.csv")
            keyClick(Qt.Key_Return)
            tryCompare(saveDialog, "visible", false)
            compare(String(saveDialog.selectedFile), "file://" + testFolder + "r.csv")
        }

        // A second export offers the name of a file that is there now: the name field still takes the
        // keyboard, with that name in it, and the list does not.
        function test_aSaveDialogOnAnExistingFileStillOpensOnItsName() {
            for (let time = 0; time < 2; ++time) {
                saveDialog.selectedFile = "file://" + testFolder + "tst_file_dialog_look.qml"
                saveDialog.open()
                const isField = item => item.objectName === "fileNameTextField" && item.visible
                tryVerify(() => find(root.Overlay.overlay, isField))
                const field = find(root.Overlay.overlay, isField)
                tryVerify(() => field.activeFocus, 2000, "time " + time)
                wait(100)
                verify(field.activeFocus, "time " + time)
                compare(field.text, "tst_file_dialog_look.qml")
                compare(field.selectedText, "tst_file_dialog_look")
                saveDialog.close()
                tryCompare(saveDialog, "visible", false)
            }
        }

        function test_aSaveDialogsButtonSaysSaveEachTimeItOpens() {
            for (let time = 0; time < 2; ++time) {
                saveDialog.open()
                tryCompare(saveDialog, "visible", true)
                compare(acceptButtonText(), "Save")
                saveDialog.close()
                tryCompare(saveDialog, "visible", false)
            }
            dialog.open()
            tryCompare(dialog, "visible", true)
            compare(acceptButtonText(), "Open")
        }
    }
}
