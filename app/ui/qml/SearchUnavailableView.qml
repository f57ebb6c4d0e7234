import QtQuick
import Keystrel.UI

// The content of a search that found nothing: it names the text searched for, as typed.
ContentUnavailableView {
    property string query

    symbol: "magnifyingglass"
    title: qsTr("No Results for “%1”").arg(query)
    description: qsTr("Check the spelling or try a new search.")
}
