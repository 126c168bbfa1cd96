import QtQuick
import TalvirUi

// Text in one style of the type scale, with its exact line height: every line box is
// textStyle.lineHeight high, so n lines are n × lineHeight.
Text {
    id: text

    property var textStyle: TalvirTheme.type.bodyMedium

    // Read out by screen readers like any text on the page.
    Accessible.role: Accessible.StaticText
    Accessible.name: text.text
    Accessible.ignored: text.text.length === 0

    font: textStyle.font
    color: textStyle.color
    lineHeight: textStyle.lineHeight
    lineHeightMode: Text.FixedHeight
    verticalAlignment: Text.AlignVCenter
    // Qt gives the last line the font's own height when that is taller than the fixed line
    // height (display styles); the overhang is taken back here.
    bottomPadding: Math.min(0, textStyle.lineHeight - Math.ceil(metrics.height))

    FontMetrics {
        id: metrics
        font: text.font
    }
}
