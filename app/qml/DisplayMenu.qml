import QtQuick
import TalvirUi
import Proctyl

// "Project onto": the displays that can show the projection, the one the panel is not on first
// and "This screen" last. A display plugged in while it is open appears in it.
TalvirMenu {
    id: menu
    objectName: "projection-display-menu"

    // The projection's control, which gives the rows and reads them anew on opening.
    property ProjectionControl choices

    signal chosen(int row)

    title: Texts.projectOnto

    onAboutToShow: choices.refreshChoices()

    Instantiator {
        model: menu.choices.choices
        delegate: TalvirMenuItem {
            required property string label
            required property int index
            objectName: "projection-display-" + index
            text: label
            onTriggered: menu.chosen(index)
        }
        onObjectAdded: (index, object) => menu.insertItem(index, object)
        onObjectRemoved: (index, object) => menu.removeItem(object)
    }
}
