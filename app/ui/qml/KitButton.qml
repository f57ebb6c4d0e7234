import QtQuick
import QtQuick.Templates as T
import Keystrel.UI

// The shared capsule of the button styles, in the large control size: prominent (filled with the
// tint) or standard (a neutral fill with the label in the primary colour).
T.Button {
    id: control

    property bool prominent: false
    property color tint: ColorTokens.accent
    // none, cancel or destructive, exactly as the caller gave it; only the looks decide the colours.
    property string role: ""
    // A symbol before the title; empty draws none.
    property string systemImage

    font: TextStyles.font("body")
    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    // The label's own 10 × 4 points on top of the control's padding.
    leftPadding: 10 + 12
    rightPadding: 10 + 12
    topPadding: 4 + 3
    bottomPadding: 4 + 3
    focusPolicy: Qt.StrongFocus
    opacity: enabled ? 1 : 0.45

    // Whether a symbol stands before the title. Not the symbol's own `visible`, which is false while the
    // button is hidden: a hidden button would measure narrower than it shows, and a layout that picks its
    // arrangement by width (FirstThatFits) would pick one too narrow for it.
    readonly property bool hasSymbol: systemImage !== ""

    // The symbol and the title, centred; of its own type so that its parts can name each other while the
    // button's content stays deferred.
    component Content: Item {
        id: content

        property bool hasSymbol
        property string symbolName
        property string text
        property font font
        property color color

        implicitWidth: label.implicitWidth + (hasSymbol ? symbol.width + 6 : 0)
        implicitHeight: label.implicitHeight

        Row {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: 6

            SymbolImage {
                id: symbol
                visible: content.hasSymbol
                name: content.symbolName
                color: label.color
                width: content.font.pixelSize
                height: content.font.pixelSize
                anchors.verticalCenter: parent.verticalCenter
            }
            RoleText {
                id: label
                width: Math.min(implicitWidth, content.width - (content.hasSymbol ? symbol.width + 6 : 0))
                text: content.text
                font: content.font
                color: content.color
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
    }

    contentItem: Content {
        hasSymbol: control.hasSymbol
        symbolName: control.systemImage
        text: control.text
        font: control.font
        color: control.prominent ? ColorTokens.labelOn(control.tint) : ColorTokens.label
    }

    background: Rectangle {
        implicitHeight: 30
        radius: height / 2
        color: {
            const base = control.prominent ? control.tint
                       : (Appearance.isDark ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(0, 0, 0, 0.06))
            if (control.down)
                return control.prominent ? Qt.darker(base, 1.2) : Qt.rgba(base.r, base.g, base.b, base.a * 2)
            if (control.hovered)
                return control.prominent ? Qt.lighter(base, 1.08) : Qt.rgba(base.r, base.g, base.b, base.a * 1.5)
            return base
        }
        border.width: control.visualFocus && !control.prominent ? 2 : (control.prominent ? 0 : 1)
        border.color: control.visualFocus ? Qt.rgba(control.tint.r, control.tint.g, control.tint.b, 0.6) : ColorTokens.cardStroke

        // A ring in the tint would not show on a fill of the tint: a prominent button's ring lies just
        // outside it.
        FocusRing {
            control: control
            outset: 3
            radius: height / 2
            visible: control.prominent && control.visualFocus
        }
    }
}
