// The places of the packs that scene and content makers are given: every scene URL and content path
// that the kinds name by its full path, checked in the built packs, registered as the program does.
#include <QDir>
#include <QFile>
#include <QTest>

#include "support/kind_environment.h"

using namespace Qt::StringLiterals;

// One data-driven test over two lists of paths. It asks only whether each path is there: no scene
// is loaded and no content is read, so a mistake inside a file does not show here. A path that
// changes in a kind has to be changed in the list as well.
class PackPathsTest final : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any row. If the packs cannot be registered, Qt Test leaves out the rest,
    // instead of reporting every path as absent.
    void initTestCase() { QVERIFY(m_environment.packsRegistered()); }

    // Both lists go into the same column, so each path is a row of its own and one that is absent
    // does not hide the others.
    void isInThePacks_data()
    {
        QTest::addColumn<QString>("path");
        // Scenes: named after their class, or a kind's Question.qml in its UUID folder.
        const QStringList scenes {
            u"qrc:/core/questions/AlternatingPropertySequencesQuestionBase.qml"_s,
            u"qrc:/core/questions/StatementsAnswersQuestion.qml"_s,
            u"qrc:/core/questions/CompositeQuestion.qml"_s,
            u"qrc:/tests/459981b3-b97f-4820-a686-c27eb6560528/Question.qml"_s,
            u"qrc:/tests/3dc65306-18d4-4e14-96f9-3c359934db35/Question.qml"_s,
            u"qrc:/tests/f9950c5d-6864-400b-ae82-43fcafc06f04/Question.qml"_s,
            u"qrc:/tests/eb9ab4d7-10d5-482a-9d8c-b07fa995fadb/Question.qml"_s,
            u"qrc:/tests/attention/interrupted_symbol_counting/Question.qml"_s,
            u"qrc:/tests/attention/production_machine/Question.qml"_s,
            u"qrc:/tests/attention/star_crossword/Question.qml"_s,
            u"qrc:/tests/attention/sustained_attention/MemorizeStatement.qml"_s,
            u"qrc:/tests/attention/sustained_attention/RestituteStatement.qml"_s,
            u"qrc:/tests/reasoning/general_efficiency/GeneralEfficiencyPixmapTileAnswer.qml"_s,
            u"qrc:/tests/reasoning/general_efficiency/GeneralEfficiencyPixmapTileStatement.qml"_s,
            u"qrc:/tests/reasoning/general_efficiency/GeneralEfficiencyStringTileAnswer.qml"_s,
            u"qrc:/tests/reasoning/general_efficiency/GeneralEfficiencyStringTileStatement.qml"_s,
            u"qrc:/tests/reasoning/logical_deduction/MatrixAnswer.qml"_s,
            u"qrc:/tests/reasoning/logical_deduction/MatrixStatement.qml"_s,
            u"qrc:/tests/reasoning/numeric_dials/Statement.qml"_s,
            u"qrc:/tests/space/cube_unfolding/PuzzleAnswer.qml"_s,
            u"qrc:/tests/space/tangram/Question.qml"_s,
        };
        // QFile knows resources by a leading colon, not as qrc URLs. Dropping the first three
        // letters turns qrc:/core/questions/CompositeQuestion.qml into
        // :/core/questions/CompositeQuestion.qml. The row keeps the full URL as its name.
        for (const QString &scene : scenes)
            QTest::newRow(qPrintable(scene)) << scene.mid(3);
        // Content that the kinds read by name.
        const QStringList content {
            u":/french_lexicon/"_s,
            u":/icons/car_turbo.svg"_s,
            u":/icons/coolant_temperature.svg"_s,
            u":/icons/oil_can.svg"_s,
            u":/icons/futhark/"_s,
            u":/icons/liberation_serif/"_s,
            u":/icons/concrete/"_s,
            u":/tests/attention/symbol_with_similar_counting/"_s,
            u":/tests/space/object_tracking/"_s,
            u":/tests/43d12145-96eb-49a6-91d7-bd1bca5f3426/background.png"_s,
            u":/tests/43d12145-96eb-49a6-91d7-bd1bca5f3426/detailed_instructions/"_s,
            u":/tests/2062e030-2ee6-46cf-98ed-1a801455139c/images/"_s,
            u":/tests/7459ab02-bdd7-4a6c-8e8e-793232fc0af7/images/"_s,
            u":/tests/eb9ab4d7-10d5-482a-9d8c-b07fa995fadb/images/"_s,
            u":/tests/323231d6-e97e-4733-bb6d-e5a6a5e48134/1_normal1/"_s,
            u":/tests/7cd29914-107a-4c52-b319-0347c811d980/questions.xml"_s,
            u":/tests/7f986aaf-5387-4200-96ea-8b03e894734b/questions.xml"_s,
            u":/tests/47c92f0c-d9f2-4ab9-b4a3-f0cfa0490d88/questions.csv"_s,
            u":/tests/b4308742-0d8e-417e-a2f4-9236100f0b39/questions.csv"_s,
            u":/tests/1c2a7f0e-2452-44bb-8e23-c4395aaeef40/questions.txt"_s,
            u":/tests/dc415e32-d8e9-4857-99dd-39c1aace9b0e/questions.txt"_s,
            u":/tests/b4148562-bf2a-4948-9ec0-29866bcf4474/words.txt"_s,
        };
        // These are written with the colon already and are used as they stand.
        for (const QString &path : content)
            QTest::newRow(qPrintable(path)) << path;
    }

    // A folder holds files, a file is there.
    void isInThePacks()
    {
        QFETCH(QString, path);
        // The final slash alone decides which check is made, so a folder must be listed with it.
        // QDir::isEmpty() is also true for a folder that does not exist, so one check covers both
        // cases. Subfolders count as content; the entries . and .. do not.
        if (path.endsWith(u'/'))
            QVERIFY2(!QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot), qPrintable(path));
        else
            QVERIFY2(QFile::exists(path), qPrintable(path));
    }

private:
    // A member, so that it is made before the first row and lives until the last one has run.
    TestSupport::KindEnvironment m_environment;
};

// Looking up resources needs no window system, so the core application is enough.
QTEST_GUILESS_MAIN(PackPathsTest)
#include "pack_paths_test.moc"
