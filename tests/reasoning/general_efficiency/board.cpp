/*
 * Draws a puzzle board for a law and rejects it if it can be read in two ways. Items are made at
 * random and kept only when they have the wanted verdict and differ from those already kept. The
 * finished board is then held against the rival laws, and one that fits the examples but changes
 * an answer rejects it. A failure at any stage gives no board, and the caller may draw again.
 */
#include "tests/reasoning/general_efficiency/board.h"

#include <algorithm>

#include "core/tests/random_source.h"

namespace Tests::Reasoning::GeneralEfficiency {

namespace {

constexpr int firstLetterLaw = 44;
constexpr int lastLetterLaw = 50;

// A new item with the wanted verdict, unlike every item already on the board; null after the tries or
// when the law draws nothing.
Laws::ItemPointer drawTile(const Laws::Law &law, bool follows, Items &items, Core::Tests::RandomSource &random)
{
    for (int tries = 0; tries < tileTries; ++tries) {
        Laws::ItemPointer item = law.makeItem(random);
        if (!item)
            return nullptr;
        // Wrong verdicts and duplicates both use up a try, so a verdict that is rare under the law
        // can exhaust them.
        if (law.matches(*item) != follows)
            continue;
        if (std::any_of(items.begin(), items.end(), [&item](const auto &existing) { return item->equals(*existing); }))
            continue;
        items.push_back(item);
        return item;
    }
    return nullptr;
}

// On failure the group and the pool keep what was drawn so far, so the caller must drop the whole
// board.
bool fills(Items &group, int count, const Laws::Law &law, bool follows, Items &items, Core::Tests::RandomSource &random)
{
    for (int i = 0; i < count; ++i) {
        Laws::ItemPointer item = drawTile(law, follows, items, random);
        if (!item)
            return false;
        group.push_back(std::move(item));
    }
    return true;
}

bool allMatch(const Laws::Law &law, const Items &items, bool follows)
{
    return std::all_of(
        items.begin(), items.end(), [&law, follows](const auto &item) { return law.matches(*item) == follows; });
}

} // namespace

std::optional<Board> drawBoard(Laws::Law &law, int lawType, Core::Tests::RandomSource &random)
{
    Board board;
    const auto [minimum, maximum] = law.parameterRange();
    board.parameter = random.uniformInt(minimum, maximum);
    // The parameter has to be in place before canDraw() and the draws, which judge the law as it
    // then stands.
    law.parameter = board.parameter;
    board.following = random.uniformInt(0, 6);
    if (!law.canDraw())
        return std::nullopt;
    Items items;
    // One pool serves all four calls, which keeps items distinct across the groups too. With
    // following at 2, the options are two that follow and then four that break the law; a count of
    // 0 draws nothing and succeeds.
    if (!fills(board.lawExamples, 3, law, true, items, random)
        || !fills(board.antiExamples, 3, law, false, items, random)
        || !fills(board.answerItems, board.following, law, true, items, random)
        || !fills(board.answerItems, 6 - board.following, law, false, items, random))
        return std::nullopt;
    if (findRivalLaw(Laws::Law::familyOf(lawType), lawType, board.parameter, board.lawExamples, board.antiExamples,
            board.answerItems))
        return std::nullopt;
    return board;
}

bool findRivalLaw(int family, int lawType, int parameter, const Items &lawExamples, const Items &antiExamples,
    const Items &answerItems)
{
    const auto chosen = Laws::Law::create(lawType);
    chosen->parameter = parameter;
    std::vector<int> rivalTypes = Laws::Law::familyTypes(family);
    if (family == Laws::Law::Words) {
        for (int type = firstLetterLaw; type <= lastLetterLaw; ++type)
            rivalTypes.push_back(type);
    }
    for (const int type : rivalTypes) {
        const auto rival = Laws::Law::create(type);
        const auto [minimum, maximum] = rival->parameterRange();
        for (int h = minimum; h <= maximum; ++h) {
            // Only the exact pair of type and parameter is skipped: the same type with another
            // parameter counts as a rival.
            if (type == lawType && h == parameter)
                continue;
            rival->parameter = h;
            if (!allMatch(*rival, lawExamples, true) || !allMatch(*rival, antiExamples, false))
                continue;
            // A rival that agrees on every answer item is harmless, since it leads to the same
            // choices.
            if (std::any_of(answerItems.begin(), answerItems.end(),
                    [&](const auto &item) { return rival->matches(*item) != chosen->matches(*item); }))
                return true;
        }
    }
    return false;
}

} // namespace Tests::Reasoning::GeneralEfficiency
