import QtQuick
import QtQuick.Controls
import TalvirUi
import Proctyl

// The main page: the brand bar, and below it a progress indicator until the first status is read,
// the error card when it cannot be read (with no status read before, or for longer than a short
// while), otherwise the server's status.
Page {
    id: page
    objectName: "host-page"
    title: Texts.brandName

    HostPageModel {
        id: model
        projection.window: page.Window.window
    }

    background: Rectangle {
        color: TalvirTheme.color.surfaceContainerLowest
    }

    header: BrandBar {
        practiceChip: model.practiceChip
    }
    footer: ProjectingBar {
        projection: model.projection
    }

    TalvirProgressIndicator {
        objectName: "host-loading"
        label: Texts.loadingStatus
        anchors.centerIn: parent
        visible: model.content === HostPageModel.Loading
    }

    ScrollView {
        id: scroller
        objectName: "host-scroll"
        anchors.fill: parent
        contentWidth: availableWidth
        visible: model.content !== HostPageModel.Loading
        // Nothing scrolls sideways: a horizontal bar would only lie, unseen, over the window's
        // bottom strip and take the clicks meant for the controls below it.
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

        // Tab and Shift+Tab bring the control they reach into view.
        TalvirFocusScroll {
            flickable: scroller.contentItem
        }

        Item {
            width: scroller.availableWidth
            implicitHeight: content.implicitHeight + 48

            // The failure card and the panel are loaded by their files, not named as types here,
            // so that the first frame (brand bar and progress indicator) waits for neither of
            // them nor for the many types the panel uses. What they show is given at creation,
            // as bindings.
            Loader {
                id: content
                objectName: "host-content"
                x: (parent.width - width) / 2
                y: 24
                width: Math.min(640, parent.width - 48)

                readonly property int shows: model.content
                onShowsChanged: load()
                Component.onCompleted: load()

                function load() {
                    if (shows === HostPageModel.Failed)
                        setSource("Failed.qml", { page: model })
                    else if (shows === HostPageModel.Panel)
                        setSource("Panel.qml", { page: model })
                    else
                        source = ""
                }
            }
        }
    }
}
