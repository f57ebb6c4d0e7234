#pragma once

#include "RacerRow.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace keystrel {

// The list below the podium for a ListView: one item per row, with the roles "row" (a racerRow) and
// "rowId". A page's rows are appended; a new board changes only the items whose rows differ, so that the
// cards of unchanged racers are kept.
class LeaderboardRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { rowRole = Qt::UserRole + 1, rowIdRole };

    explicit LeaderboardRowsModel(QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return static_cast<int>(rows_.size()); }
    [[nodiscard]] const std::vector<RacerRow>& rows() const { return rows_; }
    // The position of the racer with this row id; -1 when the list does not hold them.
    Q_INVOKABLE [[nodiscard]] int indexOfRow(const QString& rowId) const;

    void replace(std::vector<RacerRow> rows);
    void append(std::vector<RacerRow> rows);

signals:
    void countChanged();

private:
    std::vector<RacerRow> rows_;
};

} // namespace keystrel
