import QtQuick
import QtQuick.Layouts
import TalvirUi
import Proctyl

// The addresses that the exam machines of the room open: each with its copy button, then the
// projection and the server's page on this machine. Without addresses, only the reason.
TalvirCard {
    id: card
    objectName: "address-card"

    property hostStatus status
    readonly property bool hasAddresses: card.status.urls.length > 0

    title: Texts.addressTitle
    subtitle: card.hasAddresses ? Texts.addressSubtitle : ""
    padding: 16

    ColumnLayout {
        spacing: 0

        AddressCardActions {
            id: actions
        }

        TalvirText {
            objectName: "address-none"
            Layout.fillWidth: true
            visible: !card.hasAddresses
            text: Texts.addressNone
            wrapMode: Text.Wrap
        }

        Repeater {
            model: card.hasAddresses ? card.status.urls : []
            AddressRow {
                required property string modelData
                Layout.fillWidth: true
                Layout.bottomMargin: 4
                address: modelData
            }
        }

        Flow {
            objectName: "address-actions"
            Layout.fillWidth: true
            Layout.topMargin: 8
            visible: card.hasAddresses
            spacing: 8

            TalvirFilledButton {
                objectName: "address-project"
                iconName: "qr_code"
                text: Texts.projectAddress
                onClicked: actions.project(card, card.status.urls)
            }
            TalvirOutlinedButton {
                objectName: "address-open"
                text: Texts.openOnThisMachine
                onClicked: actions.openOnThisMachine(card.status.port)
            }
        }
    }
}
