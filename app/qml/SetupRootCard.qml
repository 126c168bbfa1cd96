import QtQuick
import QtQuick.Layouts
import TalvirUi
import Proctyl

// A new server without an administrator: its one button opens, on this machine, the page where
// the first (root) administrator is created.
TalvirCard {
    id: card
    objectName: "host-setup-root"

    signal open()

    title: Texts.setupTitle
    subtitle: Texts.setupSubtitle
    padding: 16

    Item {
        implicitHeight: open.implicitHeight
        TalvirFilledButton {
            id: open
            objectName: "host-setup-root-open"
            iconName: "admin_panel_settings"
            iconOutlined: true
            text: Texts.setupButton
            onClicked: card.open()
        }
    }
}
