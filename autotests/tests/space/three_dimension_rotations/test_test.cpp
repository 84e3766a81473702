/*
 * Runs Qt Test cases over the three-dimension rotation questions, from the rotation arithmetic up
 * to whole generated questions. The low-level cases call the composing, comparing, mesh packing,
 * texture and label functions directly with hand-computed results. The animation cases drive a
 * ModelItem by a manual clock, so no real time passes. The question cases build a Test on the
 * pack's folder, let a KindRunner generate from a fixed seed and the parameter map, then search
 * the question's tree for answers and statements. Since the seeds are fixed, a failing case can be
 * repeated exactly.
 */
#include "tests/space/three_dimension_rotations/test.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <assimp/scene.h>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/questions/statements_answers_question.h"
#include "core/statements/composite_statement.h"
#include "core/statements/textual_statement.h"
#include "misc/model_import_flags.h"
#include "misc/model_importer.h"
#include "models/test_variant.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/manual_clock.h"
#include "support/question_tree.h"
#include "support/unexpected_warnings.h"
#include "tests/space/three_dimension_rotations/model_answer.h"
#include "tests/space/three_dimension_rotations/model_item.h"
#include "tests/space/three_dimension_rotations/model_statement.h"
#include "tests/space/three_dimension_rotations/rotation_list_statement.h"
#include "tests/space/three_dimension_rotations/scene.h"

using namespace Qt::StringLiterals;
using namespace Tests::Space::ThreeDimensionRotations;
using TestSupport::KindRunner;
using TestSupport::QuestionTree;

// Lets Rotations travel through QVariant-like storage, which addColumn and QFETCH need for the
// data columns of this type.
Q_DECLARE_METATYPE(Rotations)

namespace {

// Gives a complete set of generator parameters in which a test names just what it changes. The
// defaults ask for four answers, one to three rotations and angles in steps of 90. The rotation
// count is a text of the form "least;most".
QVariantMap parameters(QVariantMap values = {})
{
    QVariantMap all { { u"answer_count"_s, 4 }, { u"sequential"_s, false },
        { u"rotation_presentation_duration_s"_s, 5 }, { u"angle_negative"_s, false }, { u"angle_multiple_90"_s, true },
        { u"angle_multiple_60"_s, false }, { u"angle_multiple_45"_s, false }, { u"angle_multiple_30"_s, false },
        { u"answer_from_pov"_s, false }, { u"model"_s, u"Chair"_s }, { u"rotation_count"_s, u"1;3"_s } };
    // Inserting a map replaces the values of keys already there, so the caller's entries win over
    // the defaults. The other way round, the defaults would undo them.
    all.insert(values);
    return all;
}

// The pack's models in the sources, which the generator reads before it asks for them.
QString packFolder()
{
    // The lookup goes through one known file, because the folder is wanted and not the file.
    // QFileInfo::path() ends without a slash, so one is added.
    return QFileInfo(QFINDTESTDATA("../../packs/tests/tests/646e44a5-a810-442d-a22e-c85c9c1acf03/Chair.obj")).path()
        + u'/';
}

QList<ModelAnswer *> modelAnswersOf(Core::Questions::Question *question)
{
    return QuestionTree::collect<ModelAnswer>(question);
}

// Returns the first verified answer in the order of the tree, or null when there is none.
// offersDistinctOrientations checks that exactly one is verified before it relies on this.
ModelAnswer *rightAnswerOf(Core::Questions::Question *question)
{
    for (ModelAnswer *answer : modelAnswersOf(question)) {
        if (answer->verified())
            return answer;
    }
    return nullptr;
}

// Writes an OBJ strip of the given number of triangles, each sharing two vertices with the one
// before, so n faces need n + 2 vertices. Four faces give six vertices, from (0, 0), (0, 1), (1,
// 0) to (2, 1), and the last face is 4 5 6.
QByteArray triangles(int count, bool coordinates)
{
    QByteArray obj;
    for (int c = 0; c < count + 2; ++c) {
        obj += "v " + QByteArray::number(c / 2) + ' ' + QByteArray::number(c % 2) + " 0\n";
        // One texture coordinate goes with each vertex, so that a face can use the same number for
        // both, as in "1/1 2/2 3/3". The pair is the same everywhere, which lets
        // packsTheMeshForTheShaders check it on the first vertex alone.
        if (coordinates)
            obj += "vt 0.5 0.25\n";
    }
    // OBJ counts vertices from 1, so the loop does too.
    for (int c = 1; c <= count; ++c) {
        const QByteArray a = QByteArray::number(c), b = QByteArray::number(c + 1), d = QByteArray::number(c + 2);
        obj += coordinates ? "f " + a + '/' + a + ' ' + b + '/' + b + ' ' + d + '/' + d + '\n'
                           : "f " + a + ' ' + b + ' ' + d + '\n';
    }
    return obj;
}

} // namespace

// A slot whose name ends in _data fills the table for the slot of the same name, which Qt Test
// then runs once for each row.
class ThreeDimensionRotationsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and data row, so a warning not announced with
    // ignoreMessage fails the case that raised it.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void composesTurnsAboutTheViewsAxes_data()
    {
        QTest::addColumn<Rotations>("rotations");
        QTest::addColumn<QVector3D>("point");
        QTest::addColumn<QVector3D>("mapped");
        QTest::newRow("none") << Rotations {} << QVector3D(1, 2, 3) << QVector3D(1, 2, 3);
        QTest::newRow("Y 90") << Rotations { { 1, 90 } } << QVector3D(1, 0, 0) << QVector3D(0, 0, -1);
        // A right-handed quarter turn about +X would take (0, 1, 0) to (0, 0, 1). The opposite
        // sign expected here pins the reversed direction of axis 0.
        QTest::newRow("axis 0 turns about -X") << Rotations { { 0, 90 } } << QVector3D(0, 1, 0) << QVector3D(0, 0, -1);
        QTest::newRow("Z 90") << Rotations { { 2, 90 } } << QVector3D(1, 0, 0) << QVector3D(0, 1, 0);
        // Y first, then Z about the view's fixed Z: (1, 0, 0) goes to (0, 0, -1), which Z leaves.
        QTest::newRow("Y then Z") << Rotations { { 1, 90 }, { 2, 90 } } << QVector3D(1, 0, 0) << QVector3D(0, 0, -1);
        // Z first, then Y about the view's fixed Y: (1, 0, 0) goes to (0, 1, 0), which Y leaves.
        QTest::newRow("Z then Y") << Rotations { { 2, 90 }, { 1, 90 } } << QVector3D(1, 0, 0) << QVector3D(0, 1, 0);
        // This row tells the two orders apart: Z leaves the point and Y takes it to (1, 0, 0),
        // while Y before Z would end at (0, 1, 0).
        QTest::newRow("Z then Y, on Z") << Rotations { { 2, 90 }, { 1, 90 } } << QVector3D(0, 0, 1)
                                        << QVector3D(1, 0, 0);
        // An axis number outside 0 to 2 counts as no turn at all.
        QTest::newRow("unknown axis") << Rotations { { 7, 90 } } << QVector3D(1, 2, 3) << QVector3D(1, 2, 3);
    }

    void composesTurnsAboutTheViewsAxes()
    {
        QFETCH(Rotations, rotations);
        QFETCH(QVector3D, point);
        QFETCH(QVector3D, mapped);
        const QVector3D actual = composeRotations(rotations).map(point);
        // Sines and cosines in floating point leave tiny remainders where the table has zeros, so
        // the distance is held to a tolerance instead of comparing exactly.
        QVERIFY2((actual - mapped).length() < 1e-5f,
            qPrintable(u"(%1, %2, %3)"_s.arg(actual.x()).arg(actual.y()).arg(actual.z())));
    }

    void comparesOrientations_data()
    {
        QTest::addColumn<Rotations>("first");
        QTest::addColumn<Rotations>("second");
        QTest::addColumn<bool>("same");
        // The two angles differ by 360 degrees, so different lists must count as the same
        // orientation.
        QTest::newRow("90 and -270") << Rotations { { 1, 90 } } << Rotations { { 1, -270 } } << true;
        QTest::newRow("90 and -90") << Rotations { { 1, 90 } } << Rotations { { 1, -90 } } << false;
        QTest::newRow("two halves and a whole")
            << Rotations { { 2, 90 }, { 2, 90 } } << Rotations { { 2, 180 } } << true;
        // The X half turn negates y and z, the Y half turn negates x and z. Together they negate x
        // and y, which is the Z half turn.
        QTest::newRow("X 180 Y 180 is Z 180")
            << Rotations { { 0, 180 }, { 1, 180 } } << Rotations { { 2, 180 } } << true;
        QTest::newRow("other axes") << Rotations { { 0, 90 } } << Rotations { { 2, 90 } } << false;
    }

    void comparesOrientations()
    {
        QFETCH(Rotations, first);
        QFETCH(Rotations, second);
        QFETCH(bool, same);
        QCOMPARE(sameOrientation(first, second), same);
        // The comparison has to be symmetric, since offersDistinctOrientations checks each pair of
        // answers in one direction.
        QCOMPARE(sameOrientation(second, first), same);
    }

    // The turns replayed on the frames, through the process's clock: each stands still for 400 ms and
    // turns for 1600 ms; the animation ends by itself on the first frame after the last turn's period.
    void replaysTheTurnsOnTime_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<Rotations>("shown");
        QTest::addColumn<bool>("running");
        // The first entry is the starting orientation, shown from 0 ms and not animated. The turns
        // proper are the entries after it.
        const Rotation start { 2, 90 };
        const Rotation first { 1, 90 };
        const Rotation second { 0, -180 };
        QTest::newRow("0 ms") << 0 << Rotations { start } << true;
        QTest::newRow("300 ms") << 300 << Rotations { start } << true;
        QTest::newRow("400 ms") << 400 << Rotations { start } << true;
        // Of the 1200 ms, 400 are spent standing still, and 800 of 1600 are half the turn: 45 of
        // 90 degrees.
        QTest::newRow("1200 ms") << 1200 << Rotations { start, { 1, 45 } } << true;
        QTest::newRow("2100 ms") << 2100 << Rotations { start, first } << true;
        // The second turn's period begins at 2000 ms and its motion at 2400. At 3600 it is 1200 of
        // 1600 through, three quarters of -180, which is -135.
        QTest::newRow("3600 ms") << 3600 << Rotations { start, first, { 0, -135 } } << true;
        // Both turns are done at 4000 ms, yet the item keeps running with the final orientation
        // for one more period. That makes 2000 ms for each of the three entries, hence the change
        // between 5999 and 6000.
        QTest::newRow("4500 ms") << 4500 << Rotations { start, first, second } << true;
        QTest::newRow("5999 ms") << 5999 << Rotations { start, first, second } << true;
        QTest::newRow("6000 ms") << 6000 << Rotations { start, first, second } << false;
    }

    void replaysTheTurnsOnTime()
    {
        QFETCH(int, at);
        QFETCH(Rotations, shown);
        QFETCH(bool, running);
        TestSupport::ManualClock clock;
        QQuickWindow window;
        ModelCache cache(u":/nothing/"_s);
        // The item gets a parent inside a window because without one animate() does not start, as
        // showsTheFinalOrientationWithoutAWindow checks.
        auto *item = new ModelItem(window.contentItem(), &cache, u"Chair"_s, { { 2, 90 }, { 1, 90 }, { 0, -180 } });
        item->animate(false);
        QVERIFY(item->animating());
        clock.advance(std::chrono::milliseconds(at));
        // The step is taken by hand in place of a frame. It comes after the clock has moved, so it
        // works out the orientation for the new time.
        item->step();
        QVERIFY(qFuzzyCompare(item->orientation(), composeRotations(shown)));
        QCOMPARE(item->animating(), running);
    }

    void replaysTheShorterWayWhenOptimized()
    {
        TestSupport::ManualClock clock;
        QQuickWindow window;
        ModelCache cache(u":/nothing/"_s);
        auto *item = new ModelItem(window.contentItem(), &cache, u"Chair"_s, { { 2, 90 }, { 1, 270 } });
        // Taken before animate(), while the item still shows the complete list, to have something
        // to compare the end of the shortened animation with.
        const QMatrix4x4 final = item->orientation();
        item->animate(true);
        clock.advance(std::chrono::milliseconds(1200));
        item->step();
        // A turn of 270 is replayed as -90, which ends at the same place. At 1200 ms half of it is
        // done, so -45 is expected and not 135.
        QVERIFY(qFuzzyCompare(item->orientation(), composeRotations({ { 2, 90 }, { 1, -45 } })));
        // Together with the first 1200 ms this makes 4000, two periods of 2000 ms for the list's
        // two entries.
        clock.advance(std::chrono::milliseconds(2800));
        item->step();
        QVERIFY(!item->animating());
        QVERIFY(qFuzzyCompare(item->orientation(), final));
    }

    void showsTheFinalOrientationWithoutAWindow()
    {
        ModelCache cache(u":/nothing/"_s);
        ModelItem item(nullptr, &cache, u"Chair"_s, { { 2, 90 }, { 1, 90 } });
        item.animate(false);
        QVERIFY(!item.animating());
        QCOMPARE(item.orientation(), composeRotations({ { 2, 90 }, { 1, 90 } }));
    }

    void labelsTheRotations()
    {
        // The entries cover a negative angle, a plain one, one marked as caused by the point of
        // view, and axis 5, which falls back to the picture of x. The negative label uses the true
        // minus sign U+2212, not a hyphen.
        const RotationListStatement statement({ { 2, -90 }, { 1, 45 }, { 0, 180, true }, { 5, 30 } });
        const QVariantList labels = statement.rotationLabels();
        QCOMPARE(labels.size(), 4);
        QCOMPARE(labels[0].toMap().value(u"axisImagePath"_s), u"z.png"_s);
        QCOMPARE(labels[0].toMap().value(u"angle"_s), u"\u2212 90 \u00B0"_s);
        QCOMPARE(labels[0].toMap().value(u"povInducedRotation"_s), false);
        QCOMPARE(labels[1].toMap().value(u"axisImagePath"_s), u"y.png"_s);
        QCOMPARE(labels[1].toMap().value(u"angle"_s), u"45 \u00B0"_s);
        QCOMPARE(labels[2].toMap().value(u"axisImagePath"_s), u"x.png"_s);
        QCOMPARE(labels[2].toMap().value(u"povInducedRotation"_s), true);
        QCOMPARE(labels[3].toMap().value(u"axisImagePath"_s), u"x.png"_s);
    }

    void turnsTheFilesAxesIntoTheViews_data()
    {
        QTest::addColumn<QVariantMap>("entries");
        QTest::addColumn<QList<float>>("rows");
        // The expected values are listed row by row. The view's x is 0.01 times the file's x, its
        // y is -0.01 times the file's z and its z is 0.01 times the file's y, so a file point (0,
        // 0, -100) lands at height 1.
        QTest::newRow("Z up, downward, Y front, centimetres") << QVariantMap {
            { u"UpAxis"_s, 2 }, { u"UpAxisSign"_s, -1 }, { u"FrontAxis"_s, 1 }, { u"UnitScaleFactor"_s, 0.01 }
        } << QList<float> { 0.01f, 0, 0, 0, 0, 0, -0.01f, 0, 0, 0.01f, 0, 0, 0, 0, 0, 1 };
        QTest::newRow("other keys only") << QVariantMap { { u"SourceAsset_Format"_s, 3 } }
                                         << QList<float> { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };
        // With -1 as the axis no column is picked for the first row, which stays zero, while the
        // other rows keep their defaults.
        QTest::newRow("negative axis") << QVariantMap { { u"CoordAxis"_s, -1 } }
                                       << QList<float> { 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };
        // An entry of another type than the reader asks for is passed over.
        QTest::newRow("scale as an integer") << QVariantMap { { u"UnitScaleFactor"_s, 2 } }
                                             << QList<float> { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };
    }

    void turnsTheFilesAxesIntoTheViews()
    {
        QFETCH(QVariantMap, entries);
        QFETCH(QList<float>, rows);
        // The slots are allocated for exactly as many entries as the row has, and the loop below
        // fills each one through its running index.
        std::unique_ptr<aiMetadata> metadata(aiMetadata::Alloc(unsigned(entries.size())));
        unsigned int i = 0;
        for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry, ++i) {
            const std::string key = entry.key().toStdString();
            // Set() records the type of the value it is given, and the reader goes by that type.
            // Doubles must therefore stay doubles, and the rest is stored as 32-bit integers.
            if (entry.value().typeId() == QMetaType::Double)
                metadata->Set(i, key, entry.value().toDouble());
            else
                metadata->Set(i, key, qint32(entry.value().toInt()));
        }
        const std::optional<QMatrix4x4> matrix = axisMatrix(metadata.get());
        QVERIFY(matrix);
        QList<float> actual;
        // Read through the (row, column) operator because QMatrix4x4 stores its values by column,
        // while the table lists them by row.
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column)
                actual.append((*matrix)(row, column));
        }
        QCOMPARE(actual, rows);
        QVERIFY(!axisMatrix(nullptr));
    }

    // 65535 indices are the most that 16 bits serve; a mesh without texture coordinates is padded to the
    // vertex the renderer reads.
    void packsTheMeshForTheShaders_data()
    {
        QTest::addColumn<int>("faces");
        QTest::addColumn<bool>("coordinates");
        QTest::addColumn<bool>("wide");
        // Three indices a face make 65535 here, and 65538 in the next row, which therefore needs
        // the wide form.
        QTest::newRow("21845 faces") << 21845 << true << false;
        QTest::newRow("21846 faces") << 21846 << true << true;
        QTest::newRow("no coordinates") << 4 << false << false;
    }

    void packsTheMeshForTheShaders()
    {
        QFETCH(int, faces);
        QFETCH(bool, coordinates);
        QFETCH(bool, wide);
        QTemporaryDir folder;
        QFile file(folder.filePath(u"strip.obj"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(triangles(faces, coordinates));
        // Closing writes out what QFile still buffers. The importer opens the file by name and
        // could otherwise find it cut short.
        file.close();
        Misc::ModelImporter importer;
        const aiScene *scene = importer.readFile(file.fileName(), Misc::modelImportFlags);
        QVERIFY(scene && scene->mNumMeshes == 1);
        const PackedMesh packed = packMesh(*scene->mMeshes[0]);
        QCOMPARE(packed.wideIndices, wide);
        QCOMPARE(packed.indexCount, quint32(3 * faces));
        // An index takes four bytes in the wide form and two in the narrow one, so 21845 faces
        // need 131070 bytes.
        QCOMPARE(packed.indices.size(), qsizetype(3 * faces) * (wide ? 4 : 2));
        QCOMPARE(packed.vertices.size(), qsizetype(packed.vertexCount) * PackedMesh::vertexStride);
        const auto *first = reinterpret_cast<const float *>(packed.vertices.constData());
        // The texture coordinates are the seventh and eighth floats of a vertex. They are zero
        // when the mesh has none, so the stride stays the same for both kinds of mesh.
        QCOMPARE(first[6], coordinates ? 0.5f : 0.0f);
        QCOMPARE(first[7], coordinates ? 0.25f : 0.0f);
        if (wide) {
            const auto *indices = reinterpret_cast<const quint32 *>(packed.indices.constData());
            // The strip's last face ends on its last vertex, so the last index must name the last
            // packed vertex.
            QCOMPARE(indices[3 * faces - 1], packed.vertexCount - 1);
        }
    }

    // Both kinds of slash separate folders, whatever the platform, because a model may carry paths
    // from another system. A name that ends in a slash has no file part and gives an empty string.
    void readsTheFileNameOfATexture_data()
    {
        QTest::addColumn<QByteArray>("named");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << QByteArray("Chair.png") << u"Chair.png"_s;
        QTest::newRow("backslashes") << QByteArray("textures\\Rotting_Chair.jpg") << u"Rotting_Chair.jpg"_s;
        QTest::newRow("slashes") << QByteArray("/home/someone/maps/a b.png") << u"a b.png"_s;
        QTest::newRow("only a folder") << QByteArray("maps/") << QString();
    }

    void readsTheFileNameOfATexture()
    {
        QFETCH(QByteArray, named);
        QFETCH(QString, file);
        QCOMPARE(textureFileName(named), file);
    }

    void convertsImagesForTheTexture_data()
    {
        QTest::addColumn<QImage>("image");
        QImage grey(2, 2, QImage::Format_Grayscale8);
        grey.fill(QColor(128, 128, 128));
        QTest::newRow("grey") << grey;
        QImage indexed(2, 2, QImage::Format_Indexed8);
        // The pixels of this format are indices into the colour table, so the 0 filled in below
        // means the table's single grey.
        indexed.setColorTable({ qRgb(128, 128, 128) });
        indexed.fill(0);
        QTest::newRow("indexed") << indexed;
        QImage wide(2, 2, QImage::Format_RGBA64);
        wide.fill(QColor(128, 128, 128));
        QTest::newRow("16-bit") << wide;
    }

    void convertsImagesForTheTexture()
    {
        QFETCH(QImage, image);
        // Grey has equal red and blue, so the expected pixel is the same for both texture formats.
        // The order of the channels is checked with red further down.
        for (const QRhiTexture::Format format : { QRhiTexture::BGRA8, QRhiTexture::RGBA8 }) {
            const QImage converted = textureImage(image, format);
            QCOMPARE(converted.format(), QImage::Format_ARGB32);
            QCOMPARE(converted.sizeInBytes(), qsizetype(2 * 2 * 4));
            QCOMPARE(converted.pixel(1, 1), qRgb(128, 128, 128));
        }
        QImage red(1, 1, QImage::Format_RGB32);
        red.fill(Qt::red);
        // ARGB32 lies in memory as blue, green, red, alpha on a little-endian machine. For an RGBA
        // texture red and blue are swapped beforehand, so a red pixel reads as blue when seen as
        // ARGB32.
        QCOMPARE(textureImage(red, QRhiTexture::RGBA8).pixel(0, 0), qRgb(0, 0, 255));
    }

    void drawsAnglesByStep_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<QList<int>>("angles");
        // The angles are the multiples of the step strictly between 0 and 360, mirrored below zero
        // when negative ones are allowed. 0 and 360 are left out because they would turn nothing.
        QTest::newRow("90") << 90 << false << QList<int> { 90, 180, 270 };
        QTest::newRow("90, negative") << 90 << true << QList<int> { -270, -180, -90, 90, 180, 270 };
        QTest::newRow("60") << 60 << false << QList<int> { 60, 120, 180, 240, 300 };
    }

    void drawsAnglesByStep()
    {
        QFETCH(int, step);
        QFETCH(bool, negative);
        QFETCH(QList<int>, angles);
        Core::Tests::RandomSource random(4);
        QSet<int> seen;
        // The set drops repeats, and 500 draws leave ample room for the at most six values of a
        // row to turn up. A set has no order, hence the sorting before the comparison.
        for (int i = 0; i < 500; ++i)
            seen.insert(int(Test::drawAngle(random, step, negative)));
        QList<int> sorted = seen.values();
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, angles);
    }

    // Over the instance the later steps of the list and more rotations: steps [90, 30] over ten questions
    // give 90 to the fifth and 30 after; 2 to 5 rotations over four questions give 2, 2, 3, 4.
    void pullsTheDifficultyAlongTheInstance()
    {
        Test kind(packFolder());
        // The default step of 90 stays on, so adding 30 gives the list of two steps. A fixed count
        // of two rotations keeps the other difficulty setting out of this check.
        KindRunner steps(
            kind, 3, parameters({ { u"angle_multiple_30"_s, true }, { u"rotation_count"_s, u"2;2"_s } }), 10);
        for (int q = 0; q < 10; ++q) {
            Core::Questions::Question *question = steps.next();
            QVERIFY(question);
            for (const Rotation &rotation : rightAnswerOf(question)->rotations()) {
                const int angle = qRound(rotation.angle);
                // The starting orientation is checked along with the turns. Multiples of 90 are
                // also multiples of 30, so the later questions may still draw them.
                QVERIFY2(q < 5 ? angle % 90 == 0 : angle % 30 == 0, qPrintable(QString::number(angle)));
            }
        }
        KindRunner counts(kind, 3, parameters({ { u"rotation_count"_s, u"2;5"_s } }), 4);
        QList<qsizetype> lengths;
        for (Core::Questions::Question *question : counts.next(4))
            lengths.append(rightAnswerOf(question)->rotations().size() - 1);
        // The lengths match 2 plus the whole part of 3q / 4 for q from 0 to 3, so the upper bound
        // of 5 is not reached in four questions.
        QCOMPARE(lengths, (QList<qsizetype> { 2, 2, 3, 4 }));
    }

    // Over many seeds: the answers all start from the statement's orientation, none two alike in the end,
    // exactly one right; the right one the statement's list, with the view's turn when one is asked.
    void offersDistinctOrientations_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<int>("answers");
        QTest::newRow("four answers") << QVariantMap {} << 4;
        QTest::newRow("one answer") << QVariantMap { { u"answer_count"_s, 1 } } << 1;
        QTest::newRow("from a side, 45 and negative") << QVariantMap { { u"answer_from_pov"_s, true },
            { u"angle_multiple_45"_s, true }, { u"angle_negative"_s, true }, { u"answer_count"_s, 8 } }
                                                      << 8;
        // A tight case: one turn by 90, 180 or 270 about one of three axes reaches nine
        // orientations, barely more than the eight wanted.
        QTest::newRow("one rotation, eight answers")
            << QVariantMap { { u"rotation_count"_s, u"1;1"_s }, { u"answer_count"_s, 8 } } << 8;
    }

    void offersDistinctOrientations()
    {
        QFETCH(QVariantMap, values);
        QFETCH(int, answers);
        Test kind(packFolder());
        const bool fromPov = values.value(u"answer_from_pov"_s).toBool();
        for (quint64 seed = 1; seed <= 150; ++seed) {
            KindRunner runner(kind, seed, parameters(values), 4);
            Core::Questions::Question *question = runner.next();
            QVERIFY(question);
            const QList<ModelAnswer *> views = modelAnswersOf(question);
            QCOMPARE(views.size(), answers);
            QCOMPARE(std::count_if(views.begin(), views.end(), [](ModelAnswer *view) { return view->verified(); }), 1);
            for (qsizetype i = 0; i < views.size(); ++i) {
                // If an answer started differently, its end could not be compared fairly with the
                // others.
                QCOMPARE(views[i]->rotations().first().axis, views[0]->rotations().first().axis);
                QCOMPARE(views[i]->rotations().first().angle, views[0]->rotations().first().angle);
                // Looking at earlier answers only visits each pair once, 28 pairs for eight
                // answers, and skips comparing an answer with itself.
                for (qsizetype j = 0; j < i; ++j)
                    QVERIFY(!sameOrientation(views[i]->rotations(), views[j]->rotations()));
            }
            const Rotations right = rightAnswerOf(question)->rotations();
            // The turn caused by the point of view comes last in the right answer, and is there
            // just when the question is asked from a side. The text prompt checked below follows
            // the same condition.
            QCOMPARE(right.last().povInduced, fromPov);
            const auto prompts = QuestionTree::collect<Core::Statements::TextualStatement>(question);
            QCOMPARE(prompts.size(), fromPov ? 1 : 0);
            const auto lists = QuestionTree::collect<RotationListStatement>(question);
            QCOMPARE(lists.size(), 1);
            // The list labels each rotation of the right answer except the starting one, so a turn
            // of the point of view gets a label too.
            QCOMPARE(lists[0]->rotationLabels().size(), right.size() - 1);
        }
    }

    // Sequential: one timed step a rotation, the first with the starting orientation, then the summary
    // for the correction; the question shows its statement first.
    void showsTheRotationsInTurn()
    {
        Test kind(packFolder());
        KindRunner runner(kind, 7, parameters({ { u"sequential"_s, true }, { u"rotation_count"_s, u"3;3"_s } }), 2);
        auto *question = qobject_cast<Core::Questions::StatementsAnswersQuestion *>(runner.next());
        QVERIFY(question);
        QCOMPARE(question->sequentialDisplay(), 1);
        // Three steps of one rotation each and the summary of all three.
        const auto lists = QuestionTree::collect<RotationListStatement>(question);
        QCOMPARE(lists.size(), 4);
        QCOMPARE(lists[0]->rotationLabels().size(), 1);
        QCOMPARE(lists[3]->rotationLabels().size(), 3);
        // There are fewer models than lists, as the starting orientation is not repeated for each
        // of the three steps.
        QCOMPARE(QuestionTree::collect<Tests::Space::ThreeDimensionRotations::ModelStatement>(question).size(), 2);
    }

    void scoresTheViewPicked()
    {
        Test kind(packFolder());
        // Two questions are made so that the right and the wrong answer are each given to a fresh
        // one.
        KindRunner runner(kind, 8, parameters(), 2);
        const auto questions = runner.next(2);
        QVERIFY(TestSupport::Candidate::answerRightly(questions[0]));
        QCOMPARE(TestSupport::Candidate::complete(questions[0]).score, 1);
        QVERIFY(TestSupport::Candidate::answerWrongly(questions[1]));
        QCOMPARE(TestSupport::Candidate::complete(questions[1]).score, 0);
    }

    void refusesWhatCannotBeAsked_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("previous");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("readerWarning");
        QTest::newRow("no answers") << QVariantMap { { u"answer_count"_s, 0 } } << 4 << 0 << u"count of 0"_s
                                    << QString();
        // 2 to the power 40 does not fit 32 bits. The reader warns and the count arrives as 0, so
        // this row expects two warnings where the others expect one.
        QTest::newRow("huge answers") << QVariantMap { { u"answer_count"_s, qint64(1) << 40 } } << 4 << 0
                                      << u"count of 0"_s << u"not an unsigned 32-bit integer"_s;
        // Without any rotation each answer would end at the starting orientation, so eight
        // different ones cannot be found.
        QTest::newRow("more answers than orientations")
            << QVariantMap { { u"answer_count"_s, 8 }, { u"rotation_count"_s, u"0;0"_s } } << 4 << 0
            << u"orientations differ"_s << QString();
        QTest::newRow("reversed rotation counts")
            << QVariantMap { { u"rotation_count"_s, u"5;2"_s } } << 4 << 0 << u"range of 5 to 2"_s << QString();
        QTest::newRow("huge rotation counts") << QVariantMap { { u"rotation_count"_s, u"1;4294967295"_s } } << 4 << 0
                                              << u"range of 1 to 4294967295"_s << QString();
        // One step is shown for each rotation, so a range that reaches down to 0 is refused even
        // though its upper end would do.
        QTest::newRow("sequential without rotations")
            << QVariantMap { { u"sequential"_s, true }, { u"rotation_count"_s, u"0;2"_s } } << 4 << 0
            << u"range of 0 to 2"_s << QString();
        QTest::newRow("sequential, no time")
            << QVariantMap { { u"sequential"_s, true }, { u"rotation_presentation_duration_s"_s, 0 } } << 4 << 0
            << u"presentation of 0 s"_s << QString();
        QTest::newRow("sequential, negative time")
            << QVariantMap { { u"sequential"_s, true }, { u"rotation_presentation_duration_s"_s, -5 } } << 4 << 0
            << u"presentation of -5 s"_s << QString();
        // The name differs from the pack's "Chair" in its capital alone, so model names are
        // matched by case.
        QTest::newRow("unknown model") << QVariantMap { { u"model"_s, u"chair"_s } } << 4 << 0 << u"no model"_s
                                       << QString();
        QTest::newRow("no questions") << QVariantMap {} << 0 << 0 << u"beyond the maximum of 0"_s << QString();
        QTest::newRow("ahead of the maximum") << QVariantMap {} << 3 << 3 << u"Question 4 is beyond"_s << QString();
    }

    void refusesWhatCannotBeAsked()
    {
        QFETCH(QVariantMap, values);
        QFETCH(int, questions);
        QFETCH(int, previous);
        QFETCH(QString, reason);
        QFETCH(QString, readerWarning);
        Test kind(packFolder());
        KindRunner runner(kind, 3, parameters(values), quint32(questions));
        // Only the number of earlier questions matters to these refusals, so null entries serve.
        // Three of them with a maximum of 3 make the next one question 4.
        std::vector<Core::Questions::Question *> made(std::size_t(previous), nullptr);
        if (!readerWarning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(readerWarning));
        // Announced before generating, as Qt Test matches messages that come later and fails the
        // case if an announced one stays away. The reason is escaped to be matched literally,
        // while the reader's warning above is used as a pattern.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(reason)));
        QElapsedTimer timer;
        timer.start();
        // Called on the kind itself and not through the runner's next(), which lets the row set
        // how many questions came before.
        QCOMPARE(kind.generate(runner.variant(), runner.random(), made), nullptr);
        // Refusing has to be quick: a range up to 4294967295 or an impossible number of answers
        // must not lead into a long search.
        QVERIFY(timer.elapsed() < 1000);
    }
};

// Supplies main() with the application object that the QQuickWindow tests need. The .moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ThreeDimensionRotationsTest)
#include "test_test.moc"
