import QtQuick
import QtQuick.Layouts
import TalvirUi
import Proctyl

// The addresses that the exam machines of the room open: each with its copy button, then the
// projection and the server's page on this machine. Without addresses, only the reason.
TalvirCard {
    id: card
    objectName: "address-card"

    // The main page's model: its addresses, and where the buttons' presses go.
    property HostPageModel page

    title: Texts.addressTitle
    subtitle: card.page.addressSubtitle
    padding: 16

    ColumnLayout {
        spacing: 0

        TalvirText {
            objectName: "address-none"
            Layout.fillWidth: true
            visible: card.page.addresses.empty
            text: Texts.addressNone
            wrapMode: Text.Wrap
        }

        Repeater {
            model: card.page.addresses
            // A row of the model: a refresh with the same addresses keeps it.
            AddressRow {
                Layout.fillWidth: true
                Layout.bottomMargin: 4 * TalvirTheme.textScale
            }
        }

        Flow {
            objectName: "address-actions"
            Layout.fillWidth: true
            Layout.topMargin: 8 * TalvirTheme.textScale
            visible: !card.page.addresses.empty
            spacing: 8 * TalvirTheme.textScale

            // With two displays or more it opens the menu of displays; with one it projects.
            TalvirFilledButton {
                id: projectButton
                objectName: "address-project"
                iconName: "qr_code"
                text: Texts.projectAddress
                Accessible.role: card.page.projection.choices.empty ? Accessible.Button
                                                                    : Accessible.ButtonMenu
                onClicked: {
                    if (card.page.projection.choices.empty) {
                        card.page.project(card)
                    } else {
                        displayMenuSlot.active = true
                        displayMenuSlot.item.open()
                    }
                }

                PageCover {
                    shown: displayMenuSlot.item !== null && displayMenuSlot.item.visible
                }

                Loader {
                    id: displayMenuSlot
                    active: false
                    sourceComponent: DisplayMenu {
                        parent: projectButton
                        y: projectButton.height
                        choices: card.page.projection
                        returnFocusTo: projectButton
                        onChosen: (row) => card.page.projection.projectOn(row, card)
                    }
                }

                // A projection that ends, any way, gives the keyboard back here.
                Connections {
                    target: card.page.projection
                    function onClosed() { projectButton.forceActiveFocus(Qt.OtherFocusReason) }
                }
            }
            TalvirOutlinedButton {
                objectName: "address-open"
                text: Texts.openOnThisMachine
                onClicked: card.page.openServerPage()
            }
        }
    }
}
