/*
 * Feeds the address rows to QML under the role name "address", and signals emptiness apart from
 * the row changes.
 */
#include "address_list.h"

namespace proctyl {

void AddressList::show(const QStringList& addresses) {
    // Must be read before replaceRows: afterwards the old state is gone, and emptyChanged is due
    // only when emptiness flips.
    const bool wasEmpty = empty();
    replaceRows(addresses);
    if (empty() != wasEmpty)
        emit emptyChanged();
}

QVariant AddressList::data(const QModelIndex& index, int role) const {
    const QString* address = rowAt(index);
    return address && role == AddressRole ? QVariant(*address) : QVariant();
}

QHash<int, QByteArray> AddressList::roleNames() const {
    return {{AddressRole, "address"}};
}

}  // namespace proctyl
