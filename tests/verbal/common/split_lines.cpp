/*
 * Turns a text file into rows of parts, each line passing a blank check, a split and a test of its
 * leading parts before it is kept.
 */
#include "tests/verbal/common/split_lines.h"

#include <algorithm>

#include <QDebug>

#include "misc/file_functions.h"

namespace Tests::Verbal {

std::vector<QStringList> splitLines(const QString &path, const QString &separator, qsizetype minimumParts)
{
    std::vector<QStringList> kept;
    const QStringList lines = Misc::readLines(path);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).isEmpty())
            continue;
        QStringList parts = lines.at(i).split(separator, Qt::KeepEmptyParts);
        // The bound is clamped so that a short line is not read past its end. With "," and
        // minimumParts 2, "a,,b" fails on its empty second part, while "a,b," passes.
        const bool filled = std::none_of(parts.cbegin(), parts.cbegin() + std::min(parts.size(), minimumParts),
            [](const QString &part) { return part.isEmpty(); });
        if (parts.size() < minimumParts || !filled) {
            qWarning().nospace() << "Line " << i + 1 << " of " << path << " has not " << minimumParts
                                 << " filled parts and is skipped";
            continue;
        }
        kept.push_back(std::move(parts));
    }
    return kept;
}

} // namespace Tests::Verbal
