/*
 * Builds the list of dominoes on the first call and hands every caller the same list, which no one
 * may change.
 */
#include "tests/reasoning/dominoes/grid.h"

namespace Tests::Reasoning::Dominoes {

const std::vector<Domino> &allDominoes()
{
    static const std::vector<Domino> all = [] {
        std::vector<Domino> dominoes;
        for (int top = 0; top <= 6; ++top) {
            for (int bottom = 0; bottom <= 6; ++bottom)
                dominoes.push_back({ top, bottom });
        }
        return dominoes;
    }();
    return all;
}

} // namespace Tests::Reasoning::Dominoes
