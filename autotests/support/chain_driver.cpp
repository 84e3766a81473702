/*
 * Discovers a chain by clicking cells through tryToCheckItem and comparing the number of checked
 * cells before and after each click: a rise means that the click continued the chain. The cells
 * are gathered once per run as pointers, so later calls of checked() still show the question's
 * current state.
 */
#include "support/chain_driver.h"

#include <algorithm>
#include <vector>

#include "core/questions/alternating_property_sequences_item_base.h"
#include "core/questions/alternating_property_sequences_question_base.h"

namespace TestSupport {

namespace {

using Core::Questions::AlternatingPropertySequencesItemBase;
using Core::Questions::AlternatingPropertySequencesQuestionBase;

// The grid's cells, null for an empty one, as the scene reads them.
std::vector<AlternatingPropertySequencesItemBase *> cellsOf(AlternatingPropertySequencesQuestionBase *question)
{
    QQmlListProperty<QObject> items = question->items();
    std::vector<AlternatingPropertySequencesItemBase *> cells;
    for (qsizetype i = 0; i < items.count(&items); ++i)
        cells.push_back(static_cast<AlternatingPropertySequencesItemBase *>(items.at(&items, i)));
    return cells;
}

std::size_t checkedCount(const std::vector<AlternatingPropertySequencesItemBase *> &cells)
{
    std::size_t count = 0;
    for (const auto *cell : cells)
        count += cell && cell->checked() ? 1 : 0;
    return count;
}

std::size_t itemCount(const std::vector<AlternatingPropertySequencesItemBase *> &cells)
{
    // Empty cells can never be checked, so they are left out of the goal: a grid of 9 cells with 2
    // empty ones is finished at 7 checked.
    return cells.size() - std::size_t(std::count(cells.begin(), cells.end(), nullptr));
}

} // namespace

void ChainDriver::answerRightly(AlternatingPropertySequencesQuestionBase *question)
{
    const std::vector<AlternatingPropertySequencesItemBase *> cells = cellsOf(question);
    // The links found, in chain order after the first, which the question checks itself.
    std::vector<uint> chain;
    // Each round adds one link or gives up, so the number of rounds is bounded by the number of
    // items.
    while (checkedCount(cells) < itemCount(cells)) {
        bool found = false;
        for (uint i = 0; i < cells.size() && !found; ++i) {
            if (!cells[i] || cells[i]->checked())
                continue;
            const std::size_t before = checkedCount(cells);
            question->tryToCheckItem(i);
            if (checkedCount(cells) > before) {
                chain.push_back(i);
                found = true;
            } else {
                // The links are clicked in the order they were found, which brings the chain back
                // to its former length before the next trial. With links 4 and 7 found and a wrong
                // click on 2, it clicks 4, then 7, and goes on at 3.
                for (const uint link : chain)
                    question->tryToCheckItem(link);
            }
        }
        // A chain that no click continues: nothing more to find.
        if (!found)
            return;
    }
}

bool ChainDriver::answerWrongly(AlternatingPropertySequencesQuestionBase *question)
{
    const std::vector<AlternatingPropertySequencesItemBase *> cells = cellsOf(question);
    for (uint i = 0; i < cells.size(); ++i) {
        if (!cells[i] || cells[i]->checked())
            continue;
        const std::size_t before = checkedCount(cells);
        question->tryToCheckItem(i);
        // An equal count is a break too: when just the first item was checked, starting again
        // leaves one checked. Clicks that continue the chain are kept, and the loop goes on from
        // the longer chain.
        if (checkedCount(cells) <= before)
            return true;
    }
    return false;
}

} // namespace TestSupport
