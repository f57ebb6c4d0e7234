import QtQuick
import QtQuick.Templates as T
import Keystrel.UI
import Keystrel.Account

// The one control for choosing a country: every country with its flag and name, in the interface
// language's order. A selection that names no country of the list stays visible as a first entry of its
// own, in upper case; no selection (a guest's) reads "Country" in the placeholder colour. Choosing writes the country's lower-case code into `selection` and tells `picked`.
T.ComboBox {
    id: control

    property string selection
    signal picked(string code)

    // qmllint disable type
    // The lint of Qt 6.4 reads a method that returns a list as returning one entry.
    readonly property list<countryOption> entries: CountryList.entries(selection)
    // qmllint enable type

    // The index of the first entry that `matches`, or -1.
    function indexWhere(matches) {
        for (let index = 0; index < entries.length; ++index) {
            if (matches(entries[index]))
                return index
        }
        return -1
    }

    model: entries
    textRole: "name"
    currentIndex: indexWhere(entry => entry.code === selection)
    implicitWidth: 260
    implicitHeight: 28
    leftPadding: 8
    rightPadding: 26
    focusPolicy: Qt.StrongFocus
    opacity: enabled ? 1 : 0.45
    font: TextStyles.font("body")
    Accessible.name: qsTr("Country")

    onActivated: index => {
        const chosen = entries[index].code
        if (chosen !== selection) {
            selection = chosen
            control.picked(chosen)
        }
    }

    // Typing a country's name goes to the first country that starts with what was typed in quick
    // succession ("Germ" finds Germany), not letter by letter as Qt's own search does; a letter that
    // continues no name starts a new search, as a pause does.
    property string typedPrefix: ""
    Timer {
        id: typingPause
        interval: 1000
        onTriggered: control.typedPrefix = ""
    }

    function searchKey(text) {
        return text.normalize("NFD").replace(/[\u0300-\u036f]/g, "").toLocaleLowerCase()
    }
    function indexStartingWith(prefix) {
        const key = searchKey(prefix)
        return indexWhere(entry => searchKey(entry.name).startsWith(key))
    }
    function typeAhead(text) {
        let index = indexStartingWith(typedPrefix + text)
        if (index >= 0) {
            typedPrefix += text
        } else {
            typedPrefix = text
            index = indexStartingWith(text)
        }
        typingPause.restart()
        if (index < 0)
            return
        if (popup.visible) {
            while (highlightedIndex < index)
                incrementCurrentIndex()
            while (highlightedIndex > index)
                decrementCurrentIndex()
        } else {
            activated(index)
        }
    }
    function handleTyping(event) {
        const printable = event.text.length > 0 && event.text.trim() !== "" && event.text.charCodeAt(0) >= 32
        if (!printable || (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)))
            return
        event.accepted = true
        typeAhead(event.text)
    }
    Keys.onPressed: event => handleTyping(event)

    component CountryLabel: Row {
        id: label
        // Empty for no flag.
        property string flagCode
        property string name
        property font font
        property color tint: ColorTokens.label
        spacing: 8
        CountryFlagImage {
            width: 18
            height: 16
            anchors.verticalCenter: parent.verticalCenter
            code: label.flagCode
        }
        RoleText {
            text: label.name
            font: label.font
            color: label.tint
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    contentItem: Item {
        CountryLabel {
            visible: control.currentIndex >= 0
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            flagCode: visible && control.entries[control.currentIndex].hasFlag
                      ? control.entries[control.currentIndex].code : ""
            name: visible ? control.entries[control.currentIndex].name : ""
            font: control.font
        }
        RoleText {
            objectName: "placeholder"
            visible: control.currentIndex < 0
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            text: control.Accessible.name
            font: control.font
            color: ColorTokens.tertiaryLabel
            elide: Text.ElideRight
        }
    }

    indicator: Text {
        // At the trailing edge, where the padding leaves room for it.
        x: control.mirrored ? 9 : control.width - width - 9
        anchors.verticalCenter: parent.verticalCenter
        text: "\u2304"
        font: TextStyles.font("caption")
        color: ColorTokens.secondaryLabel
        Accessible.ignored: true
    }

    background: Rectangle {
        radius: 6
        color: Appearance.isDark ? Qt.rgba(1, 1, 1, 0.1) : "white"
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus ? Qt.rgba(ColorTokens.accent.r, ColorTokens.accent.g, ColorTokens.accent.b, 0.6)
                                          : ColorTokens.cardStroke
    }

    // qmllint disable unqualified
    // Each entry is made in this file's context, where `control` is always found; qmllint 6.4 takes every id
    // outside an inline component for unqualified.
    delegate: T.ItemDelegate {
        id: entry
        required property countryOption modelData
        required property int index

        width: ListView.view.width
        implicitHeight: 26
        leftPadding: 10
        rightPadding: 10
        highlighted: control.highlightedIndex === index
        Accessible.name: modelData.name

        contentItem: CountryLabel {
            flagCode: entry.modelData.hasFlag ? entry.modelData.code : ""
            name: entry.modelData.name
            font: control.font
            tint: entry.highlighted ? ColorTokens.labelOn(ColorTokens.accent) : ColorTokens.label
        }

        background: Rectangle {
            radius: 4
            color: entry.highlighted ? ColorTokens.accent : "transparent"
        }
    }
    // qmllint enable unqualified

    popup: T.Popup {
        // A wider list hangs from the control's leading edge.
        x: control.mirrored ? control.width - width : 0
        y: control.height + 2
        width: Math.max(control.width, 280)
        implicitHeight: Math.min(contentItem.implicitHeight + 8, 360)
        padding: 4

        contentItem: ListView {
            objectName: "countryList"
            // The popup stands outside the window's mirrored content: its entries mirror as the control does.
            LayoutMirroring.enabled: control.mirrored
            LayoutMirroring.childrenInherit: true
            clip: true
            implicitHeight: contentHeight
            // qmllint disable type
            // Qt 6.4's templates name a type of the delegate model that no module of it declares.
            model: control.popup.visible ? control.delegateModel : null
            // qmllint enable type
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0
            Keys.onPressed: event => control.handleTyping(event)
        }

        background: Rectangle {
            radius: 8
            color: ColorTokens.windowBackground
            border.width: 1
            border.color: ColorTokens.cardStroke
        }
    }
}
