import QtQuick
import TalvirUi

// Text in one style of the type scale, with its exact line height.
Text {
    property var textStyle: TalvirTheme.type.bodyMedium

    font: textStyle.font
    color: textStyle.color
    lineHeight: textStyle.lineHeight
    lineHeightMode: Text.FixedHeight
    verticalAlignment: Text.AlignVCenter
}
