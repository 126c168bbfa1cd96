#pragma once

#include <QtQml/qqmlregistration.h>

#include "app/host_controller/host_check.h"
#include "app/platform/row_list_model.h"
#include "look_colours.h"

namespace proctyl {

// The checks of the last successful run, in the tool's order, for the unfolded machine-check row.
// New results update the rows in place, so a check row keeps its controls (and the focus or the
// selection in its fix text) across every run.
class MachineCheckList : public RowListModel<HostCheck> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("given by the machine-check row's state")

public:
    // `detail` and `fix` are empty, and `hasDetail` and `hasFix` false, when the tool gave none;
    // `icon` and `iconColor` are the look of the check's level.
    enum Role {
        LevelRole = Qt::UserRole + 1,
        TitleRole,
        DetailRole,
        HasDetailRole,
        FixRole,
        HasFixRole,
        IconRole,
        IconColorRole
    };

    using RowListModel::replaceRows;
    using RowListModel::RowListModel;

    // The colours of the view's theme, in which the icons are shown.
    void setColours(const LookColours& colours);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    LookColours colours_;
};

}  // namespace proctyl
