#include "misc/model_importer.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <assimp/material.h>
#include <assimp/scene.h>

#include "misc/model_import_flags.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;

namespace {

// The files that crashed the importer or leaked in it (an OBJ file up to its first NUL byte, its material
// file after it), and the fuzz target's seeds.
QString faultFile(const char *name)
{
    return QFINDTESTDATA(u"fixtures/models/faults/"_s + QLatin1StringView(name));
}

// The model as m.obj and its material as m.mtl, which the model names, in the folder; the model's path.
QString writeModel(const QTemporaryDir &folder, const QString &faultPath)
{
    QFile fault(faultPath);
    if (!fault.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = fault.readAll();
    const qsizetype end = bytes.indexOf('\0');
    for (const auto &[name, content] : { std::pair(u"m.obj"_s, end < 0 ? bytes : bytes.first(end)),
             std::pair(u"m.mtl"_s, end < 0 ? QByteArray() : bytes.sliced(end + 1)) }) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return {};
    }
    return folder.filePath(u"m.obj"_s);
}

} // namespace

class ModelImporterTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // The scene comes back whole from the importing process: the triangulated faces, the normals made, the
    // material of the file beside the model, and the bounding box.
    void importsAModelWithItsMaterial_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("on disk") << QFINDTESTDATA("fixtures/models/cube.obj");
        QTest::newRow("among the resources") << u":/models/cube.obj"_s;
    }

    void importsAModelWithItsMaterial()
    {
        QFETCH(QString, path);
        Misc::ModelImporter importer;
        const aiScene *scene = importer.readFile(path, Misc::modelImportFlags);
        QVERIFY(scene);
        QCOMPARE(scene->mNumMeshes, 1U);
        const aiMesh *mesh = scene->mMeshes[0];
        QCOMPARE(mesh->mNumFaces, 12U);
        QVERIFY(mesh->HasNormals());
        QCOMPARE(mesh->mAABB.mMin, aiVector3D(-0.5F, -0.5F, -0.5F));
        QCOMPARE(mesh->mAABB.mMax, aiVector3D(0.5F, 0.5F, 0.5F));
        QVERIFY(mesh->mMaterialIndex < scene->mNumMaterials);
        aiColor3D diffuse;
        QCOMPARE(scene->mMaterials[mesh->mMaterialIndex]->Get(AI_MATKEY_COLOR_DIFFUSE, diffuse), aiReturn_SUCCESS);
        QCOMPARE(diffuse, aiColor3D(0.8F, 0.25F, 0.125F));
    }

    // Each of these crashed the importer, or leaked in it, in the program's own process: now only the
    // importing process ends, and the next model imports as before.
    void survivesTheFilesThatBreakTheImporter_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("warning");
        const QString crashed = u"^The importer crashed on the model .*/m\\.obj with the signal 11$"_s;
        QTest::newRow("crash") << faultFile("model-obj-segv-1.bin") << crashed;
        QTest::newRow("another crash") << faultFile("model-obj-segv-2.bin") << crashed;
        QTest::newRow("leak") << faultFile("model-obj-leak.bin")
                              << u"^The model .*/m\\.obj cannot be imported: OBJ: vertex index out of range$"_s;
    }

    void survivesTheFilesThatBreakTheImporter()
    {
        QFETCH(QString, fault);
        QFETCH(QString, warning);
        QTemporaryDir folder;
        const QString path = writeModel(folder, fault);
        QVERIFY(!path.isEmpty());
        Misc::ModelImporter importer;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QVERIFY(!importer.readFile(path, Misc::modelImportFlags));
        QVERIFY(importer.readFile(u":/models/cube.obj"_s, Misc::modelImportFlags));
    }

    void refusesAFileItCannotRead()
    {
        Misc::ModelImporter importer;
        QTest::ignoreMessage(QtWarningMsg, "The model file :/models/missing.obj cannot be read");
        QVERIFY(!importer.readFile(u":/models/missing.obj"_s, Misc::modelImportFlags));
    }
};

QTEST_GUILESS_MAIN(ModelImporterTest)
#include "model_importer_test.moc"
