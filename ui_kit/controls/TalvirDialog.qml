import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import TalvirUi

// A modal dialog: a title, a text (or any content item) and buttons in the footer. `text` is the
// message in the dialog's content style; give contentItem for anything else.
Dialog {
    id: control

    readonly property var tokens: TalvirTheme.components.dialog
    property string text
    // Where the keyboard goes when the dialog closes: this item, or else the one that had the
    // focus when the dialog opened.
    property Item returnFocusTo: null
    property Item focusBefore: null

    onAboutToShow: focusBefore = returnFocusTo ? returnFocusTo
                                               : (parent && parent.Window.window ? parent.Window.window.activeFocusItem : null)
    onClosed: {
        if (focusBefore && focusBefore.visible && focusBefore.enabled)
            focusBefore.forceActiveFocus(Qt.TabFocusReason)
        focusBefore = null
    }

    // Screen readers (and Tab) take a dialog's parts in the order they were added to it, and Qt
    // adds the content after the header and the footer: the buttons were read before the text
    // above them.
    TalvirReadingOrder {
        items: [control.header, control.contentItem, control.footer]
    }

    modal: true
    anchors.centerIn: parent ? T.Overlay.overlay : undefined
    width: Math.min(560 * TalvirTheme.textScale, parent ? parent.width - 48 : 560)
    padding: 24 * TalvirTheme.textScale
    topPadding: 16 * TalvirTheme.textScale
    font: tokens.contentStyle.font

    header: TalvirText {
        objectName: control.objectName ? control.objectName + "-title" : ""
        visible: control.title !== ""
        leftPadding: 24 * TalvirTheme.textScale
        rightPadding: 24 * TalvirTheme.textScale
        topPadding: 24 * TalvirTheme.textScale
        text: control.title
        textStyle: control.tokens.titleStyle
        wrapMode: Text.Wrap
    }

    contentItem: TalvirText {
        objectName: control.objectName ? control.objectName + "-text" : ""
        text: control.text
        textStyle: control.tokens.contentStyle
        wrapMode: Text.Wrap
    }

    footer: DialogButtonBox {
        visible: count > 0
        alignment: Qt.AlignRight
        spacing: 8 * TalvirTheme.textScale
        padding: 24 * TalvirTheme.textScale
        topPadding: 0
        background: null
        delegate: TalvirTextButton {}
    }

    background: Rectangle {
        radius: control.tokens.radius
        color: control.tokens.background
        border.width: control.tokens.borderWidth
        TalvirElevation {
            level: 6
            radius: parent.radius
        }
    }

    T.Overlay.modal: Rectangle {
        color: TalvirTheme.alpha(TalvirTheme.color.scrim, 0.32)
    }
}
