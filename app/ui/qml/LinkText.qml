import QtQuick
import Keystrel.UI

// A link in the callout font and the accent colour, underlined under the pointer; `activated` asks the
// presenter to open it.
Text {
    id: link

    signal activated()

    font: {
        const chosen = TextStyles.font("caption")
        chosen.underline = hover.hovered
        return chosen
    }
    color: ColorTokens.accent
    textFormat: Text.PlainText
    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.onPressAction: link.activated()

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: link.activated()
    }
}
