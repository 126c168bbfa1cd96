import QtQuick
import TalvirUi

// The label of a button: an optional icon and its text, centred.
Item {
    id: content


    property string text
    property string iconName
    property bool iconOutlined: false
    property real iconSize: 18
    property var textStyle: TalvirTheme.type.buttonLabel
    property color color

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8 * TalvirTheme.textScale

        TalvirIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: content.iconName !== ""
            name: content.iconName
            outlined: content.iconOutlined
            size: content.iconSize
            color: content.color
        }
        TalvirText {
            // The button itself carries the text as its name; a screen reader need not hear it twice.
            Accessible.ignored: true
            anchors.verticalCenter: parent.verticalCenter
            visible: content.text !== ""
            text: content.text
            textStyle: content.textStyle.withColor(content.color)
            elide: Text.ElideRight
        }
    }
}
