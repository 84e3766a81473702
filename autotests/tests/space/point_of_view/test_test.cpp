/*
 * Runs the point-of-view kind without a window, from model files on disk to scored questions.
 * Small OBJ files are written to a temporary folder, the kind loads them into meshes, and a runner
 * given a seed and variant parameters draws questions from it. The tests then unwrap a question
 * into its statement and answer and check the scene, the camera and the score. They share one
 * folder of two models, which has to be filled before the first of them runs. Where a refusal or a
 * faulty model makes a warning, the test announces that warning before the call that causes it.
 */
#include "tests/space/point_of_view/test.h"

#include <cmath>
#include <numbers>

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/textual_answer.h"
#include "core/questions/statements_answers_question.h"
#include "core/tests/random_source.h"
#include "models/test_variant.h"
#include "support/candidate.h"
#include "support/hash_seed_runs.h"
#include "support/kind_runner.h"
#include "support/unexpected_warnings.h"
#include "tests/space/point_of_view/answer.h"
#include "tests/space/point_of_view/renderer.h"
#include "tests/space/point_of_view/scene.h"
#include "tests/space/point_of_view/statement.h"

using namespace Qt::StringLiterals;
using Tests::Space::PointOfView::Answer;
using Tests::Space::PointOfView::Mesh;
using Tests::Space::PointOfView::Renderer;
using Tests::Space::PointOfView::Scene;
using Tests::Space::PointOfView::Shape;
using Tests::Space::PointOfView::Statement;
using Tests::Space::PointOfView::Test;
using TestSupport::KindRunner;

namespace {

// A wedge: a box 2 wide, 1 high and 1 deep with its top sloping down toward +x.
const QByteArray wedge = "v 0 0 0\nv 2 0 0\nv 2 0 1\nv 0 0 1\nv 0 1 0\nv 0 1 1\n"
                         "f 1 2 3\nf 1 3 4\nf 1 4 6\nf 1 6 5\nf 2 5 6\nf 2 6 3\nf 1 5 2\nf 4 3 6\n";

// QVERIFY and QCOMPARE return from this function alone, so after a failed write the test is marked
// as failed but its caller still runs on. The file is closed and flushed when it goes out of
// scope, so a kind made right after the call reads the whole content.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A strip of count triangles; the importer gives each corner a vertex of its own, three a triangle.
QByteArray strip(int count)
{
    QByteArray obj;
    // The points zigzag between two rows: a count of 3 gives five of them, (0,0), (0,1), (1,0),
    // (1,1) and (2,0), all at z 0.5.
    for (int c = 0; c < count + 2; ++c)
        obj += "v " + QByteArray::number(c / 2) + ' ' + QByteArray::number(c % 2) + " 0.5\n";
    // OBJ numbers its vertices from 1, and each triangle takes the next three points. With a count
    // of 3 the last face is 3 4 5, which ends exactly on the last of the count + 2 points.
    for (int c = 1; c <= count; ++c)
        obj += "f " + QByteArray::number(c) + ' ' + QByteArray::number(c + 1) + ' ' + QByteArray::number(c + 2) + '\n';
    return obj;
}

// The number of places is a variant so that rows can pass values beyond 32 bits or below zero; the
// shapes are given as text, the least and the greatest number with a semicolon between them.
QVariantMap parameters(const QVariant &povCount, const QString &shapeCount)
{
    return { { u"pov_count"_s, povCount }, { u"shape_count"_s, shapeCount } };
}

// Borrowed pointers into a question, which stay valid only as long as it does. Both are null when
// the question is missing or of another type.
struct Parts
{
    Statement *statement = nullptr;
    Answer *answer = nullptr;
};

Parts partsOf(Core::Questions::Question *question)
{
    // A null question is let through as a null result, so the result of a refused draw can be
    // passed in without a check of its own.
    auto *inner
        = question ? qobject_cast<Core::Questions::StatementsAnswersQuestion *>(question->innerQuestion()) : nullptr;
    if (!inner)
        return {};
    // The two casts fail independently, so one member can be null while the other is set; a test
    // checks the one it is going to use.
    return { dynamic_cast<Statement *>(inner->statement()), qobject_cast<Answer *>(inner->answer()) };
}

} // namespace

// Each test makes its own kind and runner, so no draw of one test shifts the random numbers of
// another. What they have in common is the folder of models, which they read but do not change.
class PointOfViewTest : public QObject
{
    Q_OBJECT

private slots:
    // The wedge is written first although its name sorts last, so a table that kept the order of
    // creation would fail the test of the path order. Tests that take the last model as the wedge
    // rely on these two names.
    void initTestCase()
    {
        QVERIFY(m_models.isValid());
        writeFile(m_models.filePath(u"b_wedge.obj"_s), wedge);
        writeFile(m_models.filePath(u"a_strip.obj"_s), strip(3));
    }

    // Qt Test calls this before each test function and each data row, so the guard is set afresh
    // every time. A test that provokes a warning on purpose has to announce it with ignoreMessage,
    // which in turn fails the test if the warning does not come.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // The disc is a fan: one vertex in the centre and 72 on the rim, 5° apart, make 73, and 72
    // triangles of three corners make 216 indices.
    void makesTheDisc()
    {
        const std::shared_ptr<const Mesh> disc = Mesh::disc();
        QCOMPARE(disc->vertexData.size(), 73 * Mesh::vertexStride);
        QCOMPARE(disc->indexCount, 216);
        // Two bytes an index, as the cast to quint16 below needs.
        QCOMPARE(disc->indexData.size(), 216 * 2);
        const auto *indices = reinterpret_cast<const quint16 *>(disc->indexData.constData());
        QCOMPARE((QList<quint16> { indices[0], indices[1], indices[2] }), (QList<quint16> { 0, 1, 2 }));
        // The last triangle goes from rim vertex 72 back to rim vertex 1, which closes the circle
        // without a doubled vertex at the seam.
        QCOMPARE((QList<quint16> { indices[213], indices[214], indices[215] }), (QList<quint16> { 0, 72, 1 }));
        // A vertex is six floats, the position and then the normal, so offset 2 is z and offset 4
        // the normal's y. The rim starts at vertex 1 with 0°, which puts vertex 19 eighteen steps
        // of 5° further on, at 90°.
        const auto *vertices = reinterpret_cast<const float *>(disc->vertexData.constData());
        // Vertex 19 is the rim at 90°: (0, 0, 1), facing up.
        QVERIFY(qAbs(vertices[19 * 6 + 0]) < 1e-6f);
        QCOMPARE(vertices[19 * 6 + 2], 1.0f);
        QCOMPARE(vertices[19 * 6 + 4], 1.0f);
    }

    // The table walks its models in the order of their paths, whatever order the folder lists them in, so
    // that the k-th model of a draw is the same in every process.
    void loadsTheModelsInTheOrderOfTheirPaths()
    {
        const Test kind(m_models.path() + u'/');
        QCOMPARE(kind.models().size(), 2U);
        QStringList paths;
        for (const auto &[path, mesh] : kind.models())
            paths.append(QFileInfo(path).fileName());
        QCOMPARE(paths, (QStringList { u"a_strip.obj"_s, u"b_wedge.obj"_s }));
        // The last entry has the greatest path, which is the wedge. Its 8 triangles give 24
        // indices.
        const Mesh &wedgeMesh = *kind.models().rbegin()->second;
        QCOMPARE(wedgeMesh.indexCount, 24);
        QCOMPARE(wedgeMesh.extents, (std::array<float, 3> { 2, 1, 1 }));
        // The centre is the middle of the bounding box, not the mean of the corners: four of the
        // six corners lie at y 0, so their mean would be a third instead of a half.
        QCOMPARE(wedgeMesh.centre, (std::array<float, 3> { 1, 0.5f, 0.5f }));
    }

    // A model that the importer crashes on, one with more vertices than 16-bit indices address and one
    // without triangles stay in the table without data, after a warning; the others load, and nothing
    // is cut short.
    void keepsFaultyModelsEmpty()
    {
        QTemporaryDir folder;
        // The fixture holds two files in one, the model up to the first zero byte and its material
        // library after it. A file that cannot be opened gives an empty array, which the check
        // below turns into a failure before anything is split.
        const QByteArray crash = [] {
            QFile file(QFINDTESTDATA("../../../misc/fixtures/models/faults/model-obj-segv-1.bin"));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QVERIFY(!crash.isEmpty());
        writeFile(folder.filePath(u"crash.obj"_s), crash.left(crash.indexOf('\0')));
        writeFile(folder.filePath(u"crash.mtl"_s), crash.mid(crash.indexOf('\0') + 1));
        writeFile(folder.filePath(u"huge.obj"_s), strip(21846));
        writeFile(folder.filePath(u"lines.obj"_s), "v 0 0 0\nv 1 0 0\nv 1 1 0\nl 1 2\nl 2 3\n");
        writeFile(folder.filePath(u"wedge.obj"_s), wedge);
        // Loading happens in the kind's constructor, so the three warnings have to be announced
        // before it. For the huge strip, 21846 triangles of three vertices each make the 65538 in
        // the message.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"crash\\.obj"_s));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"huge\\.obj.* 65538 vertices"_s));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"lines\\.obj.*no triangles"_s));
        const Test kind(folder.path() + u'/');
        // Five files lie in the folder, but the material library is not a model. The three faulty
        // models still count, so a bad file does not shift the position of the others in the
        // table.
        QCOMPARE(kind.models().size(), 4U);
        for (const auto &[path, mesh] : kind.models()) {
            QCOMPARE(mesh->isEmpty(), !path.endsWith(u"wedge.obj"_s));
            QCOMPARE(mesh->name, path.toUtf8());
        }
    }

    // A model of 21845 triangles, 65535 vertices, is the largest that 16-bit indices hold: it is kept
    // whole (one more triangle and it is left out, above).
    void keepsTheLargestModelWhole()
    {
        QTemporaryDir folder;
        writeFile(folder.filePath(u"largest.obj"_s), strip(21845));
        const Test kind(folder.path() + u'/');
        const Mesh &mesh = *kind.models().begin()->second;
        QCOMPARE(mesh.vertexData.size(), 65535 * Mesh::vertexStride);
        QCOMPARE(mesh.indexCount, 3 * 21845);
        const auto *indices = reinterpret_cast<const quint16 *>(mesh.indexData.constData());
        // With 65535 vertices the indices run from 0 to 65534. Finding that highest value shows
        // that the last vertex is really addressed and that no index has wrapped round to a small
        // number.
        QCOMPARE(*std::max_element(indices, indices + mesh.indexCount), quint16(65534));
    }

    // Over many seeds: the shapes within reach of the rim and apart from each other, all of the
    // question's colour and size, the right number of them, the light on its circle.
    void placesTheShapesApart()
    {
        Test kind(m_models.path() + u'/');
        for (quint64 seed = 1; seed <= 300; ++seed) {
            KindRunner runner(kind, seed, parameters(6, u"2;6"_s), 5);
            const Parts parts = partsOf(runner.next());
            QVERIFY(parts.statement);
            const Scene &scene = *parts.statement->scene();
            // Both ends of the range are allowed: "2;6" may give two shapes as well as six.
            QVERIFY(scene.shapes.size() >= 2 && scene.shapes.size() <= 6);
            for (std::size_t i = 0; i < scene.shapes.size(); ++i) {
                const Shape &shape = scene.shapes[i];
                QVERIFY(std::hypot(shape.x, shape.z) < Test::placementRadius);
                QCOMPARE(shape.colour, scene.shapes.front().colour);
                QCOMPARE(shape.size, 0.15);
                QVERIFY(shape.rotation >= 0 && shape.rotation < 360);
                QVERIFY(shape.model);
                // Comparing with the earlier shapes alone covers each pair once. The distance is
                // measured between the shapes' places on the table, without regard to height.
                for (std::size_t j = 0; j < i; ++j)
                    QVERIFY(
                        std::hypot(shape.x - scene.shapes[j].x, shape.z - scene.shapes[j].z) > Test::minimumDistance);
            }
            // The light's x and z lie on a circle of radius 1 while y stays 1, so it falls at 45°
            // to the table from whatever side it comes.
            QVERIFY(qAbs(QVector2D(scene.light.x(), scene.light.z()).length() - 1) < 1e-5f);
            QCOMPARE(scene.light.y(), 1.0f);
        }
    }

    void sameSeedSameScene()
    {
        Test first(m_models.path() + u'/');
        Test second(m_models.path() + u'/');
        // Both runners walk through four questions in step. Since later questions draw from the
        // same random source, one draw too many or too few in an earlier question would show in
        // the ones after it.
        for (quint64 seed : { 3, 17, 99 }) {
            KindRunner one(first, seed, parameters(8, u"3;5"_s), 4);
            KindRunner other(second, seed, parameters(8, u"3;5"_s), 4);
            for (int q = 0; q < 4; ++q) {
                const Parts a = partsOf(one.next());
                const Parts b = partsOf(other.next());
                QCOMPARE(a.statement->correctPov(), b.statement->correctPov());
                QCOMPARE(a.statement->scene()->light, b.statement->scene()->light);
                QCOMPARE(a.statement->scene()->shapes.size(), b.statement->scene()->shapes.size());
                for (std::size_t i = 0; i < a.statement->scene()->shapes.size(); ++i) {
                    const Shape &x = a.statement->scene()->shapes[i];
                    const Shape &y = b.statement->scene()->shapes[i];
                    // Names are compared, not pointers, because each kind has loaded meshes of its
                    // own.
                    QCOMPARE(x.model->name, y.model->name);
                    QCOMPARE(x.colour, y.colour);
                    QCOMPARE(x.x, y.x);
                    QCOMPARE(x.z, y.z);
                    QCOMPARE(x.rotation, y.rotation);
                }
            }
        }
    }

    // What a scene is made of, in another process too: its models by file name, places, turns, colour,
    // light and the right place.
    void sameScenesInTwoProcesses()
    {
        // The name given here is that of the slot below, and both use seed 41; change either in
        // both places.
        TestSupport::HashSeedRuns::compare(u"writesItsScenes"_s, [this] { return scenesOf(41); });
    }

    void writesItsScenes()
    {
        TestSupport::HashSeedRuns::write([this] { return scenesOf(41); });
    }

    // N empty answers, the correct one alone verified, and the statement's first picture taken from it.
    void offersOnePlacePerPointOfView()
    {
        Test kind(m_models.path() + u'/');
        for (quint64 seed = 1; seed <= 50; ++seed) {
            KindRunner runner(kind, seed, parameters(7, u"1;3"_s), 3);
            const Parts parts = partsOf(runner.next());
            QVERIFY(parts.answer);
            QCOMPARE(parts.answer->answers().size(), 7);
            QCOMPARE(parts.statement->povCount(), 7U);
            const quint32 correct = parts.statement->correctPov();
            QVERIFY(correct < 7);
            for (int i = 0; i < 7; ++i) {
                auto *place = qobject_cast<Core::Answers::CheckableAnswer *>(parts.answer->answers()[i]);
                auto *text = qobject_cast<Core::Answers::TextualAnswer *>(place->childAnswer());
                QVERIFY(text && text->text().isEmpty());
                // The verified mark sits on the text inside the checkable place, not on the place
                // itself.
                QCOMPARE(text->verified(), quint32(i) == correct);
            }
            // Place k lies at k sevenths of a full turn, on a circle of radius 1.25 and 0.2 above
            // the table. Place 0 thus looks from (1.25, 0.2, 0).
            const double angle = 2 * std::numbers::pi * correct / 7;
            QVERIFY(qFuzzyCompare(parts.statement->camera().position,
                QVector3D(float(1.25 * std::cos(angle)), 0.2f, float(1.25 * std::sin(angle)))));
        }
    }

    // Showing the correction of a place turns the camera there along the shorter or the longer way, as
    // the angles lie; showing it again leaves it.
    void turnsTheCameraToTheCorrectionShown()
    {
        Test kind(m_models.path() + u'/');
        KindRunner runner(kind, 5, parameters(4, u"2;2"_s), 2);
        const Parts parts = partsOf(runner.next());
        // Adding 3 modulo 4 picks the place one quarter back, which can never be the correct one.
        // With the correct place 2 the target is 1, so the camera has to end at 90°, at (0, 0.2,
        // 1.25).
        const quint32 target = (parts.statement->correctPov() + 3) % 4;
        auto *place = qobject_cast<Core::Answers::CheckableAnswer *>(parts.answer->answers()[int(target)]);
        emit place->childAnswer()->needShowCorrection(true);
        QVariantAnimation &animation = parts.statement->animation();
        QCOMPARE(animation.state(), QAbstractAnimation::Running);
        // Setting the time to the full duration puts the animation at its end at once, so the test
        // neither waits nor needs an event loop.
        animation.setCurrentTime(Statement::turnDuration);
        const double angle = 2 * std::numbers::pi * target / 4;
        QVERIFY(qFuzzyCompare(parts.statement->camera().position,
            QVector3D(float(1.25 * std::cos(angle)), 0.2f, float(1.25 * std::sin(angle)))));
        const QVector3D reached = parts.statement->camera().position;
        emit place->childAnswer()->needShowCorrection(true);
        // Halfway is the moment that tells: a second turn starting elsewhere, or going once round
        // to the same angle, would have the camera away from its place here, though it would look
        // right at the end.
        animation.setCurrentTime(Statement::turnDuration / 2);
        QCOMPARE(parts.statement->camera().position, reached);
        // Hiding the correction must not turn the camera back to where the question was asked
        // from.
        emit place->childAnswer()->needShowCorrection(false);
        QCOMPARE(parts.statement->viewAngle(), angle);
    }

    void scoresThePlacePicked()
    {
        Test kind(m_models.path() + u'/');
        KindRunner runner(kind, 8, parameters(8, u"3;4"_s), 2);
        runner.variant()->setAllottedTimeMs(60000);
        const auto questions = runner.next(2);
        QVERIFY(TestSupport::Candidate::answerRightly(questions[0]));
        const TestSupport::Candidate::Result right = TestSupport::Candidate::complete(questions[0]);
        QVERIFY(right.score > 0);
        QVERIFY(TestSupport::Candidate::answerWrongly(questions[1]));
        const TestSupport::Candidate::Result wrong = TestSupport::Candidate::complete(questions[1]);
        QCOMPARE(wrong.score, 0);
        // The greatest possible score does not depend on the answer given, so a wrong answer loses
        // the points without lowering what could be had.
        QCOMPARE(wrong.maxScore, right.maxScore);
    }

    // Every shape's model is fitted to unit height and width across before it is turned, lifted onto the
    // table and shrunk: the wedge's bounding box ends on the table at the shape's place.
    void fitsTheModelOntoTheTable()
    {
        const Test kind(m_models.path() + u'/');
        Shape shape;
        shape.model = kind.models().rbegin()->second;
        shape.x = 0.25;
        shape.z = -0.1;
        // A quarter turn about the vertical axis through the model's middle leaves the two points
        // mapped below where they are. A turn about a corner would move them, and so would turning
        // before centring.
        shape.rotation = 90;
        const QMatrix4x4 matrix = Renderer::modelMatrix(shape);
        // The wedge is 2 by 1 by 1, so (1, 0, 0.5) is the middle of its base and (1, 1, 0.5) lies
        // straight above it. The shape's place is the corner of a box 0.15 wide, which puts the
        // middle 0.075 further along x and z; the height of 1 becomes 0.15.
        const QVector3D low = matrix.map(QVector3D(1, 0, 0.5));
        const QVector3D high = matrix.map(QVector3D(1, 1, 0.5));
        QVERIFY(qFuzzyCompare(low, QVector3D(0.25f + 0.075f, 0, -0.1f + 0.075f)));
        QVERIFY(qFuzzyCompare(high - low, QVector3D(0, 0.15f, 0)));
    }

    void refusesWhatCannotBeAsked_data()
    {
        QTest::addColumn<bool>("withModels");
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("readerWarning");
        QTest::newRow("no models") << false << parameters(8, u"3;5"_s) << 5 << u"no model"_s << QString();
        QTest::newRow("no points of view")
            << true << parameters(0, u"3;5"_s) << 5 << u"count of 0 is outside"_s << QString();
        // A count that does not fit an unsigned 32-bit integer warns twice, first when the
        // parameter is read and then when the kind refuses it. Zero can be read, so its row
        // expects the refusal alone.
        QTest::newRow("negative points of view")
            << true << parameters(-3, u"3;5"_s) << 5 << u"is outside"_s << u"not an unsigned 32-bit integer"_s;
        QTest::newRow("huge points of view") << true << parameters(qint64(1) << 40, u"3;5"_s) << 5 << u"is outside"_s
                                             << u"not an unsigned 32-bit integer"_s;
        QTest::newRow("no shapes") << true << parameters(8, u"0;0"_s) << 5 << u"range of 0 to 0"_s << QString();
        QTest::newRow("reversed shapes") << true << parameters(8, u"6;2"_s) << 5 << u"range of 6 to 2"_s << QString();
        // 4294967295 is the greatest unsigned 32-bit value: it is read without a warning and has
        // to be refused by the check of the range.
        QTest::newRow("huge shapes") << true << parameters(8, u"3;4294967295"_s) << 5 << u"range of 3 to 4294967295"_s
                                     << QString();
        // The range itself is in order here; what fails is finding room for 24 shapes that keep
        // their distance.
        QTest::newRow("shapes that do not fit")
            << true << parameters(8, u"24;24"_s) << 5 << u"do not fit"_s << QString();
        QTest::newRow("no questions") << true << parameters(8, u"3;5"_s) << 0 << u"No question"_s << QString();
    }

    void refusesWhatCannotBeAsked()
    {
        QFETCH(bool, withModels);
        QFETCH(QVariantMap, parameters);
        QFETCH(int, questions);
        QFETCH(QString, reason);
        QFETCH(QString, readerWarning);
        QTemporaryDir empty;
        Test kind(withModels ? m_models.path() + u'/' : empty.path() + u'/');
        KindRunner runner(kind, 3, parameters, quint32(questions));
        if (!readerWarning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(readerWarning));
        // The reason is plain text and is escaped, whereas the reader's warning above is used as a
        // pattern. Both have to be announced before generate is called.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(reason)));
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(kind.generate(runner.variant(), runner.random(), {}), nullptr);
        // The limit catches a refusal that comes only after a long search, such as trying without
        // end to place shapes that do not fit.
        QVERIFY(timer.elapsed() < 1000);
    }

private:
    QString scenesOf(quint64 seed)
    {
        Test kind(m_models.path() + u'/');
        KindRunner runner(kind, seed, parameters(8, u"2;6"_s), 6);
        QStringList scenes;
        for (Core::Questions::Question *question : runner.next(6)) {
            const Parts parts = partsOf(question);
            const Scene &scene = *parts.statement->scene();
            QString text = u"%1 (%2 %3)"_s.arg(parts.statement->correctPov()).arg(scene.light.x()).arg(scene.light.z());
            // The file name alone is written, since the temporary folder has another path in each
            // process. Seventeen digits are enough to tell any two doubles apart, so even the
            // smallest difference in a place shows in the text.
            for (const Shape &shape : scene.shapes)
                text += u" %1 %2 %3 %4 %5"_s
                            .arg(QFileInfo(QString::fromUtf8(shape.model->name)).fileName(), shape.colour.name())
                            .arg(shape.x, 0, 'g', 17)
                            .arg(shape.z, 0, 'g', 17)
                            .arg(shape.rotation, 0, 'g', 9);
            scenes.append(text);
        }
        return scenes.join(u" | "_s);
    }

    QTemporaryDir m_models;
};

QTEST_GUILESS_MAIN(PointOfViewTest)
#include "test_test.moc"
