import QtQuick
import Keystrel.UI
import Keystrel.Texts

// Which of four contents the page shows: the load failure, the empty state, the search that found
// nothing, or the list (also before the first load, when it is still empty).
Item {
    id: root

    property CustomTextsModel model
    // What the page has chosen, which the list reads and writes.
    property TextChoice choice

    readonly property string shown: {
        if (model.failedToLoad)
            return "failure"
        if (model.items.length === 0 && model.loadedLanguage !== "")
            return "empty"
        if (model.visibleItems.length === 0 && model.searchText !== "")
            return "noResults"
        return "list"
    }

    // Gives the keys back to the list, when it is shown, once a sheet over the page has closed.
    function focusList() {
        const shownList = content.item as Item
        if (shown === "list" && shownList)
            shownList.forceActiveFocus()
    }

    Loader {
        id: content
        objectName: "content"
        anchors.fill: parent
        sourceComponent: ({
            "failure": failure,
            "empty": empty,
            "noResults": noResults,
            "list": list
        })[root.shown]
    }

    // qmllint disable unqualified
    // Each content is made in this file's context, where `root` is always found; the lint of Qt 6.4 takes
    // every id outside an inline component for unqualified.
    Component {
        id: failure

        ContentUnavailableView {
            objectName: "failureView"
            title: qsTr("Failed to load custom texts")
            symbol: "exclamationmark.triangle"

            StandardButtonStyle {
                objectName: "retryButton"
                text: qsTr("Retry")
                onClicked: root.model.load()
            }
        }
    }

    Component {
        id: empty

        Item {
            ContentUnavailableView {
                objectName: "emptyView"
                anchors.fill: parent
                emoji: "books"
                title: qsTr("You haven't added any custom texts")
                description: qsTr("Write or paste anything you want to practise: notes, code, a chapter, song lyrics. It is cleaned up so every character can be typed in %1.").arg(root.model.languageLocalizedName)

                LabelledButton {
                    objectName: "createNewButton"
                    text: qsTr("Create New")
                    symbol: "plus"
                    prominent: true
                    onClicked: root.model.newDraft()

                    HoverScaleModifier {}
                }
            }
            EntranceModifier {
                order: 0
            }
        }
    }

    Component {
        id: noResults

        SearchUnavailableView {
            objectName: "noResultsView"
            query: root.model.searchText
        }
    }

    Component {
        id: list

        CustomTextsList {
            objectName: "list"
            texts: root.model
            choice: root.choice
        }
    }
    // qmllint enable unqualified
}
