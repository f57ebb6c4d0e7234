import QtQuick
import QtQuick.Controls as QQC
import Keystrel.UI
import Keystrel.Albums

// The dialog that writes the user's review of an album or edits it: stars, a title and a text, each cut to
// its longest length as it is typed. Ctrl+Return submits; Return alone starts a new line.
DialogScaffold {
    id: root

    property AlbumDetailsModel model
    property int rating: 5
    property string reviewTitle
    property string words
    property bool isSaving: false

    signal closed()

    function fill() {
        const own = model.userReview
        if (own.isValid) {
            rating = Math.max(1, Math.min(5, own.rating))
            reviewTitle = own.title
            words = own.body
        }
    }

    width: 560
    title: model.userReview.isValid ? qsTr("Edit Your Review") : qsTr("Write a Review")
    message: model.title
    cancelTitle: qsTr("Cancel")
    primaryTitle: qsTr("Submit")
    primaryTakesReturn: false
    isPrimaryEnabled: !isSaving
    onCancel: closed()
    onPrimary: {
        isSaving = true
        model.saveReview(rating, reviewTitle, words)
    }

    Connections {
        target: root.model
        function onReviewSaved(saved) {
            root.isSaving = false
            if (saved)
                root.closed()
        }
    }

    Column {
        width: parent.width
        spacing: 14

        FormField {
            label: qsTr("Rating")
            width: parent.width
            StarRating {
                objectName: "ratingStars"
                // Anchored, so that it starts at the leading edge when mirrored.
                anchors.left: parent.left
                rating: root.rating
                maximum: 5
                size: 24
                label: qsTr("Rating")
                onRatingChanged: root.rating = rating
            }
        }

        FormField {
            label: qsTr("Title")
            width: parent.width
            QQC.TextField {
                objectName: "titleField"
                width: parent.width
                text: root.reviewTitle
                placeholderText: qsTr("Sum it up")
                font: TextStyles.font("body")
                selectByMouse: true
                Accessible.name: qsTr("Title")
                onTextEdited: {
                    const cut = AlbumTexts.firstCharacters(text, 120)
                    if (cut !== text)
                        text = cut
                    root.reviewTitle = cut
                }
            }
        }

        FormField {
            label: qsTr("Review")
            width: parent.width
            TextArea {
                objectName: "wordsArea"
                width: parent.width
                text: root.words
                placeholder: qsTr("What did you like? What could be better?")
                minHeight: 120
                label: qsTr("Review")
                onTextChanged: {
                    const cut = AlbumTexts.firstCharacters(text, 1000)
                    if (cut !== text)
                        text = cut
                    root.words = cut
                }
            }
        }

        RoleText {
            visible: root.model.reviewFailure !== ""
            role: "caption"
            tint: ColorTokens.danger
            text: root.model.reviewFailure
            width: parent.width
            wrapMode: Text.Wrap
        }
    }
}
