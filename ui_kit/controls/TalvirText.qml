import QtQuick
import TalvirUi

// Text in one style of the type scale, with its exact line height: every line box is
// textStyle.lineHeight high, so n lines are n × lineHeight. Plain text: what it shows often comes
// from outside (a server's answer), and Qt's automatic format would draw markup in it and fetch
// the images it names. Markup the kit writes itself sets textFormat where it does.
Text {
    id: text

    property var textStyle: TalvirTheme.type.bodyMedium

    textFormat: Text.PlainText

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
