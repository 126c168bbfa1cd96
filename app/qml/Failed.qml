import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Proctyl

// The error card shown when the status cannot be read.
Rectangle {
    id: card
    objectName: "host-failed"

    property string description
    signal tryAgain()

    implicitHeight: column.implicitHeight + 32
    color: "#FFFFFF"
    radius: 12
    border.color: "#E2E8F0"

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 0

        Label {
            objectName: "host-failed-title"
            Layout.fillWidth: true
            text: Texts.failedTitle
            font.pixelSize: 18
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "host-failed-description"
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: card.description
            wrapMode: Text.Wrap
        }
        Button {
            objectName: "host-try-again"
            Layout.topMargin: 16
            text: Texts.tryAgain
            highlighted: true
            onClicked: card.tryAgain()
        }
    }
}
