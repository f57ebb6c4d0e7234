import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Albums

// "My Albums": a row per kept album, latest activity first, or an invitation to the store.
ColumnLayout {
    id: root

    property AlbumsModel model

    spacing: 8

    Repeater {
        model: root.model.kept

        KeptAlbumRow {
            required property keptAlbum modelData
            required property int index
            kept: modelData
            Layout.fillWidth: true
            // Qt 6.4's lint takes the file's names for unknown inside a delegate or a component, here and below.
            onClicked: root.model.openAlbum(modelData.id) // qmllint disable unqualified

            EntranceModifier { order: 1 + Math.min(index, 5); visible: false } // qmllint disable unqualified
        }
    }

    EmptyAlbums {
        objectName: "emptyMine"
        visible: root.model.kept.length === 0
        title: qsTr("No albums yet")
        message: qsTr("Download albums from the store to practise them here, even offline.")
        Layout.fillWidth: true

        AccentButtonStyle {
            text: qsTr("Browse Albums")
            onClicked: root.model.tab = "store"
            HoverScaleModifier {}
        }
    }
}
