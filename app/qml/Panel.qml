import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TalvirUi
import Proctyl

// The control panel: the cards of the main page in their fixed order, as the page's model stacks
// them. Created once when the first status arrives; later statuses only change what it binds to,
// so its state lives on.
ColumnLayout {
    id: panel
    objectName: "panel"

    // The main page's model, which every card binds to.
    property HostPageModel page

    // At the usual text size; gaps grow with the text.
    spacing: 16 * TalvirTheme.textScale

    // The status card's state is drawn first; its actions and the cards below it come in the frame
    // after: the server's state is on screen without waiting for the whole panel to be built.
    FrameDrawn {
        id: statusDrawn
    }

    PanelState {
        id: panelState
        onStopConfirmationRequested: (title, body, keep, confirm) => stopDialog.item.ask(title, body, keep, confirm)
    }

    // Read out once when the server stops by itself.
    Announcement {
        objectName: "server-stop-announcement"
        channel: "server-stop"
        text: panel.page.stopAlert.announcement
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
        // No empty alert for a screen reader to come across while there is nothing to say.
        Accessible.ignored: text === ""
    }

    // Above the status card when the server stopped by itself, with the card's own action. Built
    // with the cards below: it shows only after two reads.
    Loader {
        objectName: "server-stop-alert-slot"
        Layout.fillWidth: true
        active: statusDrawn.drawn
        visible: active && panel.page.stopAlert.shown
        sourceComponent: TalvirAlert {
            objectName: "server-stop-alert"
            tone: panel.page.stopAlert.success ? TalvirTone.Success : TalvirTone.Danger
            message: panel.page.stopAlert.text

            TalvirOutlinedButton {
                objectName: "server-stop-alert-action"
                visible: panel.page.stopAlert.restartShown
                enabled: !panelState.busy
                text: Texts.restartServer
                onClicked: panelState.restartServer()
            }
            TalvirFilledButton {
                objectName: "server-stop-alert-action"
                visible: panel.page.stopAlert.startShown
                enabled: !panelState.busy
                text: Texts.startServer
                onClicked: panelState.startServer()
            }
            TalvirIconButton {
                objectName: "server-stop-alert-close"
                iconName: "close"
                text: Texts.close
                onClicked: panel.page.dismissStopAlert()
            }
        }
    }

    StatusCard {
        id: statusCard
        Layout.fillWidth: true
        look: panel.page.statusCard
        busy: panelState.busy
        actionsAllowed: statusDrawn.drawn
        onRestart: panelState.restartServer()
        onStart: panelState.startServer()
        onStop: {
            stopDialog.item.returnFocusTo = statusCard.moreButton
            panelState.confirmStop()
        }
    }

    Loader {
        objectName: "setup-slot"
        Layout.fillWidth: true
        active: statusDrawn.drawn && panel.page.layout.setupCard
        visible: active
        sourceComponent: SetupRootCard {
            onOpen: panel.page.openSetupPage()
        }
    }

    Loader {
        objectName: "address-slot"
        Layout.fillWidth: true
        active: statusDrawn.drawn && panel.page.layout.addressCard
        visible: active
        sourceComponent: AddressCard {
            page: panel.page
        }
    }

    Loader {
        objectName: "main-card-slot"
        Layout.fillWidth: true
        active: statusDrawn.drawn && panel.page.layout.mainCard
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
                    on: panel.page.autostart
                    busy: panelState.busy
                    onSwitched: panelState.switchAutostart()
                }
                TalvirDivider {
                    Layout.fillWidth: true
                }
                UpdateSection {
                    Layout.fillWidth: true
                    Layout.leftMargin: 16 * TalvirTheme.textScale
                    Layout.rightMargin: 16 * TalvirTheme.textScale
                    Layout.topMargin: 12 * TalvirTheme.textScale
                    Layout.bottomMargin: 12 * TalvirTheme.textScale
                }
            }
        }
    }

    Loader {
        objectName: "footer-slot"
        Layout.fillWidth: true
        active: statusDrawn.drawn
        visible: active
        sourceComponent: Footer {
            links: panel.page.footerLinks
            onFollow: row => panel.page.followFooterLink(row)
        }
    }

    // Built with the cards below: asked for only from the status card's menu.
    Loader {
        id: stopDialog
        active: statusDrawn.drawn
        // A dialog takes no place among the cards.
        visible: false
        sourceComponent: StopDialog {
            parent: Overlay.overlay
            onConfirmed: panelState.stopConfirmed()
        }
    }
}
