import QtQuick
import Keystrel.UI

// One choice of a row of mutually exclusive choices: prominent while on, standard while off.
KitButton {
    property bool isOn: false

    prominent: isOn
    Accessible.checkable: true
    Accessible.checked: isOn
    Accessible.selected: isOn
}
