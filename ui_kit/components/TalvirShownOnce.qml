import QtQuick

// A slot that builds its component the first time `shown` is true and keeps it from then on,
// shown while `shown` is. A control that a page may never need (the Start button while the
// server runs, a tooltip nobody hovers) costs nothing until then; once built it is never built
// again, so it keeps its state and the keyboard focus when it hides and shows.
Loader {
    property bool shown: false

    active: false
    visible: shown
    // Set from handlers, not bound: a binding on `active` that read what the loading changes
    // would be re-entered while it loads.
    onShownChanged: if (shown) active = true
    Component.onCompleted: if (shown) active = true
}
