import QtQuick
import QtQuick.Controls.Basic
import TalvirUi

// A text input with an outline, a label that floats into the outline while the field has focus
// or text, a hint, and a help or error line under it.
TextField {
    id: control

    readonly property var tokens: TalvirTheme.components.textInput
    property string label
    property string helperText
    property string errorText
    readonly property bool hasError: errorText !== ""
    readonly property bool floating: activeFocus || text !== "" || preeditText !== ""
    // The label in the field while it is empty and unfocused; above it, on the outline, after.
    readonly property var labelStyle: !floating ? tokens.labelStyle
                                    : hasError ? tokens.floatingLabelStyle.withColor(tokens.errorColor)
                                    : activeFocus ? tokens.floatingLabelStyle
                                    : tokens.labelStyle
    readonly property real helperHeight: helper.visible ? helper.implicitHeight + 4 : 0

    implicitWidth: 280
    implicitHeight: tokens.textStyle.lineHeight + tokens.paddingTop + tokens.paddingBottom + helperHeight
    leftPadding: tokens.paddingLeft
    rightPadding: tokens.paddingRight
    topPadding: tokens.paddingTop
    bottomPadding: tokens.paddingBottom + helperHeight
    font: tokens.textStyle.font
    color: enabled ? tokens.textStyle.color : TalvirTheme.alpha(TalvirTheme.color.onSurface, 0.38)
    selectionColor: TalvirTheme.palette.tone(TalvirTone.Primary).border
    selectedTextColor: TalvirTheme.color.onSurface
    placeholderText: ""
    verticalAlignment: TextInput.AlignVCenter
    Accessible.name: label || hint.text
    Accessible.description: hasError ? errorText : helperText

    property alias hint: hint.text

    background: Item {
        implicitWidth: 280
        implicitHeight: control.implicitHeight

        Rectangle {
            id: outline
            anchors.left: parent.left
            anchors.right: parent.right
            height: parent.height - control.helperHeight
            radius: control.tokens.radius
            color: control.tokens.fillColor
            border.width: !control.enabled ? control.tokens.disabledWidth
                        : control.hasError ? (control.activeFocus ? control.tokens.focusedErrorWidth
                                                                  : control.tokens.errorWidth)
                        : control.activeFocus ? control.tokens.focusedWidth
                                              : control.tokens.outlineWidth
            border.color: !control.enabled ? control.tokens.disabledColor
                        : control.hasError ? (control.activeFocus ? control.tokens.focusedErrorColor
                                                                  : control.tokens.errorColor)
                        : control.activeFocus ? control.tokens.focusedColor
                                              : control.tokens.outlineColor
        }

        TalvirText {
            id: hint
            x: control.leftPadding
            y: control.topPadding
            height: control.tokens.textStyle.lineHeight
            visible: control.text === "" && (control.floating || control.label === "")
            textStyle: control.tokens.hintStyle
        }

        // The label floats onto the outline, with a gap cut into the line around it.
        Rectangle {
            visible: control.label !== ""
            x: control.floating ? control.leftPadding - control.tokens.labelGap : control.leftPadding
            y: control.floating ? -height / 2 : control.topPadding
            width: labelText.implicitWidth + (control.floating ? 2 * control.tokens.labelGap : 0)
            height: labelText.implicitHeight
            color: control.floating ? control.tokens.fillColor : "transparent"

            TalvirText {
                id: labelText
                anchors.centerIn: parent
                text: control.label
                textStyle: control.labelStyle
            }
        }

        TalvirText {
            id: helper
            anchors.left: parent.left
            anchors.leftMargin: control.tokens.paddingLeft
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: text !== ""
            text: control.hasError ? control.errorText : control.helperText
            textStyle: control.hasError ? control.tokens.helperStyle.withColor(control.tokens.errorColor)
                                        : control.tokens.helperStyle
            wrapMode: Text.Wrap
        }
    }
}
