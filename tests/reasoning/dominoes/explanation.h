#pragma once

#include <QString>
#include <QUrl>

#include "tests/reasoning/dominoes/grid.h"
#include "tests/reasoning/dominoes/law.h"

namespace Tests::Reasoning::Dominoes {

class ReadingDirection;

// The picture of the domino from the shapes provider: a question mark in both halves when both are -1.
QUrl dominoImageUrl(const Domino &domino);

// How the law is read on the complete grid, and how the missing domino follows from its line.
QString explanation(const ReadingDirection &direction, const Law &law, const Grid &grid, const Cell &missing);

} // namespace Tests::Reasoning::Dominoes
