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
    // Whether the actions may be built: the panel keeps them back while the card's first frame
    // is drawn, so that the server's state is on screen first and the actions come in the frame
    // after, with the cards below.
    property bool actionsAllowed: true
    signal restart()
    signal start()
    signal stop()

    // Where the keyboard goes back after the stop confirmation.
    readonly property Item moreButton: moreSlot.item
    readonly property bool wide: width - 32 >= stateBlock.implicitWidth + 16 + actions.implicitWidth

    padding: 16

    // Read out when the server's state changes, not on every refresh.
    Announcement {
        objectName: "status-announcement"
        channel: "server-status"
        text: card.look.announcement
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
        Accessible.ignored: text === ""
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

        // Each action is built the first time it shows (once `actionsAllowed`) and kept from then
        // on: the card of a running server builds no Start button, and the menu waits for its
        // first opening.
        RowLayout {
            id: actions
            objectName: "status-actions"
            Layout.alignment: card.wide ? (Qt.AlignRight | Qt.AlignVCenter) : Qt.AlignLeft
            visible: card.look.actionsShown
            spacing: 8

            TalvirShownOnce {
                shown: card.actionsAllowed && card.look.restartShown
                sourceComponent: TalvirOutlinedButton {
                    objectName: "status-restart"
                    enabled: !card.busy
                    text: Texts.restartServer
                    onClicked: card.restart()
                }
            }
            TalvirShownOnce {
                id: moreSlot
                shown: card.actionsAllowed && card.look.restartShown
                sourceComponent: TalvirIconButton {
                    id: moreButton
                    objectName: "status-more"
                    enabled: !card.busy
                    iconName: "more_vert"
                    text: Texts.moreActions
                    onClicked: {
                        menuSlot.active = true
                        menuSlot.item.open()
                    }

                    PageCover {
                        shown: menuSlot.item !== null && menuSlot.item.visible
                    }

                    Loader {
                        id: menuSlot
                        active: false
                        sourceComponent: TalvirMenu {
                            objectName: "status-more-menu"
                            parent: moreButton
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
                }
            }
            TalvirShownOnce {
                shown: card.actionsAllowed && card.look.startShown
                sourceComponent: TalvirFilledButton {
                    objectName: "status-start"
                    enabled: !card.busy
                    text: Texts.startServer
                    onClicked: card.start()
                }
            }
        }
    }
}
