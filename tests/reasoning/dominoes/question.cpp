/*
 * Builds one dominoes question from random draws and tells when it may be left. The constructor
 * draws a reading direction and a law not yet used up, then searches for a grid that fits them,
 * starting over until one is found. It picks the domino to hide among the candidates that came
 * with the grid, and writes the explanation from the full grid before blanking the cell. The
 * direction and the law are kept, because later questions read them to avoid repeats.
 */
#include "tests/reasoning/dominoes/question.h"

#include <algorithm>
#include <optional>

#include <QCoreApplication>

#include "core/answers/composite_answer.h"
#include "core/answers/image_answer.h"
#include "core/statements/composite_statement.h"
#include "core/statements/image_statement.h"
#include "core/statements/spoiler_statement.h"
#include "core/statements/textual_statement.h"
#include "core/statements/visible_when_completed_statement.h"
#include "core/tests/random_source.h"
#include "tests/reasoning/dominoes/explanation.h"
#include "tests/reasoning/dominoes/grid_search.h"

using namespace Qt::StringLiterals;
using Core::Answers::CompositeAnswer;

namespace Tests::Reasoning::Dominoes {

namespace {

// The medium spacing of the design at scale 1.
constexpr double mediumSpacing = 18;
constexpr double explanationWidth = 310;
const QSize dominoSize(64, 128);
constexpr int rotationId = 8;

// The seven halves 0 to 6, each shown as one half of a domino, the right one verified.
CompositeAnswer *halves(bool top, int right)
{
    // The other half of each picture is a 1 that is cropped away: in the top row, digit 4 is
    // domino 4 over 1 without its lower 64 pixels.
    QList<Core::Answers::Answer *> choices;
    for (int i = 0; i <= 6; ++i) {
        auto *choice
            = new Core::Answers::ImageAnswer(dominoImageUrl(top ? Domino { i, 1 } : Domino { 1, i }), i == right);
        choice->sourceSize = dominoSize;
        // -1 cuts nothing off; 64 cuts the other half off.
        choice->cropTop = top ? -1 : dominoSize.height() / 2;
        choice->cropBottom = top ? dominoSize.height() / 2 : -1;
        choices.append(choice);
    }
    auto *set = new CompositeAnswer(CompositeAnswer::wrapInCheckableAnswers, choices, CompositeAnswer::SingleChoice, 0);
    set->landscapeFlow = 0;
    set->portraitFlow = 0;
    return set;
}

Core::Statements::Statement *gridStatement(const Grid &grid, Core::Statements::SpoilerStatement *explanation)
{
    QList<Core::Statements::Statement *> parts;
    for (quint32 r = 0; r < Grid::rows; ++r) {
        QList<Core::Statements::Statement *> row;
        for (quint32 c = 0; c < Grid::columns; ++c)
            row.append(new Core::Statements::ImageStatement(dominoImageUrl(grid.cell(r, c)), dominoSize));
        auto *line = new Core::Statements::CompositeStatement(row, mediumSpacing);
        line->landscapeFlow = 0;
        line->portraitFlow = 0;
        parts.append(line);
    }
    parts.append(new Core::Statements::VisibleWhenCompletedStatement(explanation));
    return new Core::Statements::CompositeStatement(parts, mediumSpacing);
}

std::unique_ptr<ReadingDirection> drawDirection(Core::Tests::RandomSource &random)
{
    // Remainders 50 to 99 read horizontally and 0 to 49 vertically, so the odds are even.
    if (random() % 100 > 49)
        return std::make_unique<HorizontalReading>();
    return std::make_unique<VerticalReading>();
}

} // namespace

// Starts from the bank's ids that suit the direction and strikes out those the earlier questions
// used. After a question with law 3 read horizontally, law 3 is gone for direction 0 but stays for
// direction 1.
std::vector<int> Question::lawIdsLeft(const std::vector<const Question *> &earlier, int directionId)
{
    std::vector<int> ids;
    for (int id : LawBank::ids()) {
        // The interleaved law cannot be read along columns.
        if (id != 0 && !(id == 6 && directionId == 1))
            ids.push_back(id);
    }
    for (const Question *question : earlier) {
        const int used = question->law().id();
        // The rotation law goes whichever direction its question had been drawn with.
        if (used == rotationId || question->direction().id() == directionId)
            std::erase(ids, used);
    }
    return ids;
}

Question::Question(Core::Tests::RandomSource &random, const std::vector<const Question *> &earlier)
    : StatementsAnswersQuestion(0)
{
    std::optional<FoundGrid> found;
    // Direction and law are drawn afresh each round, since the direction may have no law left or
    // the search may find no grid. The last round's values stay in the members, so they match the
    // grid that was found. With no law left in either direction the loop would never end, so the
    // caller must check that first.
    while (!found) {
        m_direction = drawDirection(random);
        const std::vector<int> ids = lawIdsLeft(earlier, m_direction->id());
        if (ids.empty())
            continue;
        const int id = ids[random.uniformInt<std::size_t>(0, ids.size() - 1)];
        std::vector<LawPointer> laws = LawBank::lawsOfId(id);
        m_law = std::move(laws[random.uniformInt<std::size_t>(0, laws.size() - 1)]);
        // The rotation search takes no direction, yet the one drawn is still kept for the
        // explanation and for later questions.
        found = id == rotationId ? rotationSearch(*m_law, random) : lineAndGridSearch(*m_law, *m_direction, random);
    }
    const Cell missing = found->candidates[random.uniformInt<std::size_t>(0, found->candidates.size() - 1)];
    Grid grid = found->grid;
    const Domino right = grid.cell(missing.row, missing.column);
    m_explanation = new Core::Statements::SpoilerStatement(
        new Core::Statements::TextualStatement(
            Dominoes::explanation(*m_direction, *m_law, grid, missing), Core::Statements::TextualStatement::Normal),
        QCoreApplication::translate("QObject", "Reveal the explanation (not recommended)"), explanationWidth);
    grid.cell(missing.row, missing.column) = {};
    setStatement(gridStatement(grid, m_explanation));
    auto *answer = new CompositeAnswer(
        { halves(true, right.top), halves(false, right.bottom) }, CompositeAnswer::SingleChoice, mediumSpacing);
    answer->label = QCoreApplication::translate("QObject",
        "Tick the top half, then the bottom half, of the missing domino: click it or press its digit; Up and "
        "Down go from one row to the other.");
    setAnswer(answer);
}

bool Question::userCanGoToNext() const
{
    if (Core::Questions::Question::userCanGoToNext())
        return true;
    // The constructor set a composite answer of two rows, top and bottom, so the cast holds and
    // both rows must be answered.
    const auto &sets = qobject_cast<const CompositeAnswer *>(answer())->answers();
    return std::all_of(sets.cbegin(), sets.cend(), [](const Core::Answers::Answer *set) { return set->answered(); });
}

const Law &Question::law() const
{
    return *m_law;
}

const ReadingDirection &Question::direction() const
{
    return *m_direction;
}

Core::Statements::SpoilerStatement *Question::explanation() const
{
    return m_explanation;
}

} // namespace Tests::Reasoning::Dominoes
