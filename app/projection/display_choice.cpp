#include "display_choice.h"

#include <cmath>

#include "app/l10n/host_l10n.h"

namespace proctyl {

namespace {

// The system's name as one short line: a monitor's name comes from its own firmware.
QString shownName(const QString& name) {
    constexpr int kLongest = 48;
    QString line;
    for (const QChar c : name) {
        if (c.isSpace())
            line.append(u' ');
        else if (!c.isNonCharacter() && c.category() != QChar::Other_Control &&
                 c.category() != QChar::Other_Format)
            line.append(c);
    }
    line = line.simplified();
    return line.size() > kLongest ? line.left(kLongest - 1).trimmed() + u'…' : line;
}

// A name that several displays share (two screens of one virtual server, two monitors of one
// model) tells none of them apart: such a display is called by its number instead.
bool hasOwnName(const QList<DisplayInfo>& displays, int index) {
    const QString name = shownName(displays.at(index).name);
    if (name.isEmpty())
        return false;
    for (int i = 0; i < displays.size(); ++i)
        if (i != index && shownName(displays.at(i).name) == name)
            return false;
    return true;
}

}  // namespace

QString displayLabel(const QList<DisplayInfo>& displays, int index, const HostL10n& l10n) {
    if (index < 0 || index >= displays.size())
        return {};
    const DisplayInfo& display = displays.at(index);
    const QString name = hasOwnName(displays, index)
                             ? shownName(display.name)
                             : l10n.text("projectScreenNumbered").arg(index + 1);
    // The size the system's display settings give: in the display's own pixels.
    const qint64 width = std::llround(display.geometry.width() * display.pixelRatio);
    const qint64 height = std::llround(display.geometry.height() * display.pixelRatio);
    return l10n.text("projectDisplayLabel")
        .arg(name, QString::number(width), QString::number(height));
}

QList<DisplayChoice> displayChoices(const QList<DisplayInfo>& displays, int panelDisplay,
                                    const HostL10n& l10n) {
    if (displays.size() < 2)
        return {};
    QList<DisplayChoice> choices;
    for (int i = 0; i < displays.size(); ++i)
        if (i != panelDisplay)
            choices.append({.label = displayLabel(displays, i, l10n), .display = i});
    choices.append({.label = l10n.text("projectThisScreen"), .display = -1});
    return choices;
}

}  // namespace proctyl
