import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Texts

// The My Texts page: its header with the practice language, the search and "New Text", the content, the
// editor sheet while the model holds a draft, and the question before a text is deleted.
PageEntranceModifier {
    id: root

    property CustomTextsModel model
    // The id of the selected row's text; empty for none.
    property alias selection: choice.selection
    // The text whose deletion waits for the user's answer; invalid while none does.
    property alias pendingDeletion: choice.pendingDeletion

    isReady: true

    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("My Texts")

    // Every appearance loads again, and so does a change of the practice language while the page is shown.
    Component.onCompleted: model.load()
    Connections {
        target: root.model
        function onLanguageChanged() { root.model.load() }
    }

    onPendingDeletionChanged: pendingDeletion.isValid ? deletionDialog.open() : deletionDialog.close()

    TextChoice {
        id: choice
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 18
            Layout.bottomMargin: 6
            spacing: 12

            ColumnLayout {
                spacing: 0

                RoleText {
                    role: "title"
                    text: qsTr("My Texts")
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                RoleText {
                    objectName: "subtitle"
                    role: "caption"
                    text: root.model.languageName
                }
            }
            Item {
                Layout.fillWidth: true
            }

            SearchField {
                objectName: "searchField"
                Layout.preferredWidth: 240
                Layout.alignment: Qt.AlignVCenter
                placeholder: qsTr("Search custom texts")
                text: root.model.searchText
                onEdited: text => root.model.searchText = text
            }

            LabelledButton {
                objectName: "newTextButton"
                Layout.alignment: Qt.AlignVCenter
                text: qsTr("New Text")
                symbol: "plus"
                onClicked: root.model.newDraft()
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Write a new custom text (%1)").arg(CustomTextFormat.newTextShortcut)
                ToolTip.delay: 600
            }
        }

        CustomTextsContent {
            id: pageContent
            objectName: "pageContent"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: root.model
            choice: choice
        }
    }

    // The editor of the model's draft: each new draft gets a fresh editor.
    Popup {
        id: editorSheet
        objectName: "editorSheet"

        readonly property string draftID: root.model.draft.id

        parent: Overlay.overlay
        modal: true
        focus: true
        padding: 0
        // The sheet is at least 540 points high, and no higher than the window below its top edge: in a small
        // window with every problem shown, its content scrolls.
        height: parent ? Math.min(parent.height - openedTop, Math.max(540, implicitHeight)) : implicitHeight
        // Cancel, Escape and a save end the edit; the editor answers Escape itself.
        closePolicy: Popup.NoAutoClose
        x: parent ? Math.round((parent.width - width) / 2) : 0
        // Below the window's menu bar, as the window's own sheets stand, a third down the room the sheet leaves
        // as it opens. The top edge stays there while problem rows come and go, so that the fields stay under
        // the pointer: a sheet that grows scrolls its content rather than move.
        readonly property real menuBarHeight: ApplicationWindow.menuBar ? ApplicationWindow.menuBar.height : 0
        property real openedTop: 0
        function placeTop() {
            if (!parent)
                return
            const room = parent.height - menuBarHeight
            const opening = Math.min(room, Math.max(540, implicitHeight))
            openedTop = Math.round(menuBarHeight + Math.max(0, (room - opening) / 3))
        }
        y: openedTop
        onAboutToShow: placeTop()
        onMenuBarHeightChanged: placeTop()
        Connections {
            target: editorSheet.parent
            function onHeightChanged() { editorSheet.placeTop() }
        }

        onDraftIDChanged: {
            editor.active = false
            if (draftID !== "") {
                editor.active = true
                open()
            } else {
                close()
            }
        }
        Component.onCompleted: if (draftID !== "") { editor.active = true; open() }
        onClosed: pageContent.focusList()
        SheetKeyboard { popup: editorSheet; givesFocusBack: false }

        background: SheetBackground {}

        // qmllint disable deferred-property-id
        // The sheet reaches its editor by id, so its content is made at once rather than deferred.
        contentItem: Flickable {
            id: editorScroll
            // A popup stands outside the window's mirrored content: its sheet mirrors as the window does.
            LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
            LayoutMirroring.childrenInherit: true
            implicitWidth: editor.implicitWidth
            implicitHeight: editor.implicitHeight
            contentWidth: width
            contentHeight: editor.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {
                policy: editorScroll.contentHeight > editorScroll.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }

            Loader {
                id: editor
                width: editorScroll.width
                active: false
                focus: true
                // qmllint disable unqualified
                // The editor is made in this file's context, where `root` is always found; the lint of Qt 6.4
                // takes every id outside an inline component for unqualified.
                sourceComponent: CustomTextEditor {
                    objectName: "customTextEditor"
                    model: root.model
                }
                // qmllint enable unqualified
            }
        }
        // qmllint enable deferred-property-id
    }

    Popup {
        id: deletionDialog
        objectName: "deletionDialog"

        parent: Overlay.overlay
        modal: true
        focus: true
        padding: 0
        closePolicy: Popup.NoAutoClose
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 3) : 0
        // Closed in any way, the question is answered.
        onClosed: {
            root.pendingDeletion = choice.none
            pageContent.focusList()
        }
        SheetKeyboard { popup: deletionDialog; givesFocusBack: false }

        background: SheetBackground {}

        contentItem: DialogScaffold {
            objectName: "deletionScaffold"
            LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
            LayoutMirroring.childrenInherit: true
            visible: deletionDialog.visible
            title: root.pendingDeletion.isValid ? qsTr("Delete “%1”?").arg(root.pendingDeletion.title) : ""
            message: qsTr("Your runs of it stay in your stats.")
            cancelTitle: qsTr("Cancel")
            primaryTitle: qsTr("Delete")
            primaryRole: "destructive"
            onCancel: root.pendingDeletion = choice.none
            onPrimary: {
                // The id first: a value read from a property follows the property once it is cleared.
                const id = root.pendingDeletion.id
                root.pendingDeletion = choice.none
                root.model.remove(id)
            }
        }
    }
}
