import QtQuick
import Keystrel.UI

// One still placeholder bar of a loading view. Without a size it takes its implicit one, or what its layout
// gives it.
Rectangle {
    color: ColorTokens.skeleton
    Accessible.ignored: true
}
