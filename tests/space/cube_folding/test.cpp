/*
 * Makes a question from one right cube and several wrong ones, each held as six dot patterns
 * indexed by face. generate() checks the answer count, gets the cubes from candidates(), lays the
 * first one out with extendNet() and turns each cube into a corner view to choose from. The right
 * cube stays at index 0 until the answers are shuffled, and the steps before that depend on it.
 * When no cubes or no net can be had, a warning is logged and null returned.
 */
#include "tests/space/cube_folding/test.h"

#include <algorithm>
#include <array>
#include <vector>

#include <QDebug>

#include "core/answers/composite_answer.h"
#include "core/design_feed.h"
#include "core/tests/kind_question.h"
#include "core/tests/random_source.h"
#include "models/test_variant.h"
#include "tests/space/cube_folding/face_filling.h"
#include "tests/space/cube_folding/net_statement.h"
#include "tests/space/cube_view/cube_view_answer.h"

using namespace Qt::StringLiterals;
using Core::Answers::CompositeAnswer;
using Tests::Space::CubeViewAnswer;
using Tests::Space::CubeViewItem;

namespace Tests::Space::CubeFolding {

namespace {

// Indexes of Cube, the face numbers given to FaceFilling and the starting face of the net all run
// from 0 to faceCount − 1.
constexpr int faceCount = 6;
// Front, Top and Right: the faces that the offered cubes show.
constexpr std::array<int, 3> visibleFaces = { 0, 1, 5 };

using Cube = std::array<FaceFilling::Dots, faceCount>;

Cube randomCube(Core::Tests::RandomSource &random)
{
    Cube cube;
    for (FaceFilling::Dots &dots : cube) {
        const int count = random.uniformInt(1, 5);
        // A dot drawn twice leaves count() as it was, so the loop goes on until the wanted number
        // of different dots is set. With one to five of nine dots no face is blank or full.
        while (int(dots.count()) < count) {
            const int row = random.uniformInt(0, 2);
            const int column = random.uniformInt(0, 2);
            dots.set(std::size_t(row * 3 + column));
        }
    }
    return cube;
}

// One or two visible faces, each drawn once, changed by change(face).
template <typename Change> void changeVisibleFaces(Core::Tests::RandomSource &random, Change change)
{
    std::vector<int> visible(visibleFaces.begin(), visibleFaces.end());
    const int times = random.uniformInt(1, 2);
    for (int i = 0; i < times; ++i) {
        const auto drawn = visible.begin() + random.uniformInt<std::ptrdiff_t>(0, std::ptrdiff_t(visible.size()) - 1);
        const int face = *drawn;
        // Erasing the drawn face keeps a second change from falling on the same face, where it
        // could undo the first, as mirroring twice would.
        visible.erase(drawn);
        change(face);
    }
}

Cube withSwappedFaces(Cube cube, Core::Tests::RandomSource &random)
{
    changeVisibleFaces(random, [&](int face) {
        // Five values stand for the five other faces by skipping face itself: for face 1, 0 stays
        // 0, while 1 to 4 become 2 to 5. The partner may be hidden or visible, and a second swap
        // can reverse the first; candidates() then rejects the cubes.
        const int other = random.uniformInt(0, 4);
        std::swap(cube[std::size_t(face)], cube[std::size_t(other >= face ? other + 1 : other)]);
    });
    return cube;
}

Cube withTurnedFaces(Cube cube, Core::Tests::RandomSource &random)
{
    changeVisibleFaces(random, [&](int face) {
        // The remainders 0 to 49 are 50 of 100, so both directions are about equally likely.
        const bool clockwise = random() % 100 <= 49;
        cube[std::size_t(face)] = FaceFilling::turned(cube[std::size_t(face)], clockwise);
    });
    return cube;
}

Cube withMirroredFaces(Cube cube, Core::Tests::RandomSource &random)
{
    changeVisibleFaces(random, [&](int face) {
        const bool topToBottom = random() % 100 <= 49;
        cube[std::size_t(face)] = FaceFilling::mirrored(cube[std::size_t(face)], topToBottom);
    });
    return cube;
}

// Faces are compared place by place and the three hidden ones are ignored: cubes that differ just
// there would look the same in the corner view.
bool looksAlike(const Cube &a, const Cube &b)
{
    return std::all_of(visibleFaces.begin(), visibleFaces.end(),
        [&](int face) { return a[std::size_t(face)] == b[std::size_t(face)]; });
}

// The right cube first, then the wrong ones; empty when every attempt offered a wrong cube that shows
// the right one's visible faces, as a symmetric pattern turned or two equal patterns swapped would.
std::vector<Cube> candidates(int count, Core::Tests::RandomSource &random)
{
    for (int attempt = 0; attempt < Test::mostAttempts; ++attempt) {
        std::vector<Cube> cubes { randomCube(random) };
        // Starts at 4 because the right cube and its three variants are counted already: for a
        // count of 6 this adds two unrelated cubes, giving 1 + 2 + 3. Below 4 there would still be
        // four cubes, which the check in generate() rules out.
        for (int i = 4; i < count; ++i)
            cubes.push_back(randomCube(random));
        const Cube right = cubes.front();
        // The variants go in behind the right cube, which keeps index 0. Elements in braces are
        // evaluated from left to right, so the order of the random draws is fixed.
        cubes.insert(cubes.begin() + 1,
            { withSwappedFaces(right, random), withTurnedFaces(right, random), withMirroredFaces(right, random) });
        if (std::none_of(cubes.begin() + 1, cubes.end(), [&](const Cube &cube) { return looksAlike(cube, cubes[0]); }))
            return cubes;
    }
    return {};
}

std::shared_ptr<const CubeFaces> facesOf(const Cube &cube)
{
    auto faces = std::make_shared<CubeFaces>();
    // Each painter carries its face number, by which NetStatement::paint() finds it.
    for (int face = 0; face < faceCount; ++face)
        faces->push_back(std::make_unique<FaceFilling>(face, cube[std::size_t(face)]));
    return faces;
}

} // namespace

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &)
{
    const quint32 count = variant->intParameter("answer_count"_L1);
    // The count is unsigned, so a negative value converted to it would be huge and fail the upper
    // bound.
    if (count < fewestAnswers || count > mostAnswers) {
        qWarning().nospace() << "A question of " << count << " cubes is not within " << fewestAnswers << " to "
                             << mostAnswers << ": no question is made";
        return nullptr;
    }
    const std::vector<Cube> cubes = candidates(int(count), random);
    if (cubes.empty()) {
        qWarning() << "Every draw of the cubes offered a wrong cube that looks right: no question is made";
        return nullptr;
    }

    auto *net = new NetStatement(facesOf(cubes.front()));
    // The starting position is arbitrary, as the net is measured and painted from its lowest cell.
    // extendNet() needs this first cell to start from.
    net->cells.push_back({ random.uniformInt(0, faceCount - 1), 10, 10, 0 });
    // The search tries every chain from the first face, and some chain always lays all six.
    if (!extendNet(*net, random)) {
        qWarning() << "No net laid from face" << net->cells.front().face << ": no question is made";
        // No question has been given the net yet, so it is deleted here.
        delete net;
        return nullptr;
    }

    QList<Core::Answers::Answer *> answers;
    // This is the one answer made with true. It shares the net's painters, so net and right cube
    // show the same patterns.
    answers.append(new CubeViewAnswer(net->faces, true, CubeViewItem::CornerView, false));
    for (std::size_t i = 1; i < cubes.size(); ++i)
        answers.append(new CubeViewAnswer(facesOf(cubes[i]), false, CubeViewItem::CornerView, false));
    // Until here the right answer is first in the list; the shuffle has to come before the list is
    // handed to the composite answer.
    random.shuffle(answers);
    auto *choice = new CompositeAnswer(CompositeAnswer::wrapInCheckableAnswers, answers, CompositeAnswer::SingleChoice,
        Core::DesignFeed::mediumSpacing());
    choice->landscapeFlow = 0;
    choice->portraitFlow = 0;
    choice->portraitMaximumColumns = 2;
    auto *question = new Core::Tests::KindQuestion<Test>(net, choice);
    question->allowGoingToNext();
    return question;
}

} // namespace Tests::Space::CubeFolding
