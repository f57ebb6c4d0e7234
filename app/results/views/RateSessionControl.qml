import QtQuick
import QtQuick.Controls
import Keystrel.UI
import Keystrel.Results

// The rating pill of a finished run. Picking a star opens the rating form; once submitted it tells what
// became of the rating: on its way, taken (thanks), or not sent, with Try Again.
Item {
    id: root

    property SessionRating rating
    property bool showsForm: false

    readonly property bool isSending: rating.sendState === "sending"
    readonly property bool hasFailed: rating.sendState === "failed"
    readonly property string prompt: !rating.isSubmitted ? qsTr("Rate Your Session")
                                   : hasFailed ? qsTr("Your rating could not be sent")
                                   : isSending ? qsTr("Sending your rating…")
                                   : qsTr("Thank you for your feedback!")

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 12

    onShowsFormChanged: showsForm ? sheet.open() : sheet.close()

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: ColorTokens.cardFillSecondary
        border.width: 1
        border.color: ColorTokens.cardStroke
    }

    Row {
        id: row
        x: 12
        y: 6
        spacing: 8

        Text {
            objectName: "prompt"
            text: root.prompt
            textFormat: Text.PlainText
            font: TextStyles.font("caption")
            color: ColorTokens.secondaryLabel
            anchors.verticalCenter: parent.verticalCenter
        }

        StarRating {
            id: stars
            objectName: "pillStars"
            maximum: 5
            size: 16
            isReadOnly: root.rating.isSubmitted
            label: qsTr("Rate Your Session")
            anchors.verticalCenter: parent.verticalCenter
            // Empty stars after a run, never the default of 5; the form's stars while it is open.
            Binding on rating {
                value: !root.rating.isSubmitted && !root.showsForm ? 0 : root.rating.rating
            }
            // A pick sets the model's stars and opens the form, even for the stars it already holds.
            onRatingChanged: {
                if (rating === 0 || root.rating.isSubmitted)
                    return
                root.rating.rating = rating
                root.showsForm = true
            }
        }

        StandardButtonStyle {
            objectName: "tryAgain"
            visible: root.hasFailed
            text: qsTr("Try Again")
            font: TextStyles.font("caption")
            topPadding: 2
            bottomPadding: 2
            leftPadding: 10
            rightPadding: 10
            anchors.verticalCenter: parent.verticalCenter
            onClicked: root.rating.retry()
        }
    }

    Popup {
        id: sheet
        objectName: "ratingSheet"
        parent: Overlay.overlay
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 3) : 0
        padding: 0
        onClosed: root.showsForm = false
        SheetKeyboard { popup: sheet }

        // On the window's own colour: the card fill may be translucent.
        background: Rectangle {
            radius: 14
            color: ColorTokens.windowBackground

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: ColorTokens.cardFill
                border.width: 1
                border.color: ColorTokens.cardStroke
            }
        }

        SessionRatingForm {
            objectName: "ratingForm"
            // A popup stands outside the window's mirrored content: the form mirrors as the window does.
            // Qt.application is the Quick application, which qmllint 6.4 takes for its base without the direction.
            LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft // qmllint disable type
            LayoutMirroring.childrenInherit: true
            rating: root.rating
            onClose: root.showsForm = false
        }
    }
}
