/*
 * Checks a shader library's compiled shaders and the vertex buffer and samplers it shares per
 * QRhi. The shader tests read the reflection data through a table of accessors, flatten it to
 * sorted text lines and compare these with lines built from the C++ uniform structs, so a drift
 * between struct and shader shows up as a text difference. The resource tests run on Qt's null
 * backend, where a buffer's contents can be read back after an offscreen frame. One library is a
 * member, loaded before the first test; tests that need a fresh state create a local one.
 */
#include "misc/shader_library.h"

#include <array>
#include <memory>
#include <thread>

#include <QElapsedTimer>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QVector2D>
#include <QVector3D>
#include <QtConcurrent>
#include <QtGui/private/qrhi_p.h>
#include <QtGui/private/qrhinull_p.h>

#include "misc/shader_blocks.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Misc::ShaderLibrary;
using namespace Misc::ShaderBlocks;

namespace {

using Accessor = const QShader &(ShaderLibrary::*)() const;

// The accessor of each shader file.
const QMap<QString, Accessor> &accessors()
{
    // Iterating a QMap yields its values, so tests can loop over the accessors directly. A lookup
    // of an unlisted file gives a null member pointer, which must not be called: each file named
    // in loadsShaders_data() needs an entry here.
    static const QMap<QString, Accessor> accessors = {
        { u"axes.frag"_s, &ShaderLibrary::axesFragment },
        { u"axes.vert"_s, &ShaderLibrary::axesVertex },
        { u"diffuse.frag"_s, &ShaderLibrary::diffuseFragment },
        { u"diffuse.vert"_s, &ShaderLibrary::diffuseVertex },
        { u"shadow_forward.frag"_s, &ShaderLibrary::shadowForwardFragment },
        { u"shadow_forward.vert"_s, &ShaderLibrary::shadowForwardVertex },
        { u"shadow.frag"_s, &ShaderLibrary::shadowFragment },
        { u"shadow.vert"_s, &ShaderLibrary::shadowVertex },
        { u"tdrs.frag"_s, &ShaderLibrary::tdrsFragment },
        { u"tdrs.vert"_s, &ShaderLibrary::tdrsVertex },
        { u"unlit_texture.frag"_s, &ShaderLibrary::unlitTextureFragment },
        { u"unlit_texture.vert"_s, &ShaderLibrary::unlitTextureVertex },
    };
    return accessors;
}

// Types without a case become "other", so a shader variable that changes to such a type still
// fails the comparison with the expected line.
QString typeName(QShaderDescription::VariableType type)
{
    switch (type) {
    case QShaderDescription::Vec2:
        return u"vec2"_s;
    case QShaderDescription::Vec3:
        return u"vec3"_s;
    case QShaderDescription::Vec4:
        return u"vec4"_s;
    case QShaderDescription::Mat4:
        return u"mat4"_s;
    default:
        return u"other"_s;
    }
}

// The interface of a shader as renderers rely on it, one line per vertex input or varying ("in" and
// "out": location, name, type), uniform block ("block" binding: name, size: members at their
// offsets) and sampler ("sampler" binding, name); sorted, as the reflection keeps no order.
QStringList interfaceOf(const QShader &shader)
{
    // Four lists of the reflection are read: inputs, outputs, uniform blocks and combined image
    // samplers. Other kinds of resources leave no line.
    const QShaderDescription description = shader.description();
    QStringList lines;
    for (const QShaderDescription::InOutVariable &input : description.inputVariables())
        lines.append(u"in %1 %2 %3"_s.arg(input.location).arg(QString::fromLatin1(input.name), typeName(input.type)));
    for (const QShaderDescription::InOutVariable &output : description.outputVariables())
        lines.append(
            u"out %1 %2 %3"_s.arg(output.location).arg(QString::fromLatin1(output.name), typeName(output.type)));
    for (const QShaderDescription::UniformBlock &block : description.uniformBlocks()) {
        // The members keep the order of the reflection, as the final sort moves whole lines and
        // not the parts of one. A 64-byte block with one member gives "block 0: uniformBuffer, 64:
        // 0 modelViewProjection".
        QStringList members;
        for (const QShaderDescription::BlockVariable &member : block.members)
            members.append(u"%1 %2"_s.arg(member.offset).arg(QString::fromLatin1(member.name)));
        lines.append(u"block %1: %2, %3: %4"_s.arg(block.binding)
                         .arg(QString::fromLatin1(block.blockName))
                         .arg(block.size)
                         .arg(members.join(u", "_s)));
    }
    for (const QShaderDescription::InOutVariable &sampler : description.combinedImageSamplers())
        lines.append(u"sampler %1 %2"_s.arg(sampler.binding).arg(QString::fromLatin1(sampler.name)));
    // Plain string order puts "block" before "in", "out" and "sampler". An expected list has to be
    // sorted the same way before it is compared.
    lines.sort();
    return lines;
}

// The line of interfaceOf() for a uniform block as the renderers fill it: the size of their struct and
// the offsets of its members, named as the shader names them.
template <typename Block>
QString blockLine(int binding, const char *name, std::initializer_list<std::pair<size_t, const char *>> members)
{
    // The parts stay in the order given, and the whole line is compared as one string. Callers
    // must therefore list every member of the block, in the shader's order.
    QStringList parts;
    for (const auto &[offset, member] : members)
        parts.append(u"%1 %2"_s.arg(offset).arg(QLatin1StringView(member)));
    // sizeof counts the padding at the struct's end, so the struct has to be as long as the
    // shader's block and not merely hold the same members.
    return u"block %1: %2, %3: %4"_s.arg(binding)
        .arg(QLatin1StringView(name))
        .arg(sizeof(Block))
        .arg(parts.join(u", "_s));
}

// The member's C++ name is turned into the text that is compared, so renaming a struct member
// without renaming it in the shader fails the test.
#define MEMBER(Block, member) std::pair<size_t, const char *>(offsetof(Block, member), #member)

// The null backend needs neither a GPU nor a window. The caller owns the result, which is null if
// creation fails, and has to keep it alive longer than the resources made from it.
std::unique_ptr<QRhi> createNullRhi()
{
    QRhiNullInitParams params;
    return std::unique_ptr<QRhi>(QRhi::create(QRhi::Null, &params));
}

// Runs updates in a frame of rhi and returns what buffer holds after them.
QByteArray contentsAfter(QRhi *rhi, QRhiResourceUpdateBatch *updates, QRhiBuffer *buffer)
{
    // The result may live on the stack because ending an offscreen frame waits for the work,
    // including the readback, to complete.
    QRhiBufferReadbackResult readback;
    // Queued behind the uploads already in the batch, so the readback sees their effect.
    updates->readBackBuffer(buffer, 0, int(buffer->size()), &readback);
    QRhiCommandBuffer *commands = nullptr;
    // A frame that cannot begin gives an empty array, which the callers' comparisons with real
    // contents then reject.
    if (rhi->beginOffscreenFrame(&commands) != QRhi::FrameOpSuccess)
        return {};
    // This hands the batch back to the QRhi's pool. Callers must not use it again and take a new
    // one for the next call.
    commands->resourceUpdate(updates);
    rhi->endOffscreenFrame();
    return readback.data;
}

// One decoded vertex: eight floats, 32 bytes in the buffer.
struct Vertex
{
    QVector3D position;
    QVector3D normal;
    QVector2D textureCoord;
};

QList<Vertex> verticesOf(const QByteArray &data)
{
    // The floats are copied out of the byte array first, so neither its alignment nor the layout
    // of Vertex matters.
    std::array<float, 8> values;
    QList<Vertex> vertices;
    // Stops as soon as fewer than 32 bytes are left, dropping an incomplete vertex at the end:
    // 1152 bytes give 36 vertices, an empty array gives none.
    for (qsizetype offset = 0; offset + qsizetype(sizeof(values)) <= data.size(); offset += sizeof(values)) {
        memcpy(values.data(), data.constData() + offset, sizeof(values));
        vertices.append(
            { { values[0], values[1], values[2] }, { values[3], values[4], values[5] }, { values[6], values[7] } });
    }
    return vertices;
}

} // namespace

// Lets the enums be column types of the data tables, whose values are stored by meta-type.
Q_DECLARE_METATYPE(QShader::Stage)
Q_DECLARE_METATYPE(QRhiSampler::Filter)

class ShaderLibraryTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests, so loadsShaders() reads shaders that are already loaded.
    void initTestCase() { m_library.load(); }

    // QTest calls this before each test function and again before each row of a data table.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void readersWaitForThePreload()
    {
        // Read while the preload runs, and from a library that was never preloaded: every shader is
        // whole, and a preload that comes after a reader leaves them as they were.
        for (const bool preloadFirst : { true, false }) {
            // Declared before the thread, which uses it by reference. A failing check returns
            // early, and the jthread is then joined by its destructor before the library goes.
            ShaderLibrary library;
            std::jthread preload;
            if (preloadFirst)
                preload = std::jthread([&library] { library.load(); });
            // Without a join before it, this loop can overlap the load in the first pass. In the
            // second pass nothing has been loaded yet, so the accessors have to provide the
            // shaders themselves.
            for (const Accessor accessor : accessors())
                QVERIFY((library.*accessor)().isValid());
            // A copy, as the accessor returns a reference. Keeping the reference would make the
            // comparison below check an object against itself.
            const QShader read = library.tdrsVertex();
            if (!preloadFirst)
                preload = std::jthread([&library] { library.load(); });
            // The load must be over before the comparison, or a change it makes late could go
            // unnoticed.
            preload.join();
            QCOMPARE(library.tdrsVertex(), read);
        }
    }

    void theFirstLivingLibraryIsTheCurrentOne()
    {
        // Holds because m_library is constructed with the test object, before the local libraries
        // of the tests.
        QCOMPARE(ShaderLibrary::current(), &m_library);
        {
            // Lives in a scope of its own, so that the check after the scope also covers its
            // destruction.
            const ShaderLibrary other;
            QCOMPARE(ShaderLibrary::current(), &m_library);
        }
        QCOMPARE(ShaderLibrary::current(), &m_library);
    }

    void loadsShaders_data()
    {
        // Each row pairs a file with its stage and its whole interface. A varying occurs twice, as
        // "out" in the vertex row and as "in" in the fragment row, with equal location, name and
        // type; change both together.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QShader::Stage>("stage");
        QTest::addColumn<QStringList>("interface");

        // Block lines are built from the structs rather than written out, so their sizes and
        // offsets follow the C++ code and only the binding and the names are fixed here.
        const QString axesFrame
            = blockLine<AxesFrame>(0, "frameUniformBuffer", { MEMBER(AxesFrame, modelViewProjection) });
        QTest::newRow("axes.vert") << u"axes.vert"_s << QShader::VertexStage
                                   << QStringList { u"in 0 vertexPosition vec3"_s, u"in 1 vertexColor vec3"_s,
                                          u"out 1 fragVertexColor vec3"_s, axesFrame };
        // The frame block is missing on purpose: a row lists what its own stage declares, even if
        // the other stage of the pair has more.
        QTest::newRow("axes.frag") << u"axes.frag"_s << QShader::FragmentStage
                                   << QStringList { u"in 1 fragVertexColor vec3"_s, u"out 0 fragColor vec4"_s };

        const QString unlitTexture
            = blockLine<UnlitTexture>(0, "uniformBuffer", { MEMBER(UnlitTexture, modelViewProjection) });
        QTest::newRow("unlit_texture.vert")
            << u"unlit_texture.vert"_s << QShader::VertexStage
            << QStringList { u"in 0 vertexPosition vec3"_s, u"in 1 vertexTextureCoord vec2"_s,
                   u"out 1 fragTextureCoord vec2"_s, unlitTexture };
        QTest::newRow("unlit_texture.frag") << u"unlit_texture.frag"_s << QShader::FragmentStage
                                            << QStringList { u"in 1 fragTextureCoord vec2"_s, u"out 0 fragColor vec4"_s,
                                                   u"sampler 1 diffuseTexture"_s };

        const QString diffuseFrame = blockLine<DiffuseFrame>(0, "frameUniformBuffer",
            { MEMBER(DiffuseFrame, viewProjection), MEMBER(DiffuseFrame, cameraWorldPosition),
                MEMBER(DiffuseFrame, lightWorldPosition_lightAmbientStrength), MEMBER(DiffuseFrame, lightColor) });
        // The model block has a binding of its own, 1, beside the frame block at 0. The texture of
        // the fragment stage therefore comes at binding 2.
        const QString diffuseModel = blockLine<DiffuseModel>(
            1, "modelUniformBuffer", { MEMBER(DiffuseModel, model), MEMBER(DiffuseModel, inverseModel) });
        QTest::newRow("diffuse.vert") << u"diffuse.vert"_s << QShader::VertexStage
                                      << QStringList { u"in 0 vertexPosition vec3"_s, u"in 1 vertexNormal vec3"_s,
                                             u"in 2 vertexTextureCoord vec2"_s, u"out 1 fragTextureCoord vec2"_s,
                                             u"out 2 fragNormal vec3"_s, u"out 3 fragWorldPosition vec3"_s,
                                             diffuseFrame, diffuseModel };
        QTest::newRow("diffuse.frag") << u"diffuse.frag"_s << QShader::FragmentStage
                                      << QStringList { u"in 1 fragTextureCoord vec2"_s, u"in 2 fragNormal vec3"_s,
                                             u"in 3 fragWorldPosition vec3"_s, u"out 0 fragColor vec4"_s, diffuseFrame,
                                             u"sampler 2 diffuseTexture"_s };

        // Three rows use this line, so a change to ShadowFrame has to be matched in shadow.vert
        // and in both shadow_forward shaders.
        const QString shadowFrame = blockLine<ShadowFrame>(0, "frameUniformBuffer",
            { MEMBER(ShadowFrame, viewProjection), MEMBER(ShadowFrame, lightViewProjection),
                MEMBER(ShadowFrame, cameraWorldPosition_shadowMapTextureSize),
                MEMBER(ShadowFrame, lightWorldPosition_lightAmbientStrength),
                MEMBER(ShadowFrame, flipShadowY_unused_unused_unused), MEMBER(ShadowFrame, clipSpaceCorrMatrixRow2) });
        const QString shadowModel = blockLine<ShadowModel>(1, "modelUniformBuffer",
            { MEMBER(ShadowModel, model), MEMBER(ShadowModel, inverseModel),
                MEMBER(ShadowModel, materialColor_specularStrength) });
        QTest::newRow("shadow.vert") << u"shadow.vert"_s << QShader::VertexStage
                                     << QStringList { u"in 0 vertexPositionM vec4"_s, shadowFrame, shadowModel };
        // The empty list is a real expectation: this stage has no inputs, outputs, uniform blocks
        // or samplers.
        QTest::newRow("shadow.frag") << u"shadow.frag"_s << QShader::FragmentStage << QStringList();

        QTest::newRow("shadow_forward.vert")
            << u"shadow_forward.vert"_s << QShader::VertexStage
            << QStringList { u"in 0 vertexPositionM vec4"_s, u"in 1 vertexNormalM vec3"_s,
                   u"out 1 fragLightPosition vec4"_s, u"out 2 fragNormal vec3"_s, u"out 3 fragWorldPosition vec3"_s,
                   shadowFrame, shadowModel };
        QTest::newRow("shadow_forward.frag")
            << u"shadow_forward.frag"_s << QShader::FragmentStage
            << QStringList { u"in 1 fragLightPosition vec4"_s, u"in 2 fragNormal vec3"_s,
                   u"in 3 fragWorldPosition vec3"_s, u"out 0 fragColor vec4"_s, shadowFrame, shadowModel,
                   u"sampler 2 shadowMapTexture"_s };

        // This pair has a single block that also holds the model matrix, and its varyings start at
        // location 0, whereas those of the other pairs start at 1.
        const QString tdrsFrame = blockLine<TdrsFrame>(0, "frameUniformBuffer",
            { MEMBER(TdrsFrame, viewProjection), MEMBER(TdrsFrame, model), MEMBER(TdrsFrame, cubeColor) });
        QTest::newRow("tdrs.vert") << u"tdrs.vert"_s << QShader::VertexStage
                                   << QStringList { u"in 0 vertexPosition vec3"_s, u"in 1 vertexNormal vec3"_s,
                                          u"in 2 vertexTextureCoord vec2"_s, u"in 3 vertexPositionOffset vec3"_s,
                                          u"out 0 fragNormal vec3"_s, u"out 1 fragTextureCoord vec2"_s, tdrsFrame };
        QTest::newRow("tdrs.frag") << u"tdrs.frag"_s << QShader::FragmentStage
                                   << QStringList { u"in 0 fragNormal vec3"_s, u"in 1 fragTextureCoord vec2"_s,
                                          u"out 0 fragColor vec4"_s, tdrsFrame };
    }

    void loadsShaders()
    {
        QFETCH(QString, file);
        QFETCH(QShader::Stage, stage);
        QFETCH(QStringList, interface);
        const QShader &shader = (m_library.*accessors().value(file))();
        // Has to come before the interface check: an invalid shader has an empty reflection, which
        // would match the empty list of shadow.frag.
        QVERIFY(shader.isValid());
        QCOMPARE(shader.stage(), stage);
        // Rows can keep a readable order this way. The block line that ends the tdrs.vert row, for
        // example, moves to the front.
        interface.sort();
        QCOMPARE(interfaceOf(shader), interface);
        // Every graphics backend finds its variant.
        const QList<QShaderKey> keys = shader.availableShaders();
        // Further variants may be present, but these must be. The keys are of the standard variant
        // by default, so a shader holding another variant of the same language and version does
        // not satisfy them.
        const QList<QShaderKey> required = {
            { QShader::SpirvShader, QShaderVersion(100) },
            { QShader::GlslShader, QShaderVersion(100, QShaderVersion::GlslEs) },
            { QShader::GlslShader, QShaderVersion(120) },
            { QShader::GlslShader, QShaderVersion(150) },
            { QShader::HlslShader, QShaderVersion(50) },
            { QShader::MslShader, QShaderVersion(12) },
        };
        for (const QShaderKey &key : required) {
            // QDebug writes the key into the string, so that a failure names the missing variant.
            QString missing;
            QDebug(&missing) << key;
            QVERIFY2(keys.contains(key), qPrintable(missing));
        }
    }

    void preloadLogsTheTimeSinceTheTimerStarted()
    {
        ShaderLibrary library;
        // Started 30 ms before the preload, so the logged time tells whether it is counted from
        // the timer's start or from the call.
        QElapsedTimer timer;
        timer.start();
        QThread::msleep(30);
        // The number has to agree with the entries of accessors(), and the thread's description
        // with a thread of the global pool. Both change with the code, not with the machine.
        const QRegularExpression line(
            uR"re(^Loaded 12 shaders within (\d+) ms in QThread\w*\(0x[0-9a-f]+, name = "Thread \(pooled\)"\)$)re"_s);
        // The list is static and would keep lines from an earlier capture.
        s_infoLines.clear();
        // No check may stand between here and the restoring call: a failing one returns from the
        // function and would leave captureInfo() installed for later tests.
        const QtMessageHandler previous = qInstallMessageHandler(captureInfo);
        // Waiting keeps library alive for the task, and lets the lines be read afterwards without
        // a lock.
        QtConcurrent::run(QThreadPool::globalInstance(), &ShaderLibrary::preload, &library, timer).waitForFinished();
        qInstallMessageHandler(previous);

        // Guards the calls to first() below, which need a non-empty list.
        QCOMPARE(s_infoLines.size(), 1);
        const QRegularExpressionMatch match = line.match(s_infoLines.first());
        QVERIFY2(match.hasMatch(), qPrintable(s_infoLines.first()));
        QVERIFY(match.captured(1).toLongLong() >= 30);
        for (const Accessor accessor : accessors())
            QVERIFY((library.*accessor)().isValid());
    }

    void sharesTheCubeVertexBufferPerRhi()
    {
        const auto rhi = createNullRhi();
        QVERIFY(rhi);
        ShaderLibrary library;
        // The library queues its upload in this batch, so the buffer has no vertices until the
        // batch has been run in a frame.
        QRhiResourceUpdateBatch *firstUpdates = rhi->nextResourceUpdateBatch();
        const auto buffer = library.cubeVertexBuffer(rhi.get(), firstUpdates);
        QVERIFY(buffer);
        // 36 vertices of 8 floats of 4 bytes: 36 x 32 = 1152.
        QCOMPARE(buffer->size(), 1152u);
        QCOMPARE(buffer->type(), QRhiBuffer::Immutable);
        QCOMPARE(buffer->usage(), QRhiBuffer::UsageFlags(QRhiBuffer::VertexBuffer));
        QCOMPARE(buffer->name(), "Cube vertex buffer"_ba);
        const QByteArray uploaded = contentsAfter(rhi.get(), firstUpdates, buffer.get());
        QCOMPARE(uploaded.size(), 1152);

        // Blank the buffer: a second upload would bring the vertices back.
        QRhiResourceUpdateBatch *blanking = rhi->nextResourceUpdateBatch();
        // The batch copies the bytes, so the temporary array may go at the end of the statement.
        // It must be as long as the buffer, as this overload takes no size.
        blanking->uploadStaticBuffer(buffer.get(), QByteArray(1152, '\0').constData());
        // Makes sure the blanking worked; otherwise the last check of the test would prove
        // nothing.
        QCOMPARE(contentsAfter(rhi.get(), blanking, buffer.get()), QByteArray(1152, '\0'));

        QRhiResourceUpdateBatch *secondUpdates = rhi->nextResourceUpdateBatch();
        // Compares the pointers: the second request has to return the same buffer, not one with
        // equal contents.
        QCOMPARE(library.cubeVertexBuffer(rhi.get(), secondUpdates), buffer);
        QCOMPARE(contentsAfter(rhi.get(), secondUpdates, buffer.get()), QByteArray(1152, '\0'));
    }

    void givesAnotherRhiItsOwnCubeVertexBuffer()
    {
        // Declared before the library and the buffers, which are therefore destroyed first, while
        // their QRhi still exists.
        const auto firstRhi = createNullRhi();
        const auto secondRhi = createNullRhi();
        ShaderLibrary library;
        QRhiResourceUpdateBatch *firstUpdates = firstRhi->nextResourceUpdateBatch();
        const auto first = library.cubeVertexBuffer(firstRhi.get(), firstUpdates);
        const QByteArray vertices = contentsAfter(firstRhi.get(), firstUpdates, first.get());

        QRhiResourceUpdateBatch *secondUpdates = secondRhi->nextResourceUpdateBatch();
        const auto second = library.cubeVertexBuffer(secondRhi.get(), secondUpdates);
        QVERIFY(second && second != first);
        QCOMPARE(contentsAfter(secondRhi.get(), secondUpdates, second.get()), vertices);

        // The holder of the first buffer keeps using it.
        QCOMPARE(first.use_count(), 1);
        // The use count of 1 shows that the library gave up its share when it turned to the second
        // QRhi. The test's pointer alone keeps the buffer, which must still be readable.
        QCOMPARE(contentsAfter(firstRhi.get(), firstRhi->nextResourceUpdateBatch(), first.get()), vertices);
    }

    void forgetsTheResourcesOfDestroyedRhis()
    {
        ShaderLibrary library;
        auto rhi = createNullRhi();
        QRhiResourceUpdateBatch *updates = rhi->nextResourceUpdateBatch();
        // Weak pointers, so that the test does not itself keep the resources alive and expired()
        // tells whether the library let them go.
        const std::weak_ptr<QRhiBuffer> buffer = library.cubeVertexBuffer(rhi.get(), updates);
        // The temporary from lock() holds the buffer until the end of the full statement, which
        // covers the whole readback.
        const QByteArray vertices = contentsAfter(rhi.get(), updates, buffer.lock().get());
        const std::weak_ptr<QRhiSampler> sampler = library.linearClampSampler(rhi.get());
        // The library is not called between this line and the checks, so it has to notice the end
        // of the QRhi on its own.
        rhi.reset();
        QVERIFY(buffer.expired());
        QVERIFY(sampler.expired());

        // Whatever address the next QRhi gets, it gets a buffer of its own, with the vertices.
        rhi = createNullRhi();
        updates = rhi->nextResourceUpdateBatch();
        const auto newBuffer = library.cubeVertexBuffer(rhi.get(), updates);
        // Equal vertices mean that the upload was queued again for the new QRhi, not just that a
        // buffer was returned.
        QCOMPARE(contentsAfter(rhi.get(), updates, newBuffer.get()), vertices);
    }

    void cubeVerticesMakeTheUnitCube()
    {
        const auto rhi = createNullRhi();
        ShaderLibrary library;
        QRhiResourceUpdateBatch *updates = rhi->nextResourceUpdateBatch();
        const auto buffer = library.cubeVertexBuffer(rhi.get(), updates);
        const QList<Vertex> vertices = verticesOf(contentsAfter(rhi.get(), updates, buffer.get()));
        // Six faces of two triangles with three vertices each.
        QCOMPARE(vertices.size(), 36);

        // Front, top, back, left, bottom, right.
        const std::array<QVector3D, 6> normals
            = { { { 0, 0, 1 }, { 0, 1, 0 }, { 0, 0, -1 }, { -1, 0, 0 }, { 0, -1, 0 }, { 1, 0, 0 } } };
        for (int face = 0; face < 6; ++face) {
            // The vertices of a face are consecutive: the back, face 2, has 12 to 17.
            const QList<Vertex> faceVertices = vertices.mid(face * 6, 6);
            for (const Vertex &vertex : faceVertices) {
                QCOMPARE(vertex.normal, normals[face]);
                // Places the vertex in the plane of its face, half a unit out from the centre. For
                // the top, (-0.5, 0.5, 0.5) times (0, 1, 0) gives 0.5.
                QCOMPARE(QVector3D::dotProduct(vertex.position, normals[face]), 0.5f);
                for (int axis = 0; axis < 3; ++axis)
                    QCOMPARE(qAbs(vertex.position[axis]), 0.5f);
            }
            // Two triangles over the face's diagonal from the first to the third vertex, the texture's
            // corners on the face's corners.
            QCOMPARE(faceVertices[3].position, faceVertices[2].position);
            // With the line above, the triangles are 0-1-2 and 2-4-0, leaving 0, 1, 2 and 4 as the
            // distinct corners.
            QCOMPARE(faceVertices[5].position, faceVertices[0].position);
            QSet<int> corners;
            for (int corner : { 0, 1, 2, 4 }) {
                const QVector2D uv = faceVertices[corner].textureCoord;
                QVERIFY((uv.x() == 0 || uv.x() == 1) && (uv.y() == 0 || uv.y() == 1));
                // Numbers the texture's corners from 0 to 3, (1, 0) being 2 and (1, 1) being 3.
                // Four different numbers mean that no corner is used twice.
                corners.insert(int(uv.x()) * 2 + int(uv.y()));
            }
            QCOMPARE(corners.size(), 4);
        }
        // Seen from the front, the texture stands upright.
        QCOMPARE(vertices[4].position, QVector3D(-0.5f, 0.5f, 0.5f));
        // Top left of the face is the texture's origin and bottom right is (1, 1), so the second
        // coordinate grows downwards, like the rows of an image.
        QCOMPARE(vertices[4].textureCoord, QVector2D(0, 0));
        QCOMPARE(vertices[1].position, QVector3D(0.5f, -0.5f, 0.5f));
        QCOMPARE(vertices[1].textureCoord, QVector2D(1, 1));
    }

    void sharesSamplersPerRhi_data()
    {
        QTest::addColumn<QRhiSampler::Filter>("filter");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("linear") << QRhiSampler::Linear << "Linear-clamp sampler"_ba;
        QTest::newRow("nearest") << QRhiSampler::Nearest << "Nearest-clamp sampler"_ba;
    }

    void sharesSamplersPerRhi()
    {
        QFETCH(QRhiSampler::Filter, filter);
        QFETCH(QByteArray, name);
        // Picks the accessor by the row's filter, so that both samplers go through the same
        // checks.
        const auto sampler = [filter](ShaderLibrary &library, QRhi *rhi) {
            return filter == QRhiSampler::Linear ? library.linearClampSampler(rhi) : library.nearestClampSampler(rhi);
        };
        const auto firstRhi = createNullRhi();
        const auto secondRhi = createNullRhi();
        ShaderLibrary library;
        const auto first = sampler(library, firstRhi.get());
        QVERIFY(first);
        QCOMPARE(first->name(), name);
        QCOMPARE(first->magFilter(), filter);
        QCOMPARE(first->minFilter(), filter);
        QCOMPARE(first->mipmapMode(), QRhiSampler::None);
        QCOMPARE(first->addressU(), QRhiSampler::ClampToEdge);
        QCOMPARE(first->addressV(), QRhiSampler::ClampToEdge);
        // Only the two axes of a flat texture are clamped; the third keeps QRhi's default.
        QCOMPARE(first->addressW(), QRhiSampler::Repeat);
        QCOMPARE(sampler(library, firstRhi.get()), first);

        const auto second = sampler(library, secondRhi.get());
        QVERIFY(second && second != first);
        // As with the vertex buffer, asking for another QRhi makes the library drop the first
        // sampler, which now belongs to the test alone.
        QCOMPARE(first.use_count(), 1);
    }

private:
    // Static, as qInstallMessageHandler() takes a plain function pointer. Messages of other types
    // are dropped while it is installed.
    static void captureInfo(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == QtInfoMsg)
            s_infoLines.append(message);
    }

    // Static so that the handler, which has no object, can reach it.
    static inline QStringList s_infoLines;
    // Being a member, it outlives the local libraries, which
    // theFirstLivingLibraryIsTheCurrentOne() relies on.
    ShaderLibrary m_library;
};

// A core application is enough, as the null backend needs no window system.
QTEST_GUILESS_MAIN(ShaderLibraryTest)
#include "shader_library_test.moc"
