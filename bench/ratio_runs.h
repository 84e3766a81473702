#pragma once

#include <cstdlib>
#include <string_view>
#include <vector>

#include <QTextStream>

#include "bench/samples.h"

namespace Bench {

// One line: the minimum, median and maximum of the values, each a value that one run gave.
inline void printSpread(const char *name, std::vector<double> values)
{
    QTextStream(stdout) << name << ": min " << quantile(values, 0) << ", median " << quantile(values, 0.5) << ", max "
                        << quantile(values, 1) << Qt::endl;
}

// Takes --ratio_runs=N out of the arguments, for a benchmark library to see only its own: the number of
// interleaved runs of a ratio benchmark, 9 unless given.
inline int takeRatioRuns(int &argc, char **argv)
{
    static constexpr std::string_view flag = "--ratio_runs=";
    int runs = 9;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        if (std::string_view(argv[i]).starts_with(flag))
            runs = std::atoi(argv[i] + flag.size());
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return runs;
}

} // namespace Bench
