#pragma once

#include <QString>
#include <QStringList>

#include "tests/reasoning/dominoes/grid.h"
#include "tests/reasoning/dominoes/law.h"

namespace DominoChecks {

using Tests::Reasoning::Dominoes::Grid;

// A grid written row by row: rows apart by "|", dominoes by spaces, each "top/bottom", so that
// "1/2 3/4 | 5/6 0/0" is two rows of two. The first row gives the column count.
inline Grid gridOf(const QString &text)
{
    Grid grid;
    const QStringList rows = text.split(u'|', Qt::SkipEmptyParts);
    grid.rowCount = quint32(rows.size());
    for (quint32 r = 0; r < grid.rowCount; ++r) {
        const QStringList dominoes = rows[r].split(u' ', Qt::SkipEmptyParts);
        if (r == 0)
            grid.columnCount = quint32(dominoes.size());
        for (quint32 c = 0; c < quint32(dominoes.size()); ++c) {
            const QStringList halves = dominoes[c].split(u'/');
            grid.cell(r, c) = { halves.value(0).toInt(), halves.value(1).toInt() };
        }
    }
    return grid;
}

// The law of the id with the parameter (-1 for a law without one).
inline Tests::Reasoning::Dominoes::LawPointer lawOf(int id, int parameter)
{
    for (auto &law : Tests::Reasoning::Dominoes::LawBank::lawsOfId(id)) {
        if (law->parameter == parameter)
            return std::move(law);
    }
    return nullptr;
}

} // namespace DominoChecks
