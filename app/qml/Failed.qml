import QtQuick
import QtQuick.Layouts
import TalvirUi
import Proctyl

// The error card shown when the status cannot be read.
TalvirCard {
    id: card
    objectName: "host-failed"

    property string description
    property string announcement
    signal tryAgain()

    padding: 16

    Announcement {
        objectName: "failed-announcement"
        channel: "server-status"
        text: card.announcement
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
        Accessible.ignored: text === ""
    }

    ColumnLayout {
        spacing: 0

        TalvirText {
            objectName: "host-failed-title"
            Layout.fillWidth: true
            text: Texts.failedTitle
            textStyle: TalvirTheme.type.titleLarge
            wrapMode: Text.Wrap
        }
        TalvirText {
            objectName: "host-failed-description"
            Layout.fillWidth: true
            Layout.topMargin: 8 * TalvirTheme.textScale
            text: card.description
            wrapMode: Text.Wrap
        }
        TalvirFilledButton {
            objectName: "host-try-again"
            Layout.topMargin: 16 * TalvirTheme.textScale
            text: Texts.tryAgain
            onClicked: card.tryAgain()
        }
    }
}
