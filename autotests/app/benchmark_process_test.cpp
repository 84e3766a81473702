// Runs the program with --benchmark, with the project's own resource packs and the offline copies of a
// catalogue and its variants in its settings: one question of every variant, 2 s each, then it quits.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include "misc/secure_store.h"
#include "misc/settings.h"
#include "support/private_display.h"
#include "support/program_home.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Run = TestSupport::ProgramHome::Run;

namespace {

// The text bank: the one kind of the test pack so far.
const QString testId = u"dc415e32-d8e9-4857-99dd-39c1aace9b0e"_s;
const QString selectionId = u"5b0c7a8e-3f41-4a8e-9c1d-2e6f0a4b7d11"_s;
const QString deviceId = u"0f1e2d3c4b5a69788796a5b4c3d2e1f0"_s;

QJsonObject names(const QString &english)
{
    return { { "en"_L1, english } };
}

QJsonObject variant(const QString &id, const QString &testOfVariant, const QString &name)
{
    return { { "id"_L1, id }, { "test_id"_L1, testOfVariant }, { "selection_ids"_L1, QJsonArray { selectionId } },
        { "allotted_time_ms"_L1, 600000 }, { "questions_maximum"_L1, 10 }, { "names"_L1, names(name) },
        { "briefings"_L1, names(u"Read, then answer."_s) }, { "detailed_instructions"_L1, names(QString()) },
        { "scrap_paper_allowed"_L1, false }, { "test_variant_parameters"_L1, QJsonArray() } };
}

// The lines of the frame-pacing table that name a part, split into their cells.
QList<QStringList> framePacingRows(const QString &out)
{
    QList<QStringList> rows;
    for (const QString &line : out.split(u'\n')) {
        if (!line.startsWith(u"| "_s) || line.startsWith(u"| part |"_s))
            continue;
        QStringList cells = line.mid(2, line.size() - 4).split(u" | "_s);
        rows.append(cells);
    }
    return rows;
}

// The store of one key, encrypted as the program reads it: with the device id and no account token.
void storeOfflineCopy(QChar key, const QJsonArray &content)
{
    const auto fixed = [](QString value) {
        return Misc::SecureStore::Identifier { [value] { return value; },
            [](std::function<void()>) { return QMetaObject::Connection(); } };
    };
    Misc::SecureStore store(fixed(deviceId), fixed(QString()), key);
    store.setDocument(QJsonDocument(content));
}

} // namespace

class BenchmarkProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // This process writes the settings that the program reads.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(u"config"_s)));
        QCoreApplication::setOrganizationName(u"Trivola"_s);
        QCoreApplication::setApplicationName(u"Trivola"_s);
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Nothing stored: no variant to show, and the benchmark ends at once.
    void endsAtOnceWithoutVariants()
    {
        const Run run = start();
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(
            !run.log
                 .filter(QRegularExpression(u"Created Core::(Benchmark)?Instance\\(0x[0-9a-f]+, variant = nullptr, "
                                            u"seed = \\d+\\) with 0 s"_s))
                 .isEmpty(),
            qPrintable(run.log.join(u'\n')));
    }

    void showsEveryVariantOfARegisteredKind()
    {
        storeTwoVariants();
        const Run run = start({ u"--force-seed"_s, u"1234"_s });
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(
            !run.log
                 .filter(QRegularExpression(u"Created Core::(Benchmark)?Instance\\(0x[0-9a-f]+, variant = nullptr, "
                                            u"seed = 1234\\) with 4 s"_s))
                 .isEmpty(),
            qPrintable(run.log.join(u'\n')));
        QVERIFY(!run.log.filter(u"[InstanceHandler.info] Will use the seed 1234 for all tests"_s).isEmpty());
        // Two questions of 2 s each were shown before the program ended.
        QVERIFY2(run.elapsedMs >= 4000, qPrintable(QString::number(run.elapsedMs)));
        QVERIFY(run.log.filter(u".critical]"_s).isEmpty());
    }

    // Rendered on the display: the scene and then each question have their line in the table printed at
    // the end, and in the log, and each of them showed frames.
    void printsTheFramePacingOfEachPart()
    {
        storeTwoVariants();
        // Its window must stay exposed to draw the frames that the benchmark counts.
        const TestSupport::PrivateDisplay display;
        QVERIFY(!display.name().isEmpty());
        const Run run = start({}, u"xcb"_s, display.name());
        QCOMPARE(run.exitCode, 0);
        const QList<QStringList> rows = framePacingRows(run.out);
        QVERIFY2(rows.size() == 3, qPrintable(run.out));
        const QStringList parts { u"benchmark scene"_s, u"1. Reading comprehension"_s,
            u"2. Reading comprehension (Quick practice)"_s };
        for (qsizetype part = 0; part < parts.size(); ++part) {
            QCOMPARE(rows[part].size(), 8);
            QCOMPARE(rows[part][0], parts[part]);
            QVERIFY2(rows[part][1].toInt() > 0, qPrintable(run.out));
            QVERIFY(!run.log.filter(u"[FramePacingRecorder.info] "_s + parts[part] + u": "_s).isEmpty());
        }
    }

private:
    // A catalogue of one test of the text bank, and three variants of which two are of that test.
    void storeTwoVariants()
    {
        Misc::Settings().setValue(u"d"_s, deviceId);
        const QJsonObject test { { "id"_L1, testId }, { "names"_L1, names(u"Reading comprehension"_s) },
            { "abilities"_L1, QJsonArray() }, { "parameters"_L1, QJsonArray() } };
        storeOfflineCopy(u'p',
            { QJsonObject { { "id"_L1, selectionId }, { "names"_L1, names(u"Airline pilot selection"_s) },
                { "exams"_L1, QJsonArray() }, { "tests"_L1, QJsonArray { test } } } });
        // The third variant's test is not in the catalogue: the variant list drops it.
        storeOfflineCopy(u'r',
            { variant(u"variant-a"_s, testId, u"Default variant"_s),
                variant(u"variant-b"_s, testId, u"Quick practice"_s),
                variant(u"variant-c"_s, u"00000000-0000-4000-8000-0000000000ff"_s, u"Unknown test"_s) });
    }

    // Nothing may reach a real server. The program renders on the platform given, on the display given
    // for xcb.
    Run start(
        const QStringList &arguments = {}, const QString &platform = u"offscreen"_s, const QString &display = QString())
    {
        return m_home.run(QStringList { u"--benchmark"_s, u"--disable-telemetry"_s } + arguments, 0,
            [platform, display](QProcessEnvironment &environment) {
                environment.insert(u"TRIVOLA_SERVER_URL"_s, u"http://127.0.0.1:9"_s);
                environment.insert(u"QT_QPA_PLATFORM"_s, platform);
                if (!display.isEmpty())
                    environment.insert(u"DISPLAY"_s, display);
            });
    }

    TestSupport::ProgramHome m_home;
};

QTEST_GUILESS_MAIN(BenchmarkProcessTest)
#include "benchmark_process_test.moc"
