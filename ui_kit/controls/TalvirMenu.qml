import QtQuick
import QtQuick.Controls.Basic
import TalvirUi

// A popup menu of TalvirMenuItem rows.
Menu {
    id: control

    readonly property var tokens: TalvirTheme.components.popupMenu
    // Where the keyboard goes back when the menu closes, unless something it opened (a dialog)
    // has taken the focus meanwhile.
    property Item returnFocusTo: null

    onClosed: {
        const window = parent ? parent.Window.window : null
        let now = window ? window.activeFocusItem : null
        // The focus is still in this menu, or nowhere: give it back.
        let ours = !now || !now.parent  // the window's root item holds the focus of nothing
        for (let item = now; item && !ours; item = item.parent)
            ours = item === control.contentItem || item === control.background
        if (returnFocusTo && ours && returnFocusTo.visible && returnFocusTo.enabled)
            returnFocusTo.forceActiveFocus(Qt.TabFocusReason)
    }

    topPadding: 4
    bottomPadding: 4
    font: tokens.textStyle.font
    delegate: TalvirMenuItem {}

    background: Rectangle {
        implicitWidth: 200
        radius: control.tokens.radius
        color: control.tokens.color
        border.width: control.tokens.borderWidth
        border.color: control.tokens.borderColor
        TalvirElevation {
            level: control.tokens.elevation
            radius: parent.radius
        }
    }
}
