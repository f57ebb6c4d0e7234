/*
 * Holds the rows in a vector and announces each change to it through Qt's row signals. `replace`
 * fits a new board onto the held rows by position and leaves any extra rows to `append`, the only
 * place that inserts. `data` hands out whole rows, which are cheap to copy because copies share
 * their content.
 */
#include "LeaderboardRowsModel.h"

#include <algorithm>

namespace keystrel {

LeaderboardRowsModel::LeaderboardRowsModel(QObject* parent) : QAbstractListModel(parent) {}

int LeaderboardRowsModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is an item of this flat list, and items have no children.
    return parent.isValid() ? 0 : count();
}

QVariant LeaderboardRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) {
        return {};
    }
    const RacerRow& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case rowRole:
        return QVariant::fromValue(row);
    case rowIdRole:
        return row.rowId();
    default:
        return {};
    }
}

QHash<int, QByteArray> LeaderboardRowsModel::roleNames() const {
    return {{rowRole, "row"}, {rowIdRole, "rowId"}};
}

// The comparison is exact and `RacerRow::rowId` is lower-cased, so an id with capitals finds
// nothing.
int LeaderboardRowsModel::indexOfRow(const QString& rowId) const {
    const auto found =
        std::find_if(rows_.begin(), rows_.end(), [&](const RacerRow& row) { return row.rowId() == rowId; });
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

void LeaderboardRowsModel::replace(std::vector<RacerRow> rows) {
    // Rows are paired by position, not by racer. With 5 held and 3 given, 0 to 2 are compared and
    // 3 to 4 removed; with 3 held and 5 given, 3 to 4 are appended.
    const int kept = static_cast<int>(std::min(rows.size(), rows_.size()));
    for (int i = 0; i < kept; ++i) {
        auto& current = rows_[static_cast<std::size_t>(i)];
        auto& next = rows[static_cast<std::size_t>(i)];
        if (!(current == next)) {
            current = std::move(next);
            emit dataChanged(index(i), index(i));
        }
    }
    if (static_cast<int>(rows.size()) < count()) {
        beginRemoveRows({}, kept, count() - 1);
        rows_.resize(static_cast<std::size_t>(kept));
        endRemoveRows();
        emit countChanged();
    } else if (static_cast<int>(rows.size()) > count()) {
        append({std::make_move_iterator(rows.begin() + kept), std::make_move_iterator(rows.end())});
    }
}

void LeaderboardRowsModel::append(std::vector<RacerRow> rows) {
    if (rows.empty()) {
        return;
    }
    // Qt needs the inclusive range before the vector changes: 2 rows added to 3 give 3 to 4. An
    // empty batch would end before it starts, hence the early return.
    beginInsertRows({}, count(), count() + static_cast<int>(rows.size()) - 1);
    rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    endInsertRows();
    emit countChanged();
}

} // namespace keystrel
