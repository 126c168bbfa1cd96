import QtQuick
import QtQuick.Controls

// The root application: the navigator with the main page as its only page.
Item {
    id: app

    StackView {
        id: navigator
        objectName: "navigator"
        anchors.fill: parent
        initialItem: HostPage {}
        // Pages change at once, without animation.
        pushEnter: null
        pushExit: null
        popEnter: null
        popExit: null
        replaceEnter: null
        replaceExit: null
    }
}
