#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "app/host_controller/host_status.h"

namespace proctyl {

// Which cards the control panel stacks for a status. The status card and the footer always show.
struct PanelLayout {
    Q_GADGET
    QML_VALUE_TYPE(panelLayout)
    Q_PROPERTY(bool setupCard MEMBER setupCard CONSTANT)
    Q_PROPERTY(bool addressCard MEMBER addressCard CONSTANT)
    Q_PROPERTY(bool mainCard MEMBER mainCard CONSTANT)

public:
    bool setupCard = false;    // below the status card: answering, and no administrator yet
    bool addressCard = false;  // installed and answering
    bool mainCard = false;     // installed: machine checks, start at boot, update section

    bool operator==(const PanelLayout&) const = default;
};

inline PanelLayout panelLayoutFor(const HostStatus& status) {
    PanelLayout layout;
    // Only an explicit "no administrator" shows the card; a status that does not say is not it.
    // A server that is not installed shows nothing but the status card and the footer.
    layout.setupCard = status.installed && status.answering() && status.rootExists.has_value() &&
                       !*status.rootExists;
    layout.addressCard = status.installed && status.answering();
    layout.mainCard = status.installed;
    return layout;
}

}  // namespace proctyl
