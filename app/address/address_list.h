#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include "app/platform/row_list_model.h"

namespace proctyl {

// The addresses that the exam machines open, in the status's order, for the address card. A
// refresh with the same addresses changes nothing, so a row keeps its controls (and the focus).
class AddressList : public RowListModel<QString> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("given by the page's model")
    // No address: the card shows only the reason.
    Q_PROPERTY(bool empty READ empty NOTIFY emptyChanged)

public:
    enum Role { AddressRole = Qt::UserRole + 1 };

    using RowListModel::RowListModel;

    bool empty() const { return rows().isEmpty(); }
    void show(const QStringList& addresses);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void emptyChanged();
};

}  // namespace proctyl
