#include "machine_check_list.h"

#include "check_look.h"

namespace proctyl {

namespace {

QVariant optionalText(const std::optional<QString>& text) {
    return text ? QVariant(*text) : QVariant();
}

}  // namespace

void MachineCheckList::setColours(const LookColours& colours) {
    if (colours == colours_)
        return;
    colours_ = colours;
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {IconColorRole});
}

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
        case IconRole:
            return checkLookFor(check->level).icon;
        case IconColorRole:
            return colours_[checkLookFor(check->level).colour];
        default:
            return {};
    }
}

QHash<int, QByteArray> MachineCheckList::roleNames() const {
    return {{LevelRole, "level"}, {TitleRole, "title"}, {DetailRole, "detail"},
            {FixRole, "fix"},     {IconRole, "icon"},   {IconColorRole, "iconColor"}};
}

}  // namespace proctyl
