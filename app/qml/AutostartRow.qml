import QtQuick
import TalvirUi
import Proctyl

// Start at boot: the switch only ever shows the status's value (`on`); turning it asks for the
// command, and the switch follows when the refreshed status arrives.
TalvirListTile {
    id: row
    objectName: "autostart-row"

    property bool on: false
    property bool busy: false
    signal switched()

    text: Texts.autostartTitle
    subtitle: Texts.autostartSubtitle
    enabled: !busy
    // The switch is the one keyboard stop and the one thing a screen reader names here.
    focusPolicy: Qt.NoFocus
    Accessible.ignored: true
    onClicked: autostart.clicked()

    trailing: TalvirSwitch {
        id: autostart
        objectName: "autostart-switch"
        checked: row.on
        enabled: !row.busy
        Accessible.name: Texts.autostartTitle
        onClicked: {
            // A click toggles the control by itself: it goes back to showing the status's value.
            checked = Qt.binding(() => row.on)
            row.switched()
        }
    }
}
