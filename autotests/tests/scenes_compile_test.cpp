// Every scene of the packs' engine and kind folders compiles, with the types the program registers: a
// scene that does not shows nothing to a candidate, and its error only reaches the log.
#include <algorithm>

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include "misc/startup_hooks.h"
#include "support/kind_environment.h"

using namespace Qt::StringLiterals;

class ScenesCompileTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_environment.packsRegistered());
        Misc::runQmlRegistrations();
    }

    void compiles_data()
    {
        QTest::addColumn<QString>("path");
        QStringList scenes;
        for (const QString &folder : { u":/core"_s, u":/tests"_s }) {
            QDirIterator files(folder, { u"*.qml"_s }, QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext())
                scenes.append(files.next());
        }
        std::sort(scenes.begin(), scenes.end());
        for (const QString &scene : std::as_const(scenes))
            QTest::newRow(qPrintable(scene)) << scene;
    }

    void compiles()
    {
        QFETCH(QString, path);
        QQmlComponent component(&m_engine, QUrl(u"qrc"_s + path));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    }

private:
    TestSupport::KindEnvironment m_environment;
    QQmlEngine m_engine;
};

QTEST_MAIN(ScenesCompileTest)
#include "scenes_compile_test.moc"
