#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include "app/host_controller/host_status.h"
#include "app/l10n/host_l10n.h"
#include "app/platform/row_list_model.h"
#include "footer_links.h"

namespace proctyl {

// The footer's links for the view, kept current as the status and the language change. Each row
// keeps its delegate: after a change of language the language link is the same control, now
// named in the other language, so the keyboard focus stays on it.
class FooterLinkList : public RowListModel<FooterLink> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("given by the page's model")

public:
    enum Role { KeyRole = Qt::UserRole + 1, LabelRole };

    using RowListModel::RowListModel;

    // The links for this status in the language of `l10n`.
    void show(const HostStatus& status, const HostL10n& l10n);
    // The link of a row, if there is one.
    const FooterLink* link(int row) const { return rowAt(index(row)); }

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

}  // namespace proctyl
