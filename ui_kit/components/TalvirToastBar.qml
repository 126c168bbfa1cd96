import QtQuick
import QtQuick.Layouts
import TalvirUi

// One toast: the tone's icon, the message and a close button on a dark floating bar.
Rectangle {
    id: bar
    objectName: "talvir-toast"

    required property var host
    property string message
    property int tone: TalvirTone.Success
    property bool closing: false
    readonly property var tokens: TalvirTheme.components.snackBar
    readonly property var colors: TalvirTheme.palette.tone(tone)
    readonly property bool wide: host.windowWidth >= 640

    width: wide ? Math.min(420 * TalvirTheme.textScale, host.windowWidth - 30)
                : host.windowWidth - 30
    height: Math.max(48 * TalvirTheme.textScale, row.implicitHeight + 16 * TalvirTheme.textScale)
    x: (host.width - width) / 2
    y: host.height - height - 16
    radius: tokens.radius
    color: tokens.background
    clip: true
    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown
    layer.effect: TalvirRoundedClip {
        radius: bar.radius
    }
    Accessible.role: Accessible.AlertMessage
    Accessible.name: message

    // Closes with the closing animation, then goes.
    function close() {
        if (closing) return
        closing = true
        closeAnimation.start()
    }

    NumberAnimation on opacity {
        from: 0
        to: 1
        duration: 150
    }

    SequentialAnimation {
        id: closeAnimation
        NumberAnimation {
            target: bar
            property: "opacity"
            to: 0
            duration: 150
        }
        ScriptAction {
            script: {
                if (bar.host.current === bar) bar.host.current = null
                bar.visible = false
                bar.destroy()
            }
        }
    }

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16 * TalvirTheme.textScale
        anchors.rightMargin: 8 * TalvirTheme.textScale
        spacing: 12 * TalvirTheme.textScale

        TalvirIcon {
            objectName: "talvir-toast-icon"
            name: TalvirTheme.toneIcon(bar.tone)
            size: 20
            color: bar.tone === TalvirTone.Neutral ? "#FFFFFF" : bar.colors.border
        }
        TalvirText {
            objectName: "talvir-toast-message"
            Layout.fillWidth: true
            text: bar.message
            // A message may carry outside text (a folder's path): never read as markup.
            textFormat: Text.PlainText
            textStyle: bar.tokens.contentStyle
            wrapMode: Text.Wrap
        }
        TalvirIconButton {
            objectName: "talvir-toast-close"
            iconName: "close"
            iconSize: 20
            iconColor: "#CBD5E1"
            implicitWidth: 32 * TalvirTheme.textScale
            implicitHeight: 32 * TalvirTheme.textScale
            text: bar.host.closeText
            onClicked: bar.host.dismiss()
        }
    }
}
