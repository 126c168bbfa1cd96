import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import TalvirUi

// A row of a list: a leading icon, a title with an optional subtitle, and an optional trailing
// item (a switch, a button). Clickable when something listens to clicked().
ItemDelegate {
    id: control

    readonly property var tokens: TalvirTheme.components.listTile
    property string iconName
    property string subtitle
    property Item trailing: null

    // What the texts beside the leading icon take, and the trailing item after them.
    readonly property real leadingWidth: iconName !== ""
        ? Math.max(tokens.minLeadingWidth, leading.implicitWidth) + tokens.horizontalTitleGap : 0
    readonly property real trailingWidth: trailing
        ? tokens.horizontalTitleGap + trailingSlot.implicitWidth : 0
    // The trailing item moves below the texts when the title would not fit whole beside it (larger
    // text, a narrow window). Read from implicit widths and the row's own width only, never from
    // where the layout put things, so laying out comes to an end.
    readonly property bool trailingBelow: trailing !== null
        && availableWidth < leadingWidth + title.implicitWidth + trailingWidth

    // As wide as everything on one line, wherever the trailing item is.
    implicitWidth: Math.max(implicitBackgroundWidth,
                            leadingWidth + Math.max(title.implicitWidth, subtitleText.implicitWidth)
                            + trailingWidth + leftPadding + rightPadding)
    // Room above and below the texts also when they are taller than the minimum height.
    implicitHeight: Math.max(implicitBackgroundHeight,
                             subtitle ? tokens.twoLineMinHeight : tokens.minHeight,
                             implicitContentHeight + topPadding + bottomPadding)
    leftPadding: tokens.paddingLeft
    rightPadding: tokens.paddingRight
    topPadding: Math.max(tokens.paddingTop, tokens.minVerticalPadding)
    bottomPadding: Math.max(tokens.paddingBottom, tokens.minVerticalPadding)
    font: tokens.titleStyle.font
    Accessible.name: text
    // A screen reader's "press" (Qt 6.4 answers it without clicking).
    Accessible.onPressAction: clicked()
    // Enter acts like Space, as on the platform's own buttons.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    onTrailingChanged: if (trailing) trailing.parent = trailingSlot

    contentItem: GridLayout {
        columns: 3
        columnSpacing: control.tokens.horizontalTitleGap
        rowSpacing: control.tokens.minVerticalPadding

        Item {
            Layout.row: 0
            Layout.column: 0
            visible: control.iconName !== ""
            Layout.minimumWidth: control.tokens.minLeadingWidth
            implicitWidth: leading.implicitWidth
            implicitHeight: leading.implicitHeight
            TalvirIcon {
                id: leading
                anchors.centerIn: parent
                name: control.iconName
                color: control.tokens.iconColor
            }
        }
        ColumnLayout {
            Layout.row: 0
            Layout.column: 1
            Layout.fillWidth: true
            spacing: 0
            TalvirText {
                id: title
                objectName: "list-tile-title"
                Layout.fillWidth: true
                text: control.text
                textStyle: control.tokens.titleStyle
                elide: Text.ElideRight
            }
            TalvirText {
                id: subtitleText
                Layout.fillWidth: true
                visible: control.subtitle !== ""
                text: control.subtitle
                textStyle: control.tokens.subtitleStyle
                wrapMode: Text.Wrap
            }
        }
        // Beside the texts, or under them where the title starts.
        Item {
            id: trailingSlot
            Layout.row: control.trailingBelow ? 1 : 0
            Layout.column: control.trailingBelow ? 1 : 2
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            visible: control.trailing !== null
            implicitWidth: control.trailing ? control.trailing.implicitWidth : 0
            implicitHeight: control.trailing ? control.trailing.implicitHeight : 0
        }
    }

    background: Rectangle {
        color: "transparent"
        TalvirStateLayer {
            color: TalvirTheme.color.onSurface
            hovered: control.hovered
            pressed: control.down
        }
        TalvirFocusRing {
            anchors.margins: 2
            control: control
            controlRadius: 4
            gap: 0
        }
    }
}
