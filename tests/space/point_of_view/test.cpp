/*
 * Makes questions about a table of solids: the constructor loads the models, generate() checks the
 * variant's numbers, placeShapes() scatters the solids by rejection, and statement and answer then
 * share one scene. A request to correct an option travels from the option through the answer to
 * the statement, which turns its camera. Random values are taken in a fixed order, so adding or
 * moving a draw changes the questions that a given sequence yields.
 */
#include "tests/space/point_of_view/test.h"

#include <array>
#include <cmath>
#include <numbers>

#include <QDebug>
#include <QDirIterator>
#include <QMetaObject>

#include "core/answers/textual_answer.h"
#include "core/questions/rated_timed_question.h"
#include "core/tests/kind_question.h"
#include "core/tests/random_source.h"
#include "models/test_variant.h"
#include "tests/space/point_of_view/answer.h"
#include "tests/space/point_of_view/scene.h"
#include "tests/space/point_of_view/statement.h"

using namespace Qt::StringLiterals;

namespace Tests::Space::PointOfView {

namespace {

constexpr std::array<QRgb, 6> shapeColours { 0xfff47bf7, 0xfffdffd4, 0xff88ff83, 0xffe94657, 0xff3f32c6, 0xfffcff6e };
// Draws too near another solid that one pass forgives, counted over the whole pass and not per
// solid; the eleventh ends it.
constexpr int rejectionBudget = 10;
constexpr double shapeSize = 0.15;

double degrees(double value)
{
    return value * std::numbers::pi / 180.0;
}

} // namespace

// With a size of 0.15 this is 1 - 0.424, about 0.576; the distance below is about 0.212.
const double Test::placementRadius = 1 - 2 * shapeSize * std::numbers::sqrt2;
const double Test::minimumDistance = shapeSize * std::numbers::sqrt2;

Test::Test(const QString &folder)
    : m_disc(Mesh::disc())
{
    // The order of the directory listing does not matter, as the map sorts by path.
    QDirIterator models(folder, { u"*.obj"_s }, QDir::Files);
    while (models.hasNext()) {
        const QString path = models.next();
        if (!m_models.contains(path))
            m_models.emplace(path, Mesh::load(path));
    }
}

const std::map<QString, std::shared_ptr<const Mesh>> &Test::models() const
{
    return m_models;
}

const std::shared_ptr<const Mesh> &Test::disc() const
{
    return m_disc;
}

// There must be at least one model, which generate() checks first: with none, the upper bound of
// the model draw would wrap around.
std::shared_ptr<Scene> Test::placeShapes(Core::Tests::RandomSource &random, quint32 shapeCount) const
{
    const QColor colour = QColor::fromRgba(shapeColours[random.uniformInt<std::size_t>(0, shapeColours.size() - 1)]);
    auto scene = std::make_shared<Scene>();
    // Starting at 1, the count lets the table be cleared 199 times at most; the 200th failed pass
    // gives up.
    int passes = 1;
    int budget = rejectionBudget;
    while (scene->shapes.size() < shapeCount) {
        // Uniform in the radius, not in the area, so the solids gather toward the centre.
        const double r = random.uniformReal(0, placementRadius);
        const double theta = degrees(random.uniformReal(0, 360));
        const double x = r * std::cos(theta);
        const double z = r * std::sin(theta);
        const bool tooNear = std::any_of(scene->shapes.begin(), scene->shapes.end(),
            [x, z](const Shape &shape) { return std::hypot(shape.x - x, shape.z - z) <= minimumDistance; });
        if (!tooNear) {
            Shape shape;
            shape.colour = colour;
            shape.x = x;
            shape.z = z;
            shape.size = shapeSize;
            shape.rotation = float(random.uniformReal(0, 360));
            auto model = m_models.begin();
            std::advance(model, random.uniformInt<std::size_t>(0, m_models.size() - 1));
            shape.model = model->second;
            scene->shapes.push_back(std::move(shape));
        } else if (budget > 0) {
            --budget;
        } else if (++passes > maximumPasses) {
            qWarning() << shapeCount << "shapes do not fit on the table after" << maximumPasses
                       << "placements: no question is made";
            return nullptr;
        } else {
            scene->shapes.clear();
            budget = rejectionBudget;
        }
    }
    // One unit out and one unit up: the light stands 45 degrees above the horizontal, on a random
    // side.
    const double light = degrees(360 * random.uniformReal());
    scene->light = QVector3D(float(std::cos(light)), 1, float(std::sin(light)));
    return scene;
}

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    Q_UNUSED(previousQuestions)
    const quint32 povCount = variant->intParameter("pov_count"_L1);
    const auto [fewest, most] = variant->parameterUIntPair("shape_count"_L1);
    const quint32 questions = variant->questionsMaximum();
    if (m_models.empty()) {
        qWarning() << "There is no model to place on the table: no question is made";
        return nullptr;
    }
    if (povCount < 1 || povCount > maximumPovCount) {
        qWarning() << "A point-of-view count of" << povCount << "is outside 1 to" << maximumPovCount
                   << ": no question is made";
        return nullptr;
    }
    if (fewest < 1 || fewest > most || most > maximumShapeCount) {
        qWarning().nospace() << "A shape count range of " << fewest << " to " << most << " is not within 1 to "
                             << maximumShapeCount << ": no question is made";
        return nullptr;
    }
    if (questions == 0) {
        qWarning() << "No question to share the allotted time between: no question is made";
        return nullptr;
    }
    // Placed before the statement and the answers are allocated, so a failed placement leaves
    // nothing to release.
    const std::shared_ptr<Scene> scene = placeShapes(random, random.uniformInt(fewest, most));
    if (!scene)
        return nullptr;
    const quint32 correct = random.uniformInt<quint32>(0, povCount - 1);

    auto *statement = new Statement(scene, m_disc, povCount, correct);
    QList<Core::Answers::Answer *> options;
    // Exactly one option is correct, the one with the index of the statement's point of view.
    for (quint32 i = 0; i < povCount; ++i)
        options.append(new Core::Answers::TextualAnswer(QString(), i == correct));
    auto *answer = new Answer(scene, m_disc, options);
    for (quint32 i = 0; i < povCount; ++i) {
        // i is captured by value, as the loop moves on. With false nothing is sent, and the camera
        // stays where it was turned.
        QObject::connect(options[int(i)], &Core::Answers::Answer::needShowCorrection, answer, [answer, i](bool needed) {
            if (needed)
                emit answer->povNeeded(i);
        });
    }
    QObject::connect(answer, &Answer::povNeeded, statement, [statement](uint pov) { statement->animateToPov(pov); });
    auto *question = new Core::Tests::KindQuestion<Test>(statement, answer);
    question->setLandscapeFlow(0);
    question->setPortraitFlow(1);
    // The time is shared evenly: 600000 ms over 20 questions would give 30000 ms.
    return new Core::Questions::RatedTimedQuestion(question, variant->effectiveAllottedTimeMs() / questions, 0);
}

} // namespace Tests::Space::PointOfView
