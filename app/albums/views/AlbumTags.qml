import QtQuick
import Keystrel.UI
import Keystrel.Albums

// The tags of an album card: its price, its kind and its number of texts, wrapping when short of room.
Flow {
    property string pricing: "free"
    property string kind: "casual"
    property int textsCount: 0

    spacing: 4

    Tag {
        text: pricing === "paid" ? qsTr("Paid") : qsTr("Free")
        tint: pricing === "paid" ? AlbumTints.orange : AlbumTints.green
    }
    Tag {
        text: kind === "challenging" ? qsTr("Challenging") : qsTr("Casual")
        systemImage: kind === "challenging" ? "flame.fill" : "leaf.fill"
        tint: kind === "challenging" ? AlbumTints.red : AlbumTints.teal
    }
    Tag {
        text: AlbumTexts.textsCountText(textsCount)
        tint: ColorTokens.secondaryLabel
    }
}
