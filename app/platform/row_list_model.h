#pragma once

#include <QAbstractListModel>
#include <QList>
#include <algorithm>

namespace proctyl {

// A list model of value rows that a view shows through a Repeater or ListView. A new list is taken
// in place: a row that stays at its position keeps its delegate and reports a change only when
// its value changed, rows beyond the shorter list are inserted or removed at the end. So a refresh
// never recreates a control, and the one with the keyboard focus keeps it.
template <class Row>
class RowListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(rows_.size());
    }
    const QList<Row>& rows() const { return rows_; }

protected:
    const Row* rowAt(const QModelIndex& index) const {
        if (!index.isValid() || index.parent().isValid() || index.row() >= rows_.size())
            return nullptr;
        return &rows_.at(index.row());
    }

    void replaceRows(const QList<Row>& next) {
        const int previous = int(rows_.size());
        const int count = int(next.size());
        if (count < previous) {
            beginRemoveRows({}, count, previous - 1);
            rows_.resize(count);
            endRemoveRows();
        }
        for (int i = 0; i < std::min(previous, count); ++i) {
            if (rows_.at(i) == next.at(i))
                continue;
            rows_[i] = next.at(i);
            emit dataChanged(index(i), index(i));
        }
        if (count > previous) {
            beginInsertRows({}, previous, count - 1);
            rows_.append(next.mid(previous));
            endInsertRows();
        }
    }

private:
    QList<Row> rows_;
};

}  // namespace proctyl
