import QtQuick
import Keystrel.UI
import Keystrel.Results

// "Rate Your Session": the stars and the comment, bound straight to the session rating, so what the user
// entered stays when the form closes. Return in the comment starts a new line.
DialogScaffold {
    id: root

    property SessionRating rating

    signal close()

    title: qsTr("Rate Your Session")
    message: rating.textTitle
    width: 560
    cancelTitle: qsTr("Cancel")
    primaryTitle: qsTr("Save")
    primaryTakesReturn: false
    isPrimaryEnabled: rating.canSubmit

    onCancel: root.close()
    onPrimary: {
        rating.submit()
        root.close()
    }

    Column {
        width: root.width - 48
        spacing: 16

        FormField {
            width: parent.width
            label: qsTr("Your Session Rating")

            StarRating {
                objectName: "formStars"
                // Anchored, so that it starts at the leading edge when mirrored.
                anchors.left: parent.left
                maximum: 5
                size: 22
                label: qsTr("Your Session Rating")
                Binding on rating {
                    value: root.rating.rating
                }
                onRatingChanged: root.rating.rating = rating
            }
        }

        FormField {
            width: parent.width
            label: qsTr("Your feedback (10 characters minimum):")

            TextArea {
                objectName: "comment"
                width: parent.width
                placeholder: qsTr("How was your experience? How can Keystrel be better?")
                minHeight: 80
                hasError: false
                label: qsTr("Your feedback")
                text: root.rating.comment
                onTextChanged: root.rating.comment = text
            }
        }
    }
}
