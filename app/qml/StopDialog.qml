import QtQuick
import QtQuick.Controls
import TalvirUi
import Proctyl

// The confirmation before a stop. Its texts are given when it opens and kept while it is open.
TalvirDialog {
    id: dialog
    objectName: "stop-dialog"

    property string keepText
    property string confirmText
    signal confirmed()

    // Opens with the texts of the moment.
    function ask(title, body, keep, confirm) {
        dialog.title = title
        dialog.text = body
        dialog.keepText = keep
        dialog.confirmText = confirm
        open()
    }

    PageCover {
        shown: dialog.visible
    }

    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // The keyboard goes into the dialog, to the action that changes nothing.
    focus: true
    onOpened: keepButton.forceActiveFocus(Qt.TabFocusReason)

    footer: Row {
        layoutDirection: Qt.RightToLeft
        spacing: 8 * TalvirTheme.textScale
        rightPadding: 24 * TalvirTheme.textScale
        bottomPadding: 24 * TalvirTheme.textScale

        TalvirFilledButton {
            objectName: "stop-dialog-confirm"
            text: dialog.confirmText
            containerColor: TalvirTheme.color.error
            onClicked: {
                dialog.close()
                dialog.confirmed()
            }
        }
        TalvirTextButton {
            id: keepButton
            objectName: "stop-dialog-keep"
            text: dialog.keepText
            onClicked: dialog.close()
        }
    }
}
