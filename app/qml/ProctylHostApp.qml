import QtQuick
import TalvirUi
import Proctyl

// The root application: the navigator with the main page as its only page, and the message host
// above every page.
Item {
    id: app
    objectName: "proctyl-host-app"

    TalvirPageStack {
        id: navigator
        objectName: "navigator"
        anchors.fill: parent
        initialItem: HostPage {}
    }

    TalvirToastHost {
        closeText: Texts.close
    }
}
