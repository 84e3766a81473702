#pragma once

#include <utility>
#include <vector>

#include <QAbstractListModel>

namespace Tests::Attention::ProductionMachine {

class Board;

// The arrows of one board, line by line and column by column, for the scene to place. A refresh
// changes the entries in place before it inserts or removes at the end, so that an arrow moving one
// cell is a data change to the scene and not a removal and an insertion.
class ArrowModel final : public QAbstractListModel
{
public:
    enum Role {
        RowRole = Qt::UserRole,
        ColumnRole,
        BlueRole,
    };

    ArrowModel(const Board &board, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void refresh();

private:
    const Board &m_board;
    // Column and line of each arrow.
    std::vector<std::pair<int, int>> m_arrows;
};

} // namespace Tests::Attention::ProductionMachine
