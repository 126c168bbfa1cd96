#pragma once

#include <QList>
#include <QRect>
#include <QString>

namespace proctyl {

class HostL10n;

// One display as the system reports it.
struct DisplayInfo {
    QString name;    // what the system calls it (the monitor's model where known); may be empty
    QRect geometry;  // logical pixels, in the desktop's coordinates
    qreal pixelRatio = 1;  // device pixels per logical pixel: its own scale

    bool operator==(const DisplayInfo&) const = default;
};

// One entry of the projection's menu of displays.
struct DisplayChoice {
    QString label;
    int display = -1;  // its position in the system's list; -1 for "This screen"

    bool operator==(const DisplayChoice&) const = default;
};

// What the menu shows of a display: its name and its size in its own pixels ("Projector —
// 1920 × 1080"), "Screen N" (its place in the system's list) when it has no name of its own.
QString displayLabel(const QList<DisplayInfo>& displays, int index, const HostL10n& l10n);

// The menu of the projection: every display but the one the panel is on (`panelDisplay`, -1
// when not known), in the system's order, then "This screen". With fewer than two displays there
// is nothing to choose: the list is empty and the projection opens on the panel's screen.
QList<DisplayChoice> displayChoices(const QList<DisplayInfo>& displays, int panelDisplay,
                                    const HostL10n& l10n);

}  // namespace proctyl
