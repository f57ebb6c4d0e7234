import QtQuick
import Keystrel.UI
import Keystrel.Results

// A clock text in the live clock's look (title-2 size, black, italic, monospaced digits), in one colour.
Text {
    textFormat: Text.PlainText
    maximumLineCount: 1
    font: TextStyles.clockFont()
}
