import QtQuick
import QtQuick.Controls.Basic

// The navigator of pages. Pages change at once, on every platform: no transition plays when a
// page is pushed, popped or replaced.
StackView {
    pushEnter: null
    pushExit: null
    popEnter: null
    popExit: null
    replaceEnter: null
    replaceExit: null
}
