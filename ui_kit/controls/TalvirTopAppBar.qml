import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import TalvirUi

// The bar at the top of a page: an optional leading item, the title and the page's actions
// (the bar's children).
ToolBar {
    id: control

    readonly property var tokens: TalvirTheme.components.topAppBar
    property string title
    property Item leading: null
    default property alias actions: actionRow.data

    implicitHeight: tokens.height
    leftPadding: leading ? 4 : tokens.titleSpacing
    rightPadding: 8
    topPadding: 0
    bottomPadding: tokens.bottomLineWidth
    font: tokens.titleStyle.font
    Accessible.name: title

    onLeadingChanged: if (leading) leading.parent = leadingSlot

    contentItem: RowLayout {
        spacing: 0

        Item {
            id: leadingSlot
            visible: control.leading !== null
            implicitWidth: control.leading ? control.leading.implicitWidth : 0
            implicitHeight: control.leading ? control.leading.implicitHeight : 0
            Layout.rightMargin: control.leading ? control.tokens.titleSpacing - 4 : 0
        }
        TalvirText {
            Layout.fillWidth: true
            text: control.title
            textStyle: control.tokens.titleStyle.withColor(control.tokens.foreground)
            horizontalAlignment: control.tokens.centerTitle ? Text.AlignHCenter : Text.AlignLeft
            elide: Text.ElideRight
        }
        Row {
            id: actionRow
            spacing: 4
        }
    }

    background: Rectangle {
        color: control.tokens.background
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: control.tokens.bottomLineWidth
            color: control.tokens.bottomLineColor
        }
    }
}
