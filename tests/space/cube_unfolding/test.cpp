/*
 * Makes one cube puzzle question from the settings of a test variant. The symbol folders are
 * scanned once, and what is kept is the paths of the usable symbols by folder name. generate draws
 * six of those paths, builds the net and the placement of the symbols, and adds views one at a
 * time from what candidateViews allows. It then moves the finished puzzle into its answer. Both
 * ways of giving up return null before any statement, answer or question is allocated.
 */
#include "tests/space/cube_unfolding/test.h"

#include <algorithm>
#include <cmath>

#include <QDir>
#include <QDirIterator>

#include "core/design_feed.h"
#include "core/statements/textual_statement.h"
#include "core/tests/kind_question.h"
#include "core/tests/random_source.h"
#include "models/test_variant.h"
#include "tests/space/cube_unfolding/puzzle_answer.h"
#include "tests/space/cube_unfolding/symbols.h"

using namespace Qt::StringLiterals;

namespace Tests::Space::CubeUnfolding {

namespace {

// Used when the requested type is unknown, when no category is large enough, and when the chosen
// folder holds fewer than six symbols.
const QString fallbackFamily = u"liberation_serif"_s;
constexpr qsizetype symbolCount = 6;
// Cells are x, y with y downwards: a column of four at x = 1, with one arm on each side of its
// second cell.
constexpr Cells cross { { { 1, 0 }, { 0, 1 }, { 1, 1 }, { 2, 1 }, { 1, 2 }, { 1, 3 } } };

// Looks only at the folder itself, not below it, and draws each file once to test it. The order is
// that of the directory iterator; symbolPaths sorts before anything is drawn at random.
QStringList usableSymbols(const QString &folder)
{
    QStringList paths;
    QDirIterator files(folder, { u"*.svg"_s }, QDir::Files);
    while (files.hasNext()) {
        const QString path = files.next();
        if (!makeSymbolImage(path).image.isNull())
            paths.append(path);
    }
    return paths;
}

// Every view differs from the others and all of them together show five symbols, so that the sixth can
// only be placed by elimination.
QList<int> candidateViews(Puzzle &puzzle)
{
    // One list of symbols per view, compared as a whole, while shown gathers the symbols of all
    // views without repeats.
    QList<QList<int>> seen;
    QList<int> shown;
    for (qsizetype i = 0; i < puzzle.views.size(); ++i) {
        seen.append(visibleSymbols(puzzle, i));
        for (const int k : std::as_const(seen.last())) {
            if (!shown.contains(k))
                shown.append(k);
        }
    }
    QList<int> candidates;
    // A cube has 24 orientations, and a view is stored as the number of one.
    for (int r = 0; r < 24; ++r) {
        // visibleSymbols takes an index into the puzzle's views, so the candidate is appended for
        // the call and removed at once; the puzzle leaves this function as it came.
        puzzle.views.append(r);
        const QList<int> visible = visibleSymbols(puzzle, puzzle.views.size() - 1);
        puzzle.views.removeLast();
        QList<int> all = shown;
        for (const int k : visible) {
            if (!all.contains(k))
                all.append(k);
        }
        // With 0, 1, 2 already shown, a view of 2, 3, 4 makes five and is accepted; 0, 1, 3 makes
        // four and 3, 4, 5 makes six, so both are refused. Once five are shown, a further view
        // must keep the sixth hidden.
        if (!seen.contains(visible) && all.size() == 5)
            candidates.append(r);
    }
    return candidates;
}

} // namespace

void Test::readSymbols() const
{
    // Concurrent callers wait here until the first has filled both tables. Nothing changes them
    // afterwards, so they can be read without a lock and the references handed out stay valid as
    // long as this object.
    std::call_once(m_symbolsRead, [this] {
        QDirIterator categories(u":/icons/concrete"_s, QDir::Dirs | QDir::NoDotAndDotDot);
        while (categories.hasNext()) {
            const QString folder = categories.next();
            m_categories.insert(categories.fileName(), usableSymbols(folder));
        }
        for (const QString &family : { u"egyptian_hieroglyphs"_s, u"futhark"_s, fallbackFamily })
            m_symbolSets.insert(family, usableSymbols(u":/icons/"_s + family));
    });
}

const QHash<QString, QStringList> &Test::symbolSets() const
{
    readSymbols();
    return m_symbolSets;
}

const QHash<QString, QStringList> &Test::categories() const
{
    readSymbols();
    return m_categories;
}

int Test::viewCount(quint32 lo, quint32 hi, quint32 questions, std::size_t previousCount)
{
    const double first = std::clamp<quint32>(lo, 2, 3);
    const double last = std::clamp<quint32>(hi, 2, 3);
    // Goes from 0 at the first question to 1 at the last, and stays at 1 beyond it. One question
    // or none gives 0, which avoids dividing by zero.
    const double t = questions > 1 ? std::min(1.0, double(previousCount) / double(questions - 1)) : 0.0;
    // From 2 to 3 over five questions the sums are 2, 2.25, 2.5, 2.75 and 3; halves round up, so
    // the counts are 2, 2, 3, 3, 3.
    return int(std::round(first + t * (last - first)));
}

QStringList Test::symbolPaths(const QString &imageType, Core::Tests::RandomSource &random) const
{
    // The type only names a folder that this kind has read: it never makes a path.
    readSymbols();
    QStringList paths = m_symbolSets.value(fallbackFamily);
    if (imageType == "concrete"_L1) {
        QStringList names;
        for (auto it = m_categories.cbegin(); it != m_categories.cend(); ++it) {
            if (it.value().size() >= symbolCount)
                names.append(it.key());
        }
        // The iteration order of a QHash can differ between runs. Sorting makes the same random
        // number pick the same category.
        std::sort(names.begin(), names.end());
        if (!names.isEmpty())
            paths = m_categories.value(names.at(random.uniformInt<qsizetype>(0, names.size() - 1)));
    } else if (m_symbolSets.contains(imageType)) {
        paths = m_symbolSets.value(imageType);
    }
    // Sorted for the same reason: the shuffle in generate then depends on the random source and
    // not on the file system.
    std::sort(paths.begin(), paths.end());
    if (paths.size() < symbolCount) {
        paths = m_symbolSets.value(fallbackFamily);
        std::sort(paths.begin(), paths.end());
    }
    return paths;
}

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    Puzzle puzzle;
    QStringList paths = symbolPaths(variant->parameterValue("image_type"_L1).toString(), random);
    if (paths.size() < symbolCount) {
        qWarning().nospace() << "Only " << paths.size() << " usable symbols for the cube faces, " << symbolCount
                             << " needed: no question is made";
        return nullptr;
    }
    // Shuffling and then taking the first six gives six different paths.
    random.shuffle(paths);
    // Each symbol is rendered again here, since the scan kept only paths.
    for (std::size_t k = 0; k < puzzle.symbols.size(); ++k)
        puzzle.symbols[k] = makeSymbolImage(paths.at(qsizetype(k)));

    const auto [lo, hi] = variant->parameterUIntPair("cube_count_range"_L1);
    const int count = viewCount(lo, hi, variant->questionsMaximum(), previousQuestions.size());
    puzzle.cells = variant->parameterValue("pattern_shape"_L1).toString() == "t_cross"_L1
        ? cross
        : cubeNets().at(random.uniformInt<std::size_t>(0, cubeNets().size() - 1));
    const bool anchored = variant->boolParameter("check_first_face"_L1);
    // Each pass turns the net a quarter: the cell (2, 1) becomes (-1, 2). Coordinates can thus go
    // negative until normalizeCells runs.
    for (int turn = random.uniformInt(0, 3); turn > 0; --turn) {
        for (Cell &cell : puzzle.cells)
            cell = { -cell.y, cell.x };
    }
    normalizeCells(puzzle.cells);
    // The cells and the arrangement are settled before the first view is drawn, because
    // candidateViews judges views against the puzzle as it stands.
    random.shuffle(puzzle.arrangement);
    for (Symbol &symbol : puzzle.symbols)
        symbol.quarterTurns = random.uniformInt(0, 3);
    if (anchored) {
        puzzle.anchoredSymbol = random.uniformInt(0, 5);
        puzzle.anchored = true;
    }

    // The first view is free; each later one must pass candidateViews.
    puzzle.views.append(random.uniformInt(0, 23));
    while (puzzle.views.size() < count) {
        const QList<int> candidates = candidateViews(puzzle);
        if (candidates.isEmpty()) {
            qWarning() << "No view of the cube adds to the" << puzzle.views.size()
                       << "views drawn: no question is made";
            return nullptr;
        }
        puzzle.views.append(candidates.at(random.uniformInt<qsizetype>(0, candidates.size() - 1)));
    }
    // The views still differ and still show five symbols in any order, so shuffling them breaks
    // neither rule.
    random.shuffle(puzzle.views);

    auto *statement = new Core::Statements::TextualStatement(
        QObject::tr("Enter each symbol's cell number on the net, keeping its orientation. Use each number once."),
        Core::Statements::TextualStatement::Normal);
    const QColor foreground = Core::DesignFeed::foregroundColor();
    // The puzzle is moved from here and must not be read below. Black stands in when the design
    // gives no valid colour.
    auto *answer = new PuzzleAnswer(std::move(puzzle), foreground.isValid() ? foreground : QColor(Qt::black));
    auto *question = new Core::Tests::KindQuestion<Test>(statement, answer);
    question->setSizingPolicy(Core::Questions::Question::Fit);
    question->allowGoingToNext();
    return question;
}

} // namespace Tests::Space::CubeUnfolding
