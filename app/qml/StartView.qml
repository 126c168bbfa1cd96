import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Basic.impl
import QtQuick.Templates as T
import TalvirUi
import Proctyl

// What the window shows from its first frame until the application is built: the main page as
// it looks before the first status is read (the brand bar, the progress indicator in the middle
// of the page below it), alike to the pixel, in Qt Quick's own items. The first frame so waits for
// none of the page's many types, which load meanwhile on the loader thread.
//
// The controls' modules are imported, unused, for the page that follows. Their plugins are set up
// on the UI thread while the loader thread waits; the first frame holds the UI thread for as long
// as it is drawn. Imported here, they are set up before that frame; imported first by the page,
// they would hold the page's loading back until the frame is on screen.
Item {
    id: start
    objectName: "start-view"

    Rectangle {
        anchors.fill: parent
        color: TalvirTheme.color.surfaceContainerLowest
    }

    BrandBar {
        id: bar
        width: start.width
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: bar.height

        // The progress indicator's arc (TalvirProgressIndicator) without the control around it.
        TalvirArc {
            objectName: "start-progress-arc"
            width: 40
            height: 40
            anchors.centerIn: parent
            sweep: 270
            strokeWidth: 4
            color: TalvirTheme.components.progressIndicator.color
            turning: start.visible
            Accessible.role: Accessible.ProgressBar
            Accessible.name: Texts.loadingStatus
        }
    }
}
