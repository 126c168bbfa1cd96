import QtQuick
import QtQuick.Layouts
import TalvirUi
import Proctyl

// One machine check: its verdict as an icon, its title, and its detail and fix when given.
RowLayout {
    id: row
    objectName: "check-row"

    property var check

    readonly property var look: Decisions.checkIcon(check.level)
    readonly property color lookColor: look.colorRole === "warning" ? "#B45309"
                                                                     : TalvirTheme.color[look.colorRole]

    spacing: 12

    TalvirIcon {
        objectName: "check-icon"
        Layout.alignment: Qt.AlignTop
        name: row.look.icon
        size: 20
        color: row.lookColor
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        TalvirText {
            objectName: "check-title"
            Layout.fillWidth: true
            text: row.check.title
            wrapMode: Text.Wrap
        }
        TalvirText {
            objectName: "check-detail"
            Layout.fillWidth: true
            visible: row.check.detail !== undefined
            text: row.check.detail !== undefined ? row.check.detail : ""
            textStyle: TalvirTheme.type.bodySmall
            wrapMode: Text.Wrap
        }
        TextEdit {
            objectName: "check-fix"
            Layout.fillWidth: true
            visible: row.check.fix !== undefined
            text: row.check.fix !== undefined ? row.check.fix : ""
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
