/*
 * Presents the arrows of a board as a flat list for a view. The model keeps its own copy of the
 * positions and does not watch the board, so refresh() has to be called after each change of the
 * board; until then data() answers from the old copy.
 */
#include "tests/attention/production_machine/arrow_model.h"

#include <algorithm>

#include "tests/attention/production_machine/board.h"

namespace Tests::Attention::ProductionMachine {

ArrowModel::ArrowModel(const Board &board, QObject *parent)
    : QAbstractListModel(parent)
    , m_board(board)
{ }

int ArrowModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_arrows.size());
}

QVariant ArrowModel::data(const QModelIndex &index, int role) const
{
    // The index is checked first because the vector access below does no range check.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto [column, row] = m_arrows[std::size_t(index.row())];
    switch (role) {
    case RowRole:
        return uint(row);
    case ColumnRole:
        return uint(column);
    case BlueRole:
        return Board::blue(row);
    default:
        return {};
    }
}

QHash<int, QByteArray> ArrowModel::roleNames() const
{
    return { { RowRole, "row" }, { ColumnRole, "column" }, { BlueRole, "blue" } };
}

void ArrowModel::refresh()
{
    std::vector<std::pair<int, int>> arrows;
    for (int row = 0; row < Board::rows; ++row)
        for (int column = 0; column < Board::columns; ++column)
            if (m_board.arrow(column, row))
                arrows.emplace_back(column, row);

    // Entries both lists have are overwritten in place; only the difference in length becomes an
    // insertion or a removal.
    const std::size_t common = std::min(arrows.size(), m_arrows.size());
    // This start value means that nothing changed. If the list (39,0), (1,1) becomes (38,0),
    // (1,1), only entry 0 differs, and the signal covers just that one.
    std::size_t first = common;
    std::size_t last = 0;
    for (std::size_t i = 0; i < common; ++i) {
        if (m_arrows[i] == arrows[i])
            continue;
        m_arrows[i] = arrows[i];
        first = std::min(first, i);
        last = i;
    }
    if (first < common)
        emit dataChanged(index(int(first)), index(int(last)), { RowRole, ColumnRole, BlueRole });

    // The range given to the view is inclusive: growing from 2 to 5 arrows inserts rows 2 to 4.
    if (arrows.size() > m_arrows.size()) {
        beginInsertRows({}, int(m_arrows.size()), int(arrows.size()) - 1);
        m_arrows.insert(m_arrows.end(), arrows.begin() + qsizetype(common), arrows.end());
        endInsertRows();
    } else if (arrows.size() < m_arrows.size()) {
        beginRemoveRows({}, int(arrows.size()), int(m_arrows.size()) - 1);
        m_arrows.resize(arrows.size());
        endRemoveRows();
    }
}

} // namespace Tests::Attention::ProductionMachine
