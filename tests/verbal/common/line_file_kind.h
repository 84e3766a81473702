#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "core/tests/kind.h"
#include "tests/verbal/common/split_lines.h"

namespace Tests::Verbal {

// A kind whose questions come from the lines of a text file of the test pack, read once and split as
// splitLines does.
template <typename Derived> class LineFileKind : public Core::Tests::Kind<Derived>
{
    Q_DISABLE_COPY_MOVE(LineFileKind)

public:
    ~LineFileKind() override = default;

    // The lines kept, in file order, which is also the order draws pick from.
    const std::vector<QStringList> &lines() const { return m_lines; }

protected:
    LineFileKind(const QString &path, const QString &separator, qsizetype minimumParts)
        : m_lines(splitLines(path, separator, minimumParts))
    { }

private:
    const std::vector<QStringList> m_lines;
};

} // namespace Tests::Verbal
