/*
 * Checks three outcomes of loading an embedded shader: a valid shader, an invalid one with
 * messages, and the end of the process when the file can't be opened. The last would end the test
 * run too, so the test starts its own executable again with an environment variable naming the
 * shader. main() reads that variable first, and the copy loads the shader without running any
 * tests.
 */
#include "misc/load_shader.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;

namespace {

// Set in the environment of a copy of this test, which then only loads the named shader.
constexpr char childShaderVariable[] = "TRIVOLA_LOAD_SHADER_TEST_CHILD";

} // namespace

class LoadShaderTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void loadsEmbeddedShaders()
    {
        const QShader shader = Misc::loadShader(u"tdrs.frag.qsb"_s);
        QVERIFY(shader.isValid());
        QCOMPARE(shader.stage(), QShader::FragmentStage);
    }

    void returnsCorruptShadersInvalid()
    {
        // The framework complains about the data as well.
        QTest::ignoreMessage(QtWarningMsg, "qUncompress: Input data is corrupted");
        QTest::ignoreMessage(QtWarningMsg, "Attempted to deserialize QShader with unknown version 0.");
        QTest::ignoreMessage(QtCriticalMsg, "Shader file \":/shaders/corrupt.frag.qsb\" is invalid");
        QVERIFY(!Misc::loadShader(u"corrupt.frag.qsb"_s).isValid());
    }

    void endsTheProcessOnMissingShaders()
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(childShaderVariable), u"missing.vert.qsb"_s);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath());
        QVERIFY(child.waitForFinished());
        // If loadShader returned, the child would exit normally with 0. The message checked below
        // tells the intended abort from any other crash.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QByteArray output = child.readAllStandardError();
        QVERIFY2(output.contains("Cannot open shader file \":/shaders/missing.vert.qsb\" \""), output.constData());
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    // This has to come before qExec: a child that ran the tests would start another child with the
    // same variable, and so on without end.
    if (const QByteArray shader = qgetenv(childShaderVariable); !shader.isEmpty()) {
        Misc::loadShader(QString::fromUtf8(shader));
        return 0;
    }
    LoadShaderTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "load_shader_test.moc"
