import QtQuick
import Keystrel.UI
import Keystrel.Albums

// The tags of an album card: its price, its kind and its number of texts, wrapping when short of room.
Flow {
    id: root

    property string pricing: "free"
    property string kind: "casual"
    property int textsCount: 0

    spacing: 4

    component CardTag: AlbumTag {
        font: TextStyles.captionStrong()
        mirrored: LayoutMirroring.enabled
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    CardTag {
        text: root.pricing === "paid" ? qsTr("Paid") : qsTr("Free")
        tint: root.pricing === "paid" ? AlbumTints.orange : AlbumTints.green
    }
    CardTag {
        text: root.kind === "challenging" ? qsTr("Challenging") : qsTr("Casual")
        systemImage: root.kind === "challenging" ? "flame.fill" : "leaf.fill"
        tint: root.kind === "challenging" ? AlbumTints.red : AlbumTints.teal
    }
    CardTag {
        text: AlbumTexts.textsCountText(root.textsCount)
        tint: ColorTokens.secondaryLabel
    }
}
