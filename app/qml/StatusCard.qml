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
    // Sizes are given at the usual text size and grow with the text (sizeScale, of the card).
    readonly property real gap: 16 * sizeScale
    // The state block and the actions share one line while the card is wide enough for both.
    readonly property bool wide: width - 2 * padding * sizeScale
                                 >= stateBlock.implicitWidth + gap + actions.implicitWidth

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

    // The state block (icon, then title above advice, at most 400 wide at the usual text size)
    // and the actions, pushed to the two ends of one line, or the actions below when the card is
    // too narrow. Placed by bindings, not by layouts: a layout of wrapping texts inside a layout
    // lays the card out again and again once the text is larger (a polish loop).
    Item {
        id: body
        implicitHeight: card.wide ? Math.max(stateBlock.height, actions.shownHeight)
                                  : stateBlock.height
                                    + (actions.shownHeight > 0 ? card.gap + actions.shownHeight : 0)

        Item {
            id: stateBlock
            objectName: "status-state"
            Accessible.role: Accessible.Grouping
            Accessible.name: card.look.title

            readonly property real textsX: icon.width + 12 * card.sizeScale
            implicitWidth: textsX + Math.max(title.implicitWidth, advice.implicitWidth)
            width: Math.min(400 * card.sizeScale, card.wide ? implicitWidth : body.width)
            height: Math.max(icon.height, texts.implicitHeight)
            y: card.wide ? (body.height - height) / 2 : 0

            TalvirIcon {
                id: icon
                objectName: "status-icon"
                visible: !card.look.working
                name: card.look.icon
                size: 36
                color: card.look.iconColor
            }
            // While a command runs, in the icon's place.
            TalvirProgressIndicator {
                objectName: "status-working"
                visible: card.look.working
                running: visible
                size: icon.width
                strokeWidth: 3 * card.sizeScale
                label: card.look.title
            }
            Column {
                id: texts
                x: stateBlock.textsX
                width: stateBlock.width - stateBlock.textsX
                TalvirText {
                    id: title
                    objectName: "status-title"
                    width: parent.width
                    text: card.look.title
                    textStyle: TalvirTheme.type.titleLarge
                    wrapMode: Text.Wrap
                }
                TalvirText {
                    id: advice
                    objectName: "status-advice"
                    width: parent.width
                    text: card.look.advice
                    textStyle: TalvirTheme.type.bodySmall
                    wrapMode: Text.Wrap
                }
                // The state above is the last one read: the reads fail since. It wraps within the
                // state's width (it takes no part in it), so it never pushes the actions below.
                TalvirText {
                    objectName: "status-read-failed"
                    width: parent.width
                    topPadding: 4 * card.sizeScale
                    visible: card.look.note.length > 0
                    text: card.look.note
                    textStyle: TalvirTheme.type.bodySmall.withWeight(600)
                    color: card.look.noteColor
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
            readonly property real shownHeight: visible ? implicitHeight : 0
            x: card.wide ? body.width - width : 0
            y: card.wide ? (body.height - height) / 2 : stateBlock.height + card.gap
            visible: card.look.actionsShown
            spacing: 8 * card.sizeScale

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
