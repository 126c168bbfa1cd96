import QtQuick
import QtQuick.Layouts
import TalvirUi
import Proctyl

// The product's logo, name and tagline, in a row only as wide as it needs; by default the fixed
// branding of the current language.
RowLayout {
    id: mark

    property var branding: Branding.beta
    property real size: 40
    property bool showTagline: true
    // The widest the mark may get; the texts wrap beside the logo to stay within it.
    property real availableWidth: Infinity

    spacing: 8

    RoundedImage {
        objectName: "brand-logo"
        Layout.preferredWidth: mark.size
        Layout.preferredHeight: mark.size
        Layout.alignment: Qt.AlignVCenter
        radius: 0.22 * mark.size
        source: Branding.assetUrl(mark.branding.logoAsset)
        Accessible.role: Accessible.Graphic
        Accessible.name: Texts.logoLabel.arg(mark.branding.name)
    }

    ColumnLayout {
        Layout.alignment: Qt.AlignVCenter
        Layout.maximumWidth: Math.max(0, mark.availableWidth - mark.size - mark.spacing)
        spacing: 0

        TalvirText {
            objectName: "brand-name"
            Layout.fillWidth: true
            text: mark.branding.name
            textStyle: TalvirTheme.type.titleMedium.withWeight(700)
            wrapMode: Text.Wrap
        }
        TalvirText {
            objectName: "brand-tagline"
            Layout.fillWidth: true
            visible: mark.showTagline
            text: mark.branding.tagline
            textStyle: TalvirTheme.type.bodySmall
            wrapMode: Text.Wrap
        }
    }
}
