import QtQuick
import QtQuick.Layouts
import TalvirUi
import Proctyl

// The first card of the panel: in which of four states the server is, and the actions that fit,
// as `look` says. It runs nothing itself; its actions call back into the panel.
TalvirCard {
    id: card
    objectName: "status-card"

    property statusCardLook look
    property bool busy: false
    signal restart()
    signal start()
    signal stop()

    // Where the keyboard goes back after the stop confirmation.
    readonly property Item moreButton: moreButton
    readonly property bool wide: width - 32 >= stateBlock.implicitWidth + 16 + actions.implicitWidth

    padding: 16

    // Read out when the server's state changes, not on every refresh.
    Announcement {
        objectName: "status-announcement"
        channel: "server-status"
        text: card.look.announcement
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }

    GridLayout {
        columns: card.wide ? 2 : 1
        columnSpacing: 16
        rowSpacing: 16

        RowLayout {
            id: stateBlock
            objectName: "status-state"
            Accessible.role: Accessible.Grouping
            Accessible.name: card.look.title
            Layout.maximumWidth: 400
            Layout.fillWidth: !card.wide
            spacing: 12

            TalvirIcon {
                objectName: "status-icon"
                Layout.alignment: Qt.AlignTop
                name: card.look.icon
                size: 36
                color: card.look.iconColor
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                TalvirText {
                    objectName: "status-title"
                    Layout.fillWidth: true
                    text: card.look.title
                    textStyle: TalvirTheme.type.titleLarge
                    wrapMode: Text.Wrap
                }
                TalvirText {
                    objectName: "status-advice"
                    Layout.fillWidth: true
                    text: card.look.advice
                    textStyle: TalvirTheme.type.bodySmall
                    wrapMode: Text.Wrap
                }
            }
        }

        RowLayout {
            id: actions
            objectName: "status-actions"
            Layout.alignment: card.wide ? (Qt.AlignRight | Qt.AlignVCenter) : Qt.AlignLeft
            visible: card.look.actionsShown
            spacing: 8

            TalvirOutlinedButton {
                objectName: "status-restart"
                visible: card.look.restartShown
                enabled: !card.busy
                text: Texts.restartServer
                onClicked: card.restart()
            }
            TalvirIconButton {
                id: moreButton
                objectName: "status-more"
                visible: card.look.restartShown
                enabled: !card.busy
                iconName: "more_vert"
                text: Texts.moreActions
                onClicked: moreMenu.open()

                PageCover {
                    shown: moreMenu.visible
                }

                TalvirMenu {
                    id: moreMenu
                    objectName: "status-more-menu"
                    returnFocusTo: moreButton
                    x: moreButton.width - width
                    y: moreButton.height

                    TalvirMenuItem {
                        objectName: "status-stop"
                        text: Texts.stopServerMenu
                        onTriggered: card.stop()
                    }
                }
            }
            TalvirFilledButton {
                objectName: "status-start"
                visible: card.look.startShown
                enabled: !card.busy
                text: Texts.startServer
                onClicked: card.start()
            }
        }
    }
}
