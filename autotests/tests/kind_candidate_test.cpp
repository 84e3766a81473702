// What every test kind owes a candidate on screen, checked for each demo variant of its catalogue file in
// the running screen's question area of a window of 1280x800 and of 800x600, rendered under the display:
// its first question shows whole (nothing cut, nothing outside the window or overlapping), with its
// answers in view without scrolling in the larger window; the candidate answers it rightly and wrongly
// through mouse and key events sent to the window where the answers' items stand, never through the
// scene's functions or the answers' setters; a right answer scores the maximum and a wrong one less; and
// the correction shows whole too. Built once per kind, with TRIVOLA_KIND_FILE naming the kind's
// catalogue file. With TRIVOLA_GALLERY naming a folder, each question and correction is written there as
// a picture (tools/gallery.sh).
#include <algorithm>
#include <chrono>
#include <memory>

#include <QDir>
#include <QQuickItem>
#include <QTest>

#include "core/answers/answer.h"
#include "core/instance.h"
#include "core/questions/composite_question.h"
#include "core/questions/question.h"
#include "devserver/kind_file.h"
#include "misc/shader_library.h"
#include "misc/shapes_image_provider.h"
#include "kind_candidate_defects.h"
#include "kind_under_test.h"
#include "support/answer_driver.h"
#include "support/candidate.h"
#include "support/deferred_deletions.h"
#include "support/kind_environment.h"
#include "support/kind_runner.h"
#include "support/manual_clock.h"
#include "support/question_tree.h"
#include "support/scene_click.h"
#include "support/scene_geometry.h"
#include "support/scene_host.h"
#include "support/screen_input.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using DevServer::KindFile;
using TestSupport::Candidate;

namespace {

const QSize largeWindow(1280, 800);

// A step of the test clock while a question shows what comes before its answers.
constexpr std::chrono::milliseconds phaseStep(500);
// How long a question may show what comes before its answers.
constexpr std::chrono::seconds longestPhase(60);

// The items of the question's answers that its scene shows.
QList<QQuickItem *> answerItems(const TestSupport::AnswerScreen &screen, Core::Questions::Question *question)
{
    QList<QQuickItem *> items;
    for (const Core::Answers::Answer *answer : TestSupport::QuestionTree::collect<Core::Answers::Answer>(question)) {
        QQuickItem *item = TestSupport::answerItem(screen, answer);
        if (item && item->isVisible() && !items.contains(item))
            items.append(item);
    }
    return items;
}

// Whether an item below item, or item itself, is a picture still loading.
bool loadsAPicture(const QQuickItem *item)
{
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == 2)
        return true;
    const QList<QQuickItem *> children = item->childItems();
    return std::ranges::any_of(children, &loadsAPicture);
}

// The expected failure of this kind's check at this row, as the table of known defects gives it.
void expectKnownDefect(const char *check)
{
    const QString row = QString::fromLatin1(QTest::currentDataTag());
    for (const KnownDefect &defect : knownDefects) {
        if (KindUnderTest::name() == QLatin1String(defect.kind) && qstrcmp(defect.check, check) == 0
            && (!defect.row || row.contains(QLatin1String(defect.row))))
            QEXPECT_FAIL("", defect.reason, Abort);
    }
}

} // namespace

class KindCandidateTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The program's name, which some scenes print on their pictures.
        QCoreApplication::setApplicationName(u"Trivola"_s);
        QVERIFY(!m_file.variants().isEmpty());
        QVERIFY(m_environment.packsRegistered());
        m_kind = m_environment.find(QUuid(m_file.testId()));
        QVERIFY2(m_kind, "no start-up hook made a kind of the file's test id");
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }
    // What the scene's window queued for deletion as it closed goes before the next check, and before the
    // leak check at the end.
    void cleanup() { TestSupport::runDeferredDeletions(); }

    void showsTheQuestionWhole_data() { rows(true); }

    void showsTheQuestionWhole()
    {
        const std::unique_ptr<Shown> row = showRow();
        Shown &shown = *row;
        QVERIFY(shown.question);
        shown.write(u"question"_s);
        expectKnownDefect("showsTheQuestionWhole");
        const QStringList defects = TestSupport::layoutDefects(shown.host.window.get());
        QVERIFY2(defects.isEmpty(), qPrintable(defects.join(u"; "_s)));
    }

    void showsTheAnswersWithoutScrolling_data() { rows(false); }

    void showsTheAnswersWithoutScrolling()
    {
        const std::unique_ptr<Shown> row = showRow();
        Shown &shown = *row;
        QVERIFY(shown.question);
        const QList<QQuickItem *> items = answerItems(shown.screen(), shown.question);
        const QStringList defects = items.isEmpty() ? QStringList { u"its scene shows no item of an answer"_s }
                                                    : TestSupport::controlsOutOfView(items);
        expectKnownDefect("showsTheAnswersWithoutScrolling");
        QVERIFY2(defects.isEmpty(), qPrintable(defects.join(u"; "_s)));
    }

    void answersRightlyByInput_data() { rows(true); }

    // The right answer, through input alone, scores the maximum.
    void answersRightlyByInput()
    {
        const QStringList problems = answerByInput(true);
        expectKnownDefect("answersRightlyByInput");
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"; "_s)));
    }

    void answersWronglyByInput_data() { rows(true); }

    // A wrong answer, through input alone, scores less than the maximum.
    void answersWronglyByInput()
    {
        const QStringList problems = answerByInput(false);
        expectKnownDefect("answersWronglyByInput");
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"; "_s)));
    }

    void showsTheCorrectionWhole_data() { rows(true); }

    // The correction of a wrong answer, which shows the most: the right answer beside the one given.
    void showsTheCorrectionWhole()
    {
        const std::unique_ptr<Shown> row = showRow();
        Shown &shown = *row;
        QVERIFY(shown.question);
        Candidate::answerOnScreen(shown.screen(), shown.question, false);
        Candidate::complete(shown.question);
        shown.settle();
        shown.write(u"correction"_s);
        expectKnownDefect("showsTheCorrectionWhole");
        const QStringList defects = TestSupport::layoutDefects(shown.host.window.get());
        QVERIFY2(defects.isEmpty(), qPrintable(defects.join(u"; "_s)));
    }

private:
    // Answers the row's question on screen and completes it: what went wrong, a score that does not
    // match the answer included.
    QStringList answerByInput(bool rightly)
    {
        const std::unique_ptr<Shown> shown = showRow();
        if (!shown->question)
            return { u"no question shown"_s };
        QStringList problems = Candidate::answerOnScreen(shown->screen(), shown->question, rightly);
        const Candidate::Result result = Candidate::complete(shown->question);
        const bool full = result.maxScore > 0 && result.score == int(result.maxScore);
        if (problems.isEmpty() && full != rightly)
            problems << u"scored %1 of %2"_s.arg(result.score).arg(result.maxScore);
        return problems;
    }

    // Each variant in each window size, or in the larger one alone.
    void rows(bool bothSizes)
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QSize>("size");
        for (qsizetype i = 0; i < m_file.variants().size(); ++i) {
            const QJsonObject names = m_file.variants().at(i).json.value("names"_L1).toObject();
            for (const QSize size : { largeWindow, QSize(800, 600) }) {
                if (size != largeWindow && !bothSizes)
                    continue;
                QTest::addRow("%s, %dx%d", qPrintable(names.value("en"_L1).toString()), size.width(), size.height())
                    << int(i) << size;
            }
        }
    }

    // The first question of a run of the variant, shown in the question area of a window of that size as
    // far as its answers, on the test clock.
    struct Shown
    {
        Shown(KindCandidateTest &test, int variantIndex, QSize size)
            : variant(variantIndex)
            , size(size)
            , runner(*test.m_kind, 17, test.m_file.variants().at(variantIndex).json, test.m_file.test())
            , instance(runner.variant(), 17)
            , host(size, TestSupport::SceneHost::Frame::QuestionArea)
        {
            // What the program's engine gives the scenes: the shapes drawn on demand.
            host.engine.addImageProvider(u"shapes"_s, new Misc::ShapesImageProvider);
            if (!host.show())
                return;
            instance.load();
            instance.start();
            Core::Questions::Question *first = instance.innerCompositeQuestion()->currentChild();
            item = first ? host.showQuestion(first) : nullptr;
            if (!item)
                return;
            question = first;
            reachTheAnswers();
            settle();
        }

        // Until the window has laid out what changed and no picture of it is still loading, as a candidate
        // waits to see them, then laid out again around the pictures' sizes.
        void settle()
        {
            waitForLayout(host.window.get());
            QVERIFY(QTest::qWaitFor([this] { return !loadsAPicture(host.window->contentItem()); }));
            waitForLayout(host.window.get());
        }

        // Not before the pictures that a correction may have asked for are read, nor before what the
        // render thread announced of its last frame (a scene may count the frames swapped) is heard.
        ~Shown()
        {
            if (!host.window)
                return;
            if (!QTest::qWaitFor([this] { return !loadsAPicture(host.window->contentItem()); }))
                qWarning("A picture of the scene never finished loading");
            waitForLayout(host.window.get());
            QCoreApplication::sendPostedEvents();
        }

        Q_DISABLE_COPY_MOVE(Shown)

        TestSupport::AnswerScreen screen() const { return { host.window.get(), item }; }

        // What comes before the answers (a text to remember, a sequence to watch) runs its time out, step
        // by step, until the scene shows an answer, the question ends or the time allowed is over.
        void reachTheAnswers()
        {
            if (TestSupport::QuestionTree::collect<Core::Answers::Answer>(question).isEmpty())
                return;
            for (auto waited = std::chrono::milliseconds(0); waited < longestPhase; waited += phaseStep) {
                if (!answerItems(screen(), question).isEmpty() || question->completed())
                    return;
                if (question->isTimed() && question->remainingTime() <= phaseStep.count())
                    return;
                clock.advance(phaseStep);
            }
        }

        // The window as a picture in the gallery's folder, when one is given.
        void write(const QString &stage)
        {
            const QString folder = qEnvironmentVariable("TRIVOLA_GALLERY");
            if (folder.isEmpty())
                return;
            QDir().mkpath(folder);
            const QString name = u"%1_%2_%3x%4_%5.png"_s.arg(KindUnderTest::name().replace(u'/', u'_'))
                                     .arg(variant + 1)
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(stage);
            QVERIFY(host.grab().save(QDir(folder).filePath(name)));
        }

        const int variant;
        const QSize size;
        TestSupport::ManualClock clock;
        TestSupport::KindRunner runner;
        Core::Instance instance;
        TestSupport::SceneHost host;
        QQuickItem *item = nullptr;
        Core::Questions::Question *question = nullptr;
    };

    // The row's variant in the row's window size.
    std::unique_ptr<Shown> showRow()
    {
        QFETCH(int, variant);
        QFETCH(QSize, size);
        return std::make_unique<Shown>(*this, variant, size);
    }

    const KindFile m_file = KindUnderTest::readFile();
    // The shaders that the program loads for its hardware-rendered items.
    Misc::ShaderLibrary m_library;
    TestSupport::KindEnvironment m_environment;
    Core::Tests::Test *m_kind = nullptr;
};

QTEST_MAIN(KindCandidateTest)
#include "kind_candidate_test.moc"
