import QtQuick
import QtQuick.Controls.Basic
import TalvirUi

// A one-line search field with a search icon and a hint.
TextField {
    id: control

    readonly property var tokens: TalvirTheme.components.searchBar
    property alias hint: hintText.text

    implicitWidth: 320
    implicitHeight: Math.max(tokens.minHeight, tokens.textStyle.lineHeight + topPadding + bottomPadding)
    leftPadding: tokens.paddingLeft + 20 + 8
    rightPadding: tokens.paddingRight
    topPadding: 0
    bottomPadding: 0
    verticalAlignment: TextInput.AlignVCenter
    font: tokens.textStyle.font
    color: tokens.textStyle.color
    selectionColor: TalvirTheme.palette.tone(TalvirTone.Primary).border
    selectedTextColor: TalvirTheme.color.onSurface
    Accessible.name: hintText.text
    Accessible.role: Accessible.EditableText

    background: Rectangle {
        implicitWidth: 320
        implicitHeight: control.tokens.minHeight
        radius: control.tokens.radius
        color: control.tokens.background
        border.width: control.activeFocus ? 2 : control.tokens.borderWidth
        border.color: control.activeFocus ? TalvirTheme.color.primary : control.tokens.borderColor

        TalvirIcon {
            anchors.verticalCenter: parent.verticalCenter
            x: control.tokens.paddingLeft
            name: "search"
            size: 20
            color: TalvirTheme.color.onSurfaceVariant
        }
        TalvirText {
            id: hintText
            x: control.leftPadding
            anchors.verticalCenter: parent.verticalCenter
            visible: control.text === "" && control.preeditText === ""
            textStyle: control.tokens.hintStyle
        }
    }
}
