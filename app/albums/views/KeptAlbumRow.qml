import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Albums

// One kept album in My Albums: cover, title with its favourite star, progress and status line.
CardSurface {
    id: root

    // A kept album of the albums model.
    property keptAlbum kept

    signal clicked()

    kind: "inset"
    Accessible.role: Accessible.Button
    Accessible.name: kept.title
    Accessible.onPressAction: clicked()

    // The row's content is made with the card either way: its ids cost no deferral worth keeping.
    contentItem: RowLayout { // qmllint disable deferred-property-id
        spacing: 16

        AlbumCover {
            url: root.kept.coverURL
            size: 64
            radius: 10

            CoverFlightSource {
                id: source
                albumID: root.kept.id
                url: root.kept.coverURL
                radius: 10
            }
        }

        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true

            RowLayout {
                spacing: 4
                Layout.fillWidth: true
                RoleText {
                    id: title
                    objectName: "keptTitle"
                    // At the leading edge of the interface's direction, whatever the direction of the text itself.
                    horizontalAlignment: Text.AlignLeft
                    role: "bodyStrong"
                    text: root.kept.title
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    // The star follows the title's end; an elided text's own implicit width follows its cut.
                    Layout.maximumWidth: Math.ceil(titleWidth.advanceWidth) + 2
                    TextMetrics {
                        id: titleWidth
                        font: title.font
                        text: title.text
                    }
                }
                SymbolImage {
                    visible: root.kept.isFavorite
                    name: "star.fill"
                    color: AlbumTints.yellow
                    Layout.preferredWidth: 12
                    Layout.preferredHeight: 12
                }
            }

            QQC.ProgressBar {
                value: root.kept.fraction
                Layout.fillWidth: true
                Layout.maximumWidth: 320
                background: Rectangle {
                    implicitHeight: 6
                    radius: 3
                    color: ColorTokens.skeleton
                }
                contentItem: Item {
                    implicitHeight: 6
                    Rectangle {
                        width: parent.width * root.kept.fraction
                        height: parent.height
                        radius: 3
                        color: root.kept.completed ? AlbumTints.green : ColorTokens.accent
                    }
                }
            }

            RoleText {
                role: "caption"
                text: root.kept.statusText
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }

        SymbolImage {
            name: "chevron.forward"
            color: ColorTokens.tertiaryLabel
            transform: Scale { xScale: root.mirrored ? -1 : 1; origin.x: 7 }
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    TapHandler {
        onTapped: {
            source.report()
            root.clicked()
        }
    }
}
