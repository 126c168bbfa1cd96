import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TalvirUi
import Proctyl

// The control panel: the cards of the main page in their fixed order, chosen for the status.
// Created once when the first status arrives; later statuses only rebind it, so its state lives on.
ColumnLayout {
    id: panel
    objectName: "panel"

    property var status

    readonly property var layout: Decisions.layout(status)

    spacing: 16

    PanelState {
        id: panelState
        onStopConfirmationRequested: (title, body, keep, confirm) => stopDialog.ask(title, body, keep, confirm)
    }

    StatusCard {
        id: statusCard
        Layout.fillWidth: true
        status: panel.status
        busy: panelState.busy
        onControl: command => panelState.control(command)
        onStop: {
            stopDialog.returnFocusTo = statusCard.moreButton
            panelState.confirmStop()
        }
    }

    Loader {
        objectName: "setup-slot"
        Layout.fillWidth: true
        active: panel.layout.setupCard
        visible: active
        sourceComponent: SetupRootCard {
            status: panel.status
        }
    }

    Loader {
        objectName: "address-slot"
        Layout.fillWidth: true
        active: panel.layout.addressCard
        visible: active
        sourceComponent: AddressCard {
            status: panel.status
        }
    }

    Loader {
        objectName: "main-card-slot"
        Layout.fillWidth: true
        active: panel.layout.mainCard
        visible: active
        sourceComponent: TalvirCard {
            objectName: "main-card"
            leftPadding: 0
            rightPadding: 0
            topPadding: 4
            bottomPadding: 4

            ColumnLayout {
                spacing: 0
                MachineCheckRow {
                    Layout.fillWidth: true
                }
                TalvirDivider {
                    Layout.fillWidth: true
                }
                AutostartRow {
                    Layout.fillWidth: true
                    status: panel.status
                    busy: panelState.busy
                    onControl: command => panelState.control(command)
                }
                TalvirDivider {
                    Layout.fillWidth: true
                }
                UpdateSection {
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.topMargin: 12
                    Layout.bottomMargin: 12
                    status: panel.status
                }
            }
        }
    }

    Footer {
        Layout.fillWidth: true
        status: panel.status
    }

    StopDialog {
        id: stopDialog
        parent: Overlay.overlay
        onConfirmed: panelState.stopConfirmed()
    }
}
