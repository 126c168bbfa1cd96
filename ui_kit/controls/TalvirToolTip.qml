import QtQuick
import QtQuick.Controls.Basic
import TalvirUi

// The kit's tooltip: a dark box with a light label.
ToolTip {
    id: control

    readonly property var tokens: TalvirTheme.components.tooltip

    delay: 500
    padding: 8 * TalvirTheme.textScale
    topPadding: 6 * TalvirTheme.textScale
    bottomPadding: 6 * TalvirTheme.textScale
    font: tokens.textStyle.font

    contentItem: TalvirText {
        text: control.text
        textStyle: control.tokens.textStyle
        wrapMode: Text.Wrap
    }

    background: Rectangle {
        radius: control.tokens.radius
        color: control.tokens.background
    }
}
