import QtQuick
import TalvirUi
import Proctyl

// While the server does not answer, a banner that says so in the stop alert's words, for a page
// that shows the server's addresses away from the panel (the projection page). It follows the
// status by itself; the page only places it and gives it its width.
Item {
    id: banner
    objectName: "server-down-banner"

    // The message's style: larger on a projected page than in the panel.
    property alias textStyle: alert.textStyle
    property alias iconSize: alert.iconSize

    visible: bannerState.shown
    implicitWidth: alert.implicitWidth
    implicitHeight: alert.implicitHeight

    ServerDownBannerState {
        id: bannerState
    }

    // Read out when it appears.
    Announcement {
        objectName: "server-down-announcement"
        channel: "server-down"
        text: bannerState.shown ? bannerState.text : ""
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }

    TalvirAlert {
        id: alert
        objectName: "server-down-alert"
        width: banner.width
        tone: TalvirTone.Danger
        message: bannerState.text
    }
}
