import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Albums

// One review: the reviewer's picture and name, the stars, the date, whether it was edited, its title and
// its text, nothing cut short.
RowLayout {
    id: root

    // A review of the album page model.
    property albumReview review

    spacing: 12

    Avatar {
        name: root.review.displayName
        imageURL: root.review.pictureURL
        size: 32
        Layout.alignment: Qt.AlignTop
    }

    ColumnLayout {
        spacing: 2
        Layout.fillWidth: true

        Flow {
            spacing: 8
            Layout.fillWidth: true
            RoleText {
                objectName: "reviewer"
                role: "bodyStrong"
                text: root.review.displayName ? root.review.displayName : qsTr("Someone")
            }
            StarRating {
                objectName: "reviewStars"
                isReadOnly: true
                rating: Math.max(0, Math.min(5, root.review.rating))
                maximum: 5
                size: 12
                label: qsTr("Rating")
            }
            RoleText {
                objectName: "reviewDate"
                visible: root.review.hasDate
                role: "caption"
                text: visible ? AlbumTexts.reviewDateText(root.review.createdAt) : ""
            }
            RoleText {
                visible: root.review.isEdited
                role: "caption"
                text: qsTr("Edited")
            }
        }
        RoleText {
            // At the leading edge of the interface's direction, whatever the direction of the text itself.
            horizontalAlignment: Text.AlignLeft
            visible: text !== ""
            role: "bodyStrong"
            text: root.review.title
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        RoleText {
            // At the leading edge of the interface's direction, whatever the direction of the text itself.
            horizontalAlignment: Text.AlignLeft
            visible: text !== ""
            role: "body"
            text: root.review.body
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
}
