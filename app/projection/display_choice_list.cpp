/*
 * Serves the displays' labels to a view, while the base class reports row changes.
 */
#include "display_choice_list.h"

namespace proctyl {

const DisplayChoice* DisplayChoiceList::choice(int row) const {
    // For a row out of range `index` gives an invalid index, and `rowAt` then null.
    return rowAt(index(row));
}

void DisplayChoiceList::show(const QList<DisplayChoice>& choices) {
    // Read before the rows change: going from 0 to 2 rows signals, from 2 to 3 does not.
    const bool wasEmpty = empty();
    replaceRows(choices);
    if (empty() != wasEmpty)
        emit emptyChanged();
}

QVariant DisplayChoiceList::data(const QModelIndex& index, int role) const {
    const DisplayChoice* row = rowAt(index);
    if (!row || (role != LabelRole && role != Qt::DisplayRole))
        return {};
    return row->label;
}

QHash<int, QByteArray> DisplayChoiceList::roleNames() const {
    return {{LabelRole, "label"}};
}

}  // namespace proctyl
