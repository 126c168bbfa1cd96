/*
 * Serves the machine checks to QML by role. The icon and its colour are not stored but derived
 * from the level at each read, so a new theme or a new level needs no change to the rows' data
 * beyond itself.
 */
#include "machine_check_list.h"

#include "check_look.h"

namespace proctyl {

void MachineCheckList::setColours(const LookColours& colours) {
    // Setting equal colours again must not make the views read every icon colour anew.
    if (colours == colours_)
        return;
    colours_ = colours;
    // An empty list has no valid index to report; with three rows the range is 0 to 2. The icon
    // itself depends on the level alone, so only the colour role is named.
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
        // A missing detail and an empty one both read as "" here; HasDetailRole tells them apart.
        case DetailRole:
            return check->detail.value_or(QString());
        case HasDetailRole:
            return check->detail.has_value();
        case FixRole:
            return check->fix.value_or(QString());
        case HasFixRole:
            return check->fix.has_value();
        case IconRole:
            return checkLookFor(check->level).icon;
        case IconColorRole:
            return colours_[checkLookFor(check->level).colour];
        default:
            return {};
    }
}

QHash<int, QByteArray> MachineCheckList::roleNames() const {
    return {{LevelRole, "level"},   {TitleRole, "title"},
            {DetailRole, "detail"}, {HasDetailRole, "hasDetail"},
            {FixRole, "fix"},       {HasFixRole, "hasFix"},
            {IconRole, "icon"},     {IconColorRole, "iconColor"}};
}

}  // namespace proctyl
