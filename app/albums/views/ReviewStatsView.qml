import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Albums

// The average rating with its stars and count, and a bar per star value from five down to one.
RowLayout {
    id: root

    property albumReviewStats stats

    spacing: 24

    ColumnLayout {
        spacing: 4
        Layout.alignment: Qt.AlignVCenter
        RoleText {
            role: "display"
            text: AlbumTexts.ratingText(root.stats.averageRating)
            Layout.alignment: Qt.AlignHCenter
        }
        StarRating {
            isReadOnly: true
            rating: AlbumTexts.shownStars(root.stats.averageRating)
            maximum: 5
            size: 14
            label: qsTr("Rating")
            Layout.alignment: Qt.AlignHCenter
        }
        RoleText {
            role: "caption"
            text: AlbumTexts.ratingsCountText(root.stats.count)
            Layout.alignment: Qt.AlignHCenter
        }
    }

    ColumnLayout {
        spacing: 2
        Repeater {
            model: [5, 4, 3, 2, 1]
            RowLayout {
                id: countRow
                required property int modelData
                spacing: 8
                RoleText {
                    role: "caption"
                    monospacedDigits: true
                    text: AlbumTexts.integerText(countRow.modelData)
                    Layout.preferredWidth: 10
                }
                Rectangle {
                    Layout.preferredWidth: 220
                    implicitHeight: 6
                    radius: 3
                    color: ColorTokens.skeleton
                    Rectangle {
                        objectName: "bar" + countRow.modelData
                        height: parent.height
                        radius: 3
                        color: AlbumTints.yellow
                        width: parent.width * Math.min(1, Math.max(0,
                            // Qt 6.4's lint takes the file's names for unknown inside a delegate or a component, here and below.
                            (root.stats.counts[countRow.modelData - 1] || 0) / Math.max(root.stats.count, 1))) // qmllint disable unqualified
                    }
                }
            }
        }
    }
}
