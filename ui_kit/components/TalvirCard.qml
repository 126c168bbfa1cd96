import QtQuick
import QtQuick.Layouts
import TalvirUi

// A framed section of a page: an optional heading (title, subtitle, trailing item) over a line,
// then the content (the card's child) inside `padding`. Give it an objectName as its key.
Item {
    id: card

    readonly property var tokens: TalvirTheme.components.card
    property string title
    // Shown only under a title.
    property string subtitle
    // At the right end of the heading, e.g. a menu button; shown only with a title.
    property Item trailing: null
    // Paddings at the usual text size; they grow with the text (TalvirTheme.textScale).
    property real padding: 16
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding
    default property alias content: body.data
    readonly property bool hasHeading: title !== ""
    readonly property real sizeScale: TalvirTheme.textScale

    implicitWidth: 320
    implicitHeight: column.implicitHeight
    // The colour around the card: a card whose content can reach into a rounded corner covers
    // the corners with it.
    property color backdropColor: TalvirTheme.color.surfaceContainerLowest
    // Content that can reach into a rounded corner (a padding smaller than the radius) is
    // covered there, outside the arc, by the backdrop colour, drawn over the content as the
    // frame is. Within a padding of at least the radius it cannot, and the frame's own rounded
    // background is enough. No off-screen layer clips it: that would draw the whole card again
    // on every change inside it, such as each step of a turning progress ring.
    readonly property bool clipsToFrame: Math.min(leftPadding, rightPadding, topPadding,
                                                  bottomPadding) * sizeScale < tokens.radius

    onTrailingChanged: if (trailing) trailing.parent = trailingSlot

    Rectangle {
        anchors.fill: parent
        radius: card.tokens.radius
        color: card.tokens.color
    }

    Column {
        id: column
        width: card.width
        clip: true

        Item {
            objectName: "talvir-card-heading"
            visible: card.hasHeading
            width: parent.width
            height: visible ? headingRow.implicitHeight + 32 * card.sizeScale : 0
            implicitHeight: height

            RowLayout {
                id: headingRow
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.leftMargin: 16 * card.sizeScale
                anchors.rightMargin: 8 * card.sizeScale
                anchors.topMargin: 16 * card.sizeScale
                spacing: 0

                ColumnLayout {
                    objectName: "talvir-card-heading-column"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    spacing: 0

                    TalvirText {
                        objectName: "talvir-card-title"
                        Layout.fillWidth: true
                        text: card.title
                        textStyle: TalvirTheme.type.titleSmall
                        wrapMode: Text.Wrap
                    }
                    TalvirText {
                        objectName: "talvir-card-subtitle"
                        Layout.fillWidth: true
                        Layout.topMargin: 2 * card.sizeScale
                        visible: card.subtitle !== ""
                        text: card.subtitle
                        textStyle: TalvirTheme.type.bodySmall
                        wrapMode: Text.Wrap
                    }
                }
                Item {
                    id: trailingSlot
                    Layout.alignment: Qt.AlignVCenter
                    visible: card.trailing !== null
                    implicitWidth: card.trailing ? card.trailing.implicitWidth : 0
                    implicitHeight: card.trailing ? card.trailing.implicitHeight : 0
                }
            }
        }

        TalvirDivider {
            objectName: "talvir-card-divider"
            visible: card.hasHeading
            width: parent.width
        }

        Item {
            width: parent.width
            height: body.implicitHeight + (card.topPadding + card.bottomPadding) * card.sizeScale
            implicitHeight: height

            Item {
                id: body
                objectName: "talvir-card-body"
                x: card.leftPadding * card.sizeScale
                y: card.topPadding * card.sizeScale
                width: parent.width - (card.leftPadding + card.rightPadding) * card.sizeScale
                height: implicitHeight
                implicitHeight: childrenRect.height

                // The content is stretched to the card's width less the padding.
                onChildrenChanged: {
                    for (let i = 0; i < children.length; ++i) {
                        children[i].width = Qt.binding(() => body.width)
                    }
                }
            }
        }
    }

    Item {
        objectName: "talvir-card-corners"
        anchors.fill: parent
        visible: card.clipsToFrame
        clip: true

        // A band around the card whose inner edge is the card's rounded outline: inside the
        // card's box only the corners outside the arc remain of it. It reaches the box's corner
        // once it is wider than (√2 − 1) × the radius.
        Rectangle {
            readonly property real band: Math.ceil(card.tokens.radius / 2) + 1
            anchors.fill: parent
            anchors.margins: -band
            radius: card.tokens.radius + band
            color: "transparent"
            border.width: band
            border.color: card.backdropColor
        }
    }

    // The frame is drawn over the content, so that nothing shows across its line.
    Rectangle {
        anchors.fill: parent
        radius: card.tokens.radius
        color: "transparent"
        border.width: card.tokens.borderWidth
        border.color: card.tokens.borderColor
    }
}
