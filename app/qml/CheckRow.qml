import QtQuick
import QtQuick.Layouts
import TalvirUi
import Proctyl

// One machine check: its verdict as an icon, its title, and its detail and fix when given.
RowLayout {
    id: row
    objectName: "check-row"

    property string title
    // Shown when the tool gave them.
    property string detail
    property bool hasDetail
    property string fix
    property bool hasFix
    // The look of its verdict.
    property string icon
    property color iconColor

    spacing: 12 * TalvirTheme.textScale

    TalvirIcon {
        objectName: "check-icon"
        Layout.alignment: Qt.AlignTop
        name: row.icon
        size: 20
        color: row.iconColor
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2 * TalvirTheme.textScale
        TalvirText {
            objectName: "check-title"
            Layout.fillWidth: true
            text: row.title
            wrapMode: Text.Wrap
        }
        TalvirText {
            objectName: "check-detail"
            Layout.fillWidth: true
            visible: row.hasDetail
            text: row.detail
            textStyle: TalvirTheme.type.bodySmall
            wrapMode: Text.Wrap
        }
        TextEdit {
            objectName: "check-fix"
            Layout.fillWidth: true
            visible: row.hasFix
            text: row.fix
            // The tool's words: shown as the characters they are.
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            selectByKeyboard: true
            wrapMode: Text.Wrap
            font: TalvirTheme.type.bodySmall.font
            color: TalvirTheme.type.bodySmall.color
            selectionColor: TalvirTheme.color.primaryContainer
        }
    }
}
