/*
 * Scans a folder one level deep and makes a family of each sub-folder that holds PNG files, with
 * names and pictures in a fixed order. A folder that does not exist lists nothing and so gives no
 * families, without a warning.
 */
#include "tests/attention/common/symbol_families.h"

#include <QDebug>
#include <QDir>

using namespace Qt::StringLiterals;

namespace Tests::Attention {

std::vector<SymbolFamily> readSymbolFamilies(const QString &folder)
{
    std::vector<SymbolFamily> families;
    const QDir root(folder);
    const QDir::SortFlags order = QDir::Name | QDir::IgnoreCase;
    for (const QString &name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, order)) {
        const QDir directory(root.filePath(name));
        SymbolFamily family { name, {} };
        // Name filters ignore case unless QDir::CaseSensitive is given, so "A.PNG" is found too.
        // The stored paths start with the folder as it was passed in.
        for (const QString &file : directory.entryList({ u"*.png"_s }, QDir::Files, order))
            family.pictures.append(directory.filePath(file));
        if (family.pictures.isEmpty()) {
            qWarning().noquote() << "The symbol family" << name << "of" << folder << "has no picture and is left out";
            continue;
        }
        families.push_back(std::move(family));
    }
    return families;
}

} // namespace Tests::Attention
