#pragma once

#include <vector>

#include <QString>
#include <QStringList>

namespace Tests::Attention {

// Families of look-alike pictures: one sub-folder of PNG files each.
struct SymbolFamily
{
    QString name;
    // Pack paths, by file name ignoring case.
    QStringList pictures;
};

// The families of folder, by name ignoring case. A family without a picture is left out with a
// warning, so that every family listed can be drawn from.
std::vector<SymbolFamily> readSymbolFamilies(const QString &folder);

} // namespace Tests::Attention
