#include "machine_check_list.h"

namespace proctyl {

namespace {

QVariant optionalText(const std::optional<QString>& text) {
    return text ? QVariant(*text) : QVariant();
}

}  // namespace

QVariant MachineCheckList::data(const QModelIndex& index, int role) const {
    const HostCheck* check = rowAt(index);
    if (!check)
        return {};
    switch (role) {
        case LevelRole:
            return check->level;
        case TitleRole:
            return check->title;
        case DetailRole:
            return optionalText(check->detail);
        case FixRole:
            return optionalText(check->fix);
        default:
            return {};
    }
}

QHash<int, QByteArray> MachineCheckList::roleNames() const {
    return {{LevelRole, "level"}, {TitleRole, "title"}, {DetailRole, "detail"}, {FixRole, "fix"}};
}

}  // namespace proctyl
