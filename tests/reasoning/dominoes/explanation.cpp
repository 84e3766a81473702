/*
 * Puts the solution of a question into words and builds the address of a domino's picture. The
 * text is the law's own description, usually after the reading direction, and for laws other than
 * the mirror law it ends with the step that gives the missing domino. The grid passed in must be
 * complete and follow the law: the answer is read from the missing cell, never computed, so the
 * printed arithmetic holds only then. Laws are told apart by id, which ties the branches to the
 * classes in law.cpp.
 */
#include "tests/reasoning/dominoes/explanation.h"

#include <QCoreApplication>

#include "tests/reasoning/dominoes/reading_direction.h"

using namespace Qt::StringLiterals;

namespace Tests::Reasoning::Dominoes {

namespace {

const QString plusSign = u"+"_s;
const QString minusSign = u"\u2212"_s;

QString translated(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

QString stepText(int x, const QString &sign, int parameter, int top, int y, int bottom)
{
    // The sign and the parameter (%2 and %3) serve both halves, so only the starting values and
    // the results differ.
    return translated("Missing domino:\n%1 %2 %3 → %4 (top)\n%5 %2 %3 → %6 (bottom).")
        .arg(QString::number(x), sign, QString::number(parameter), QString::number(top), QString::number(y),
            QString::number(bottom));
}

// The line through the missing cell, read in the direction, and the cell's place on it.
struct Line
{
    const Grid &grid;
    const Cell &missing;
    bool horizontal;

    // The place counts from 0 along the line, up to 3 in a row but only up to 2 in a column.
    quint32 place() const { return horizontal ? missing.column : missing.row; }
    const Domino &at(quint32 place) const
    {
        return horizontal ? grid.cell(missing.row, place) : grid.cell(place, missing.column);
    }
};

QString missingDominoText(const Law &law, const Line &line)
{
    const quint32 e = line.place();
    const Domino &missing = line.at(e);
    const int n = law.parameter;
    switch (law.id()) {
    case 2:
    case 3:
    case 4:
    case 5: {
        const bool adds = law.id() == 2 || law.id() == 4;
        // The neighbour before the cell is the reference; the first cell has none, so it is worked
        // back from the second with the sign reversed.
        const Domino &reference = line.at(e > 0 ? e - 1 : e + 1);
        const QString &sign = (adds == (e > 0)) ? plusSign : minusSign;
        const bool swaps = law.id() >= 4;
        // The same crossing works in both directions. With law 4 and n = 2, 3/6 gives 1/5: 6 + 2 →
        // 1 and 3 + 2 → 5; back from 1/5, 5 − 2 → 3 and 1 − 2 → 6.
        const int x = swaps ? reference.bottom : reference.top;
        const int y = swaps ? reference.top : reference.bottom;
        return stepText(x, sign, n, missing.top, y, missing.bottom);
    }
    case 6: {
        // The partner is two places away in the same sequence. This needs a row: place 1 pairs
        // with place 3, which a column lacks.
        const Domino &partner = line.at(e >= 2 ? e - 2 : e + 2);
        if (e % 2 == 1)
            return stepText(partner.top, e == 1 ? minusSign : plusSign, n, missing.top, partner.bottom, missing.bottom);
        return translated("Missing domino:\n%1 (top, unchanged)\n%2 %3 %4 → %5 (bottom).")
            .arg(QString::number(missing.top), QString::number(partner.bottom), e == 0 ? plusSign : minusSign,
                QString::number(n), QString::number(missing.bottom));
    }
    default: {
        const bool after = e >= 2;
        // The first two cells have no two dominoes before them, so the sum is turned round: the
        // third domino minus the other known one. In 5/1, 4/6, 2/0 the first comes from 2 − 4 → 5
        // and 0 − 6 → 1.
        const Domino &a = line.at(after ? e - 2 : 2);
        const Domino &b = line.at(after ? e - 1 : 1 - e);
        return translated("Missing domino:\n%1 %2 %3 → %4 (top)\n%5 %2 %6 → %7 (bottom).")
            .arg(QString::number(a.top), after ? plusSign : minusSign, QString::number(b.top),
                QString::number(missing.top), QString::number(a.bottom), QString::number(b.bottom),
                QString::number(missing.bottom));
    }
    }
}

} // namespace

QUrl dominoImageUrl(const Domino &domino)
{
    return QUrl(u"image://shapes/domino?penColor=black&brushColor=black&topNumber=%1&bottomNumber=%2"_s.arg(domino.top)
                    .arg(domino.bottom));
}

QString explanation(const ReadingDirection &direction, const Law &law, const Grid &grid, const Cell &missing)
{
    // The rotation concerns the whole grid, so this text names no reading direction.
    if (law.id() == 8) {
        const Domino &opposite = grid.cell(Grid::rows - 1 - missing.row, Grid::columns - 1 - missing.column);
        return law.description() + u'\n'
            + translated("Missing domino: opposite %1/%2 → %2 (top), %1 (bottom).")
                  .arg(QString::number(opposite.top), QString::number(opposite.bottom));
    }
    const bool horizontal = direction.id() == 0;
    const QString heading = horizontal ? translated("Read each row from left to right.")
                                       : translated("Read each column from top to bottom.");
    const QString described = heading + u' ' + law.description();
    if (law.id() == 1)
        return described;
    return described + u'\n' + missingDominoText(law, { grid, missing, horizontal });
}

} // namespace Tests::Reasoning::Dominoes
