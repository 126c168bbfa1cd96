/*
 * Offers the footer's links to QML as list rows, built by show for the platform's own path style.
 */
#include "footer_link_list.h"

#include "app/host_cli/cli_paths.h"

namespace proctyl {

void FooterLinkList::show(const HostStatus& status, const HostL10n& l10n) {
    replaceRows(footerLinksFor(status, l10n, nativePathStyle()));
}

QVariant FooterLinkList::data(const QModelIndex& index, int role) const {
    const FooterLink* link = rowAt(index);
    if (!link)
        return {};
    // The address and the language have no role; C++ code gets them through link().
    switch (role) {
        case KeyRole:
            return link->name;
        case LabelRole:
            return link->label;
        default:
            return {};
    }
}

QHash<int, QByteArray> FooterLinkList::roleNames() const {
    return {{KeyRole, "key"}, {LabelRole, "label"}};
}

}  // namespace proctyl
