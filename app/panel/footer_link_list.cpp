#include "footer_link_list.h"

#include "app/l10n/host_l10n.h"

namespace proctyl {

FooterLinkList::FooterLinkList(QObject* parent) : RowListModel(parent) {
    rebuild();
}

void FooterLinkList::setStatus(const HostStatus& status) {
    if (status == status_)
        return;
    status_ = status;
    rebuild();
    emit statusChanged();
}

void FooterLinkList::setLanguage(const QString& language) {
    if (language == language_)
        return;
    language_ = language;
    rebuild();
    emit languageChanged();
}

void FooterLinkList::rebuild() {
    replaceRows(footerLinksFor(status_, *lookupHostL10n(language_), nativePathStyle()));
}

QVariant FooterLinkList::data(const QModelIndex& index, int role) const {
    const FooterLink* link = rowAt(index);
    if (!link)
        return {};
    switch (role) {
        case KeyRole:
            return link->name;
        case LabelRole:
            return link->label;
        case AddressRole:
            return link->url;
        case SwitchToRole:
            return link->language;
        default:
            return {};
    }
}

QHash<int, QByteArray> FooterLinkList::roleNames() const {
    return {{KeyRole, "key"},
            {LabelRole, "label"},
            {AddressRole, "address"},
            {SwitchToRole, "switchTo"}};
}

}  // namespace proctyl
