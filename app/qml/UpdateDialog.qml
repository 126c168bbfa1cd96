import QtQuick
import TalvirUi
import Proctyl

// The update confirmation. Its texts are given once when it opens and stay while it is open;
// its answer goes to `answer` when it has closed, whichever way it closed.
TalvirDialog {
    id: dialog
    objectName: "update-dialog"

    property UpdateDialogAnswer answer

    property string versionsText
    property bool versionsShown
    property string noteText
    property string laterText
    property string updateNowText

    onClosed: dialog.answer.end()

    PageCover {
        shown: dialog.visible
    }

    contentItem: Column {
        TalvirText {
            objectName: "update-dialog-versions"
            width: dialog.availableWidth
            visible: dialog.versionsShown
            text: dialog.versionsText
            textStyle: dialog.tokens.contentStyle
            wrapMode: Text.Wrap
        }
        Item {
            width: 1
            height: 8 * TalvirTheme.textScale
        }
        TalvirText {
            objectName: "update-dialog-note"
            width: dialog.availableWidth
            text: dialog.noteText
            textStyle: dialog.tokens.contentStyle
            wrapMode: Text.Wrap
        }
    }

    // The cancelling action first on every platform, so not a DialogButtonBox, which orders its
    // buttons by the platform's habit.
    footer: Item {
        implicitHeight: actions.implicitHeight + 24 * TalvirTheme.textScale

        Row {
            id: actions
            anchors.right: parent.right
            anchors.rightMargin: 24 * TalvirTheme.textScale
            spacing: 8 * TalvirTheme.textScale

            TalvirTextButton {
                objectName: "update-dialog-later"
                text: dialog.laterText
                onClicked: dialog.close()
            }
            TalvirFilledButton {
                objectName: "update-dialog-confirm"
                text: dialog.updateNowText
                onClicked: {
                    dialog.answer.chooseUpdate()
                    dialog.close()
                }
            }
        }
    }
}
