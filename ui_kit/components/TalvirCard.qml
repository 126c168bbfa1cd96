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
    property real padding: 16
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding
    default property alias content: body.data
    readonly property bool hasHeading: title !== ""

    implicitWidth: 320
    implicitHeight: column.implicitHeight
    // Content that can reach into a rounded corner is clipped to the frame, anti-aliased (a
    // rectangular clip on the software renderer). Within a padding of at least the radius it
    // cannot, and the frame's own rounded background is enough: the layer (an off-screen pass,
    // its texture and the effect's shader) would cost start-up time and memory for nothing.
    readonly property bool clipsToFrame: Math.min(leftPadding, rightPadding, topPadding,
                                                  bottomPadding) < tokens.radius
    layer.enabled: clipsToFrame && GraphicsInfo.api !== GraphicsInfo.Software
                   && GraphicsInfo.api !== GraphicsInfo.Unknown
    layer.effect: TalvirRoundedClip {
        radius: card.tokens.radius
    }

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
            height: visible ? headingRow.implicitHeight + 32 : 0
            implicitHeight: height

            RowLayout {
                id: headingRow
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.leftMargin: 16
                anchors.rightMargin: 8
                anchors.topMargin: 16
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
                        Layout.topMargin: 2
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
            height: body.implicitHeight + card.topPadding + card.bottomPadding
            implicitHeight: height

            Item {
                id: body
                objectName: "talvir-card-body"
                x: card.leftPadding
                y: card.topPadding
                width: parent.width - card.leftPadding - card.rightPadding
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

    // The frame is drawn over the content, so that nothing shows across its line.
    Rectangle {
        anchors.fill: parent
        radius: card.tokens.radius
        color: "transparent"
        border.width: card.tokens.borderWidth
        border.color: card.tokens.borderColor
    }
}
