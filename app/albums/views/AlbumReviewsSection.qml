import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Albums

// "Ratings & Reviews" of an album page: the statistics, the user's own review or why they cannot review
// yet, the other reviews page by page, and the editor and delete confirmation.
CardSurface {
    id: root

    property AlbumDetailsModel model
    property AlbumsModel albums
    property bool isWriting: false
    property bool confirmsDelete: false

    readonly property bool canWrite: albums.isAvailable && model.canReview

    function handleReviewRequest() {
        if (!model.wantsReviewForm || model.reviewsState === "loading")
            return
        model.wantsReviewForm = false
        if (!albums.isAvailable || !model.canReview)
            return
        if (model.reviewsState === "loaded" && model.userReview.isValid)
            return
        isWriting = true
    }

    Connections {
        target: root.model
        function onReviewsStateChanged() { root.handleReviewRequest() }
        function onWantsReviewFormChanged() { root.handleReviewRequest() }
    }
    Component.onCompleted: handleReviewRequest()

    onIsWritingChanged: isWriting ? writeSheet.open() : writeSheet.close()
    onConfirmsDeleteChanged: confirmsDelete ? deleteSheet.open() : deleteSheet.close()

    contentItem: ColumnLayout {
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            RoleText {
                role: "subtitle"
                text: qsTr("Ratings & Reviews")
                Accessible.role: Accessible.Heading
            }
            Item { Layout.fillWidth: true }
            StandardButtonStyle {
                objectName: "writeButton"
                visible: root.canWrite
                text: root.model.userReview.isValid ? qsTr("Edit Your Review") : qsTr("Write a Review")
                onClicked: root.isWriting = true
                HoverScaleModifier {}
            }
        }

        Banner {
            visible: root.model.reviewFailure !== ""
            severity: "error"
            title: qsTr("The review could not be saved")
            message: root.model.reviewFailure
            Layout.fillWidth: true
        }

        RoleText {
            visible: root.model.reviewsState === "idle"
            role: "caption"
            text: root.albums.hasService ? qsTr("Reviews show when Keystrel can be reached.")
                                         : qsTr("Reviews need an account on a Keystrel service, which this copy is not set up to reach.")
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        ReviewsSkeleton {
            visible: root.model.reviewsState === "loading"
            Layout.fillWidth: true
        }

        Banner {
            visible: root.model.reviewsState === "failed"
            severity: "error"
            title: qsTr("The reviews could not be loaded")
            message: root.model.reviewsFailure
            Layout.fillWidth: true
            StandardButtonStyle {
                text: qsTr("Try Again")
                onClicked: root.model.loadReviews()
            }
        }

        ColumnLayout {
            objectName: "loadedReviews"
            visible: root.model.reviewsState === "loaded"
            spacing: 16
            Layout.fillWidth: true

            ReviewStatsView {
                visible: root.model.reviewStats.count > 0
                stats: root.model.reviewStats
            }

            CardSurface {
                objectName: "ownReview"
                visible: root.model.userReview.isValid
                kind: "inset"
                Layout.fillWidth: true
                contentItem: ColumnLayout {
                    spacing: 8
                    Eyebrow { text: qsTr("Your Review") }
                    AlbumReviewRow {
                        review: root.model.userReview
                        Layout.fillWidth: true
                    }
                    KitButton {
                        visible: root.canWrite
                        text: qsTr("Delete Review")
                        tint: ColorTokens.danger
                        role: "destructive"
                        onClicked: root.confirmsDelete = true
                        HoverScaleModifier {}
                    }
                }
            }

            RoleText {
                visible: !root.model.userReview.isValid && !root.model.canReview
                role: "caption"
                text: root.model.isKept ? qsTr("Pass a few more texts of this album to review it.")
                                        : qsTr("Download this album and pass a few of its texts to review it.")
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }

            RoleText {
                visible: root.model.reviews.length === 0 && !root.model.userReview.isValid
                role: "caption"
                text: qsTr("No reviews yet.")
            }

            Repeater {
                model: root.model.reviews
                ColumnLayout {
                    required property albumReview modelData
                    spacing: 12
                    Layout.fillWidth: true
                    AlbumReviewRow {
                        // Qt 6.4's lint takes the file's names for unknown inside a delegate or a component, here and below.
                        review: modelData // qmllint disable unqualified
                        Layout.fillWidth: true
                    }
                    Rectangle {
                        implicitHeight: 1
                        color: ColorTokens.separator
                        Layout.fillWidth: true
                    }
                }
            }

            StandardButtonStyle {
                visible: root.model.hasMoreReviews
                enabled: !root.model.isLoadingMoreReviews
                text: root.model.isLoadingMoreReviews ? qsTr("Loading More Reviews…") : qsTr("Show More Reviews")
                onClicked: root.model.loadMoreReviews()
            }
        }
    }

    AlbumSheet {
        id: writeSheet
        objectName: "writeSheet"
        onClosed: root.isWriting = false
        sheet: Component {
            WriteReviewSheet {
                model: root.model // qmllint disable unqualified
                onClosed: root.isWriting = false // qmllint disable unqualified
                Component.onCompleted: fill()
            }
        }
    }

    AlbumSheet {
        id: deleteSheet
        onClosed: root.confirmsDelete = false
        sheet: Component {
            DialogScaffold {
                title: qsTr("Delete your review?")
                cancelTitle: qsTr("Cancel")
                primaryTitle: qsTr("Delete")
                primaryRole: "destructive"
                onCancel: root.confirmsDelete = false // qmllint disable unqualified
                onPrimary: {
                    root.confirmsDelete = false // qmllint disable unqualified
                    root.model.deleteReview()
                }
            }
        }
    }
}
