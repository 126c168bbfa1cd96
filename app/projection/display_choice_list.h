#pragma once

#include <QtQml/qqmlregistration.h>

#include "app/platform/row_list_model.h"
#include "display_choice.h"

namespace proctyl {

// The projection's menu of displays, as a list whose rows change in place: a display plugged in
// while the menu is open appears in it, and the others keep their rows.
class DisplayChoiceList : public RowListModel<DisplayChoice> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("given by the page's model")
    // Whether there is a choice at all: two displays or more.
    Q_PROPERTY(bool empty READ empty NOTIFY emptyChanged)

public:
    enum Role { LabelRole = Qt::UserRole + 1 };

    using RowListModel::RowListModel;

    bool empty() const { return rows().isEmpty(); }
    const DisplayChoice* choice(int row) const;
    void show(const QList<DisplayChoice>& choices);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void emptyChanged();
};

}  // namespace proctyl
