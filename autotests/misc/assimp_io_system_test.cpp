/*
 * Checks the adapter through which Assimp reads and writes by way of QIODevice, from mode strings
 * and single reads, writes and seeks up to the import of whole models. The tests of the streams
 * open them with AssimpIOSystem::Open() and hold them in a unique_ptr; the import tests give a
 * system to an Assimp::Importer, which owns it from then on and opens the streams itself. One cube
 * in the Qt resources serves both kinds, as a file to read and as a scene with known contents.
 */
#include "misc/assimp_io_system.h"

#include <memory>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <assimp/Importer.hpp>
#include <assimp/scene.h>

#include "misc/assimp_io_stream.h"
#include "misc/model_import_flags.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Misc::AssimpIOStream;
using Misc::AssimpIOSystem;

namespace {

// The leading colon names a Qt resource, which the C file functions cannot open. An import of it
// works only if the reads go through the handler.
constexpr char modelPath[] = ":/models/cube.obj";

using Mode = std::optional<QIODevice::OpenMode>;

// Taken from the resource itself, so the expected sizes and positions follow a change of the
// model. QFile gives the size without opening the file.
qint64 resourceSize(const char *path)
{
    return QFile(QString::fromUtf8(path)).size();
}

} // namespace

// Both types are columns of data tables, which keep their values as QVariant.
Q_DECLARE_METATYPE(Mode)
Q_DECLARE_METATYPE(aiOrigin)

class AssimpIOSystemTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // At most the first two characters count, which matters for three-character modes: "rb+" is
    // read as "rb" and gives ReadOnly, while "r+b" is read as "r+" and gives ReadWrite.
    void translatesModeStrings_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<Mode>("openMode");
        // An empty optional stands for a mode that is not known; Open() returns null for it.
        const Mode none;
        QTest::newRow("r") << "r"_ba << Mode(QIODevice::ReadOnly);
        QTest::newRow("r+") << "r+"_ba << Mode(QIODevice::ReadWrite);
        QTest::newRow("w") << "w"_ba << Mode(QIODevice::WriteOnly | QIODevice::Truncate);
        QTest::newRow("w+") << "w+"_ba << Mode(QIODevice::ReadWrite | QIODevice::Truncate);
        QTest::newRow("a") << "a"_ba << Mode(QIODevice::WriteOnly | QIODevice::Append);
        QTest::newRow("a+") << "a+"_ba << Mode(QIODevice::ReadWrite | QIODevice::Append);
        // Truncate is not given here, unlike for "w", but QFile empties a file opened with
        // WriteOnly alone anyway.
        QTest::newRow("wb") << "wb"_ba << Mode(QIODevice::WriteOnly);
        QTest::newRow("wt") << "wt"_ba << Mode(QIODevice::WriteOnly | QIODevice::Text);
        QTest::newRow("rb") << "rb"_ba << Mode(QIODevice::ReadOnly);
        QTest::newRow("rt") << "rt"_ba << Mode(QIODevice::ReadOnly | QIODevice::Text);
        QTest::newRow("rb+ by its first two") << "rb+"_ba << Mode(QIODevice::ReadOnly);
        QTest::newRow("r+b by its first two") << "r+b"_ba << Mode(QIODevice::ReadWrite);
        QTest::newRow("x") << "x"_ba << none;
        QTest::newRow("ab") << "ab"_ba << none;
        QTest::newRow("empty") << QByteArray() << none;
    }

    void translatesModeStrings()
    {
        QFETCH(QByteArray, mode);
        QFETCH(Mode, openMode);
        QCOMPARE(AssimpIOStream::openModeOf(mode), openMode);
    }

    void opensResourcesAndReadsThemWhole()
    {
        // Declared before the stream, so that the stream is destroyed first. The system deletes
        // the streams left to it when it goes, and none may be used after that.
        AssimpIOSystem system;
        QCOMPARE(system.getOsSeparator(), '/');
        QVERIFY(system.Exists(modelPath));
        // The mode is trimmed.
        const std::unique_ptr<Assimp::IOStream> stream(system.Open(modelPath, " rb "));
        QVERIFY(stream);
        const size_t size = size_t(resourceSize(modelPath));
        QCOMPARE(stream->FileSize(), size);
        QByteArray contents(qsizetype(size), '\0');
        // With elements of one byte, the count passed and the count returned are both numbers of
        // bytes.
        QCOMPARE(stream->Read(contents.data(), 1, size), size);
        QFile resource(QString::fromUtf8(modelPath));
        QVERIFY(resource.open(QIODevice::ReadOnly));
        QCOMPARE(contents, resource.readAll());
        // At the end: nothing more, and no warning.
        QCOMPARE(stream->Read(contents.data(), 1, 1), size_t(0));
        QCOMPARE(stream->Tell(), size);
    }

    // The null pointer is the whole report: a warning would have to be announced here, and none
    // is.
    void opensNothingOnAnUnknownModeOrAMissingFile()
    {
        AssimpIOSystem system;
        QVERIFY(!system.Open(modelPath, "x"));
        QVERIFY(!system.Open(modelPath, ""));
        QVERIFY(!system.Exists(":/models/missing.obj"));
        QVERIFY(!system.Open(":/models/missing.obj", "rb"));
        // Closing nothing is harmless.
        system.Close(nullptr);
    }

    void readsAndWritesWholeElements()
    {
        QTemporaryDir folder;
        const QByteArray path = folder.filePath(u"data.bin"_s).toUtf8();
        AssimpIOSystem system;
        {
            // The inner block destroys this stream, and so closes the file, before the file is
            // opened again for reading.
            const std::unique_ptr<Assimp::IOStream> stream(system.Open(path.constData(), "wb"));
            QVERIFY(stream);
            // Elements of size 0 are none, whatever their count.
            QCOMPARE(stream->Write("abcdefghij", 0, 10), size_t(0));
            // Two elements of four bytes take "abcdefgh" and leave the rest of the text. The next
            // call adds "ij", which makes the ten bytes checked below.
            QCOMPARE(stream->Write("abcdefghij", 4, 2), size_t(2));
            QCOMPARE(stream->Write("ij", 1, 2), size_t(2));
            stream->Flush();
            QCOMPARE(stream->FileSize(), size_t(10));
        }
        const std::unique_ptr<Assimp::IOStream> stream(system.Open(path.constData(), "rb"));
        // Zeroed and longer than the ten bytes of the file, so that the text read into it ends in
        // a null byte, as the comparison at the end needs.
        char buffer[12] = {};
        QCOMPARE(stream->Read(buffer, 0, 12), size_t(0));
        // A read of elements of size 0 does not move the position either.
        QCOMPARE(stream->Tell(), size_t(0));
        // Ten bytes make two elements of four; the bytes of the third are read all the same.
        QCOMPARE(stream->Read(buffer, 4, 3), size_t(2));
        QCOMPARE(QByteArray(buffer), "abcdefghij"_ba);
    }

    void warnsOfFailedReadsAndWrites()
    {
        QTemporaryDir folder;
        const QByteArray path = folder.filePath(u"data.bin"_s).toUtf8();
        AssimpIOSystem system;
        const std::unique_ptr<Assimp::IOStream> writing(system.Open(path.constData(), "w"));
        char buffer[4] = {};
        // Each failure brings two warnings, one from QIODevice and one from the stream. The second
        // holds the full signature of the method, so a change to its declaration changes the text
        // expected here.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^QIODevice::read .*WriteOnly device$"_s));
        QTest::ignoreMessage(
            QtWarningMsg, "virtual size_t Misc::AssimpIOStream::Read(void*, size_t, size_t)  Reading failed");
        // A failure is reported as no elements, since the result is unsigned and cannot carry the
        // -1 of QIODevice.
        QCOMPARE(writing->Read(buffer, 1, 4), size_t(0));

        const std::unique_ptr<Assimp::IOStream> reading(system.Open(modelPath, "rb"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^QIODevice::write .*ReadOnly device$"_s));
        QTest::ignoreMessage(
            QtWarningMsg, "virtual size_t Misc::AssimpIOStream::Write(const void*, size_t, size_t)  Writing failed");
        QCOMPARE(reading->Write(buffer, 1, 4), size_t(0));
    }

    // The offset is unsigned, yet it has to work backwards as well: size_t(-3) is a huge number
    // that must act as three bytes back, so from 7 the position becomes 7 - 3 = 4.
    void seeks_data()
    {
        QTest::addColumn<size_t>("start");
        QTest::addColumn<size_t>("offset");
        QTest::addColumn<aiOrigin>("origin");
        // -1: the seek fails.
        QTest::addColumn<qint64>("position");
        const qint64 size = resourceSize(modelPath);
        QTest::newRow("from the start") << size_t(7) << size_t(5) << aiOrigin_SET << qint64(5);
        QTest::newRow("from here") << size_t(7) << size_t(5) << aiOrigin_CUR << qint64(12);
        QTest::newRow("back from here") << size_t(7) << size_t(-3) << aiOrigin_CUR << qint64(4);
        // The position just after the last byte is a valid one.
        QTest::newRow("to the end") << size_t(7) << size_t(0) << aiOrigin_END << size;
        QTest::newRow("back from the end") << size_t(7) << size_t(-4) << aiOrigin_END << size - 4;
        // 7 - 8 lies one byte before the file, so the seek is refused.
        QTest::newRow("before the start") << size_t(7) << size_t(-8) << aiOrigin_CUR << qint64(-1);
    }

    void seeks()
    {
        QFETCH(size_t, start);
        QFETCH(size_t, offset);
        QFETCH(aiOrigin, origin);
        QFETCH(qint64, position);
        AssimpIOSystem system;
        const std::unique_ptr<Assimp::IOStream> stream(system.Open(modelPath, "rb"));
        // Gives the rows relative to the current position a known place to start from.
        QCOMPARE(stream->Seek(start, aiOrigin_SET), aiReturn_SUCCESS);
        if (position < 0) {
            QTest::ignoreMessage(
                QtWarningMsg, "virtual aiReturn Misc::AssimpIOStream::Seek(size_t, aiOrigin)  Seeking failed");
            QCOMPARE(stream->Seek(offset, origin), aiReturn_FAILURE);
            // A failed seek leaves the position where it was.
            QCOMPARE(stream->Tell(), start);
        } else {
            QCOMPARE(stream->Seek(offset, origin), aiReturn_SUCCESS);
            QCOMPARE(stream->Tell(), size_t(position));
        }
    }

    void importsAModelWithItsMaterialFromResources_data()
    {
        QTest::addColumn<unsigned int>("flags");
        QTest::addColumn<float>("topV");
        QTest::newRow("as the point of view reads it") << Misc::modelImportFlags << 1.0f;
        // This flag stores 1 - v in place of v, so the corner that has 1 without it has 0 with it.
        QTest::newRow("with flipped texture coordinates") << (Misc::modelImportFlags | aiProcess_FlipUVs) << 0.0f;
    }

    void importsAModelWithItsMaterialFromResources()
    {
        QFETCH(unsigned int, flags);
        QFETCH(float, topV);
        Assimp::Importer importer;
        // The importer takes ownership of the handler and deletes it, so no pointer to it is kept
        // here.
        importer.SetIOHandler(new AssimpIOSystem);
        // The scene belongs to the importer and must not be used after it. It is null on a
        // failure, and the error string then tells why.
        const aiScene *scene = importer.ReadFile(modelPath, flags);
        QVERIFY2(scene, importer.GetErrorString());
        QCOMPARE(scene->mNumMeshes, 1u);
        const aiMesh *mesh = scene->mMeshes[0];
        // Triangles only; the flag tells that they were made from polygons.
        QCOMPARE(mesh->mPrimitiveTypes, unsigned(aiPrimitiveType_TRIANGLE | aiPrimitiveType_NGONEncodingFlag));
        // Six square faces, each cut into two triangles.
        QCOMPARE(mesh->mNumFaces, 12u);
        QVERIFY(mesh->HasNormals());
        // Assimp fills the box only when the flags ask for bounding boxes, so this checks the
        // flags as well as the geometry.
        QCOMPARE(mesh->mAABB.mMin, aiVector3D(-0.5f, -0.5f, -0.5f));
        QCOMPARE(mesh->mAABB.mMax, aiVector3D(0.5f, 0.5f, 0.5f));
        // The first corner of the front face has the texture coordinate (0, 0), stored upside down when flipped.
        QVERIFY(mesh->HasTextureCoords(0));
        // Three faces meet in a corner of the cube, each with a normal of its own there. The test
        // of the normal picks the vertex that belongs to the front face.
        for (unsigned int vertex = 0; vertex < mesh->mNumVertices; ++vertex) {
            if (mesh->mVertices[vertex] == aiVector3D(0.5f, 0.5f, 0.5f) && mesh->mNormals[vertex].z > 0.5f)
                QCOMPARE(mesh->mTextureCoords[0][vertex].y, topV);
        }

        const aiMaterial *material = scene->mMaterials[mesh->mMaterialIndex];
        // An OBJ model names its materials but describes them in a second file, so the name and
        // values here show that this file was found through the handler too.
        QCOMPARE(QString::fromUtf8(material->GetName().C_Str()), u"Painted"_s);
        aiColor3D diffuse;
        QCOMPARE(material->Get(AI_MATKEY_COLOR_DIFFUSE, diffuse), aiReturn_SUCCESS);
        QCOMPARE(diffuse, aiColor3D(0.8f, 0.25f, 0.125f));
        aiString texture;
        QCOMPARE(material->GetTexture(aiTextureType_DIFFUSE, 0, &texture), aiReturn_SUCCESS);
        QCOMPARE(QString::fromUtf8(texture.C_Str()), u"painted.png"_s);
    }

    // The importer drops, without closing it, a stream it opened for a model whose faces it refuses after
    // reading the material file: the system deletes it with itself (the leak check of the sanitizers
    // fails this test otherwise).
    void deletesTheStreamsTheImporterLeaves()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"model.obj"_s);
        QFile model(path);
        QVERIFY(model.open(QIODevice::WriteOnly));
        // Malformed on purpose: the first face, for one, uses the index 0, where OBJ counts from
        // 1.
        model.write("mtllib model.mtl\nv 0 0 0\nv 1 0 0\nv 1 1 ///0\nv 0 1 0\nv 0.5 1.5 0\nvn 0 0 1\nusemtl M\n"
                    "f 0 0 1\nusemtl M\nf -5//1 -4//1 -3//1 -1//1 -2//1\nl 1 2\np 3\nf 1 2 3");
        // Closing writes out what is still buffered, so the importer finds the whole text.
        model.close();
        QFile material(folder.filePath(u"model.mtl"_s));
        QVERIFY(material.open(QIODevice::WriteOnly));
        material.write("ne 0.5");
        material.close();
        Assimp::Importer importer;
        // The system goes with the importer at the end of the test, and the stream left behind has
        // to go with it.
        importer.SetIOHandler(new AssimpIOSystem);
        // The refusal is the expected result; an import that succeeded would not leave a stream
        // behind in this way.
        QVERIFY(!importer.ReadFile(path.toUtf8().constData(), Misc::modelImportFlags));
    }
};

QTEST_GUILESS_MAIN(AssimpIOSystemTest)
#include "assimp_io_system_test.moc"
