import QtQuick
import QtQuick.Layouts
import TalvirUi
import Proctyl

// One machine check: its verdict as an icon, its title, and its detail and fix when given.
RowLayout {
    id: row
    objectName: "check-row"

    property string title
    // undefined when the tool gave none
    property var detail
    property var fix
    // The look of its verdict.
    property string icon
    property color iconColor

    spacing: 12

    TalvirIcon {
        objectName: "check-icon"
        Layout.alignment: Qt.AlignTop
        name: row.icon
        size: 20
        color: row.iconColor
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        TalvirText {
            objectName: "check-title"
            Layout.fillWidth: true
            text: row.title
            wrapMode: Text.Wrap
        }
        TalvirText {
            objectName: "check-detail"
            Layout.fillWidth: true
            visible: row.detail !== undefined
            text: row.detail !== undefined ? row.detail : ""
            textStyle: TalvirTheme.type.bodySmall
            wrapMode: Text.Wrap
        }
        TextEdit {
            objectName: "check-fix"
            Layout.fillWidth: true
            visible: row.fix !== undefined
            text: row.fix !== undefined ? row.fix : ""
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
