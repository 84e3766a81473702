// What every test kind owes, checked for each demo variant of its catalogue file: the kind is made by
// its start-up hook from the test pack, its runs depend only on the seed, it fills a whole run without
// a failed draw or a warning, a right answer scores the maximum and a wrong one less through a real
// instance, on the test clock, which runs out the questions that take their own time, the right option
// of its choices stands anywhere among them, and every object of its questions is shown by the scene its
// class name gives, which the built packs hold. Built once per kind, with TRIVOLA_KIND_FILE naming the
// kind's catalogue file.
#include <algorithm>
#include <chrono>
#include <map>
#include <numeric>
#include <set>

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/base/visualizable.h"
#include "core/instance.h"
#include "core/questions/composite_question.h"
#include "core/questions/question.h"
#include "core/tests/test.h"
#include "devserver/kind_file.h"
#include "kind_under_test.h"
#include "support/candidate.h"
#include "support/hash_seed_runs.h"
#include "support/kind_environment.h"
#include "support/kind_runner.h"
#include "support/manual_clock.h"
#include "support/question_tree.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using DevServer::KindFile;
using TestSupport::Candidate;
using TestSupport::KindRunner;
using TestSupport::QuestionTree;

namespace {

quint32 questionsMaximum(const KindFile::Variant &variant)
{
    return quint32(variant.json.value("questions_maximum"_L1).toInteger());
}

// The position of the one right option among the group's check boxes; none when the group is no choice of
// one option among several.
std::optional<qsizetype> rightOption(const Core::Answers::CompositeAnswer &group)
{
    std::optional<qsizetype> right;
    const QList<Core::Answers::Answer *> &options = group.answers();
    for (qsizetype i = 0; i < options.size(); ++i) {
        const auto *box = qobject_cast<const Core::Answers::CheckableAnswer *>(options.at(i));
        if (!box || !box->childAnswer() || !box->childAnswer()->verified())
            continue;
        if (right)
            return std::nullopt;
        right = i;
    }
    return options.size() > 1 ? right : std::nullopt;
}

// What the group's options show, in their order; none when an option shows no text (a picture), whose
// order cannot be told.
std::optional<QStringList> optionTexts(const Core::Answers::CompositeAnswer &group)
{
    QStringList texts;
    for (const Core::Answers::Answer *option : group.answers()) {
        const auto *box = qobject_cast<const Core::Answers::CheckableAnswer *>(option);
        const QVariant text = box && box->childAnswer() ? box->childAnswer()->property("text") : QVariant();
        if (!text.isValid())
            return std::nullopt;
        texts.append(text.toString());
    }
    return texts;
}

} // namespace

class KindConformanceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(!m_file.variants().isEmpty());
        QVERIFY(m_environment.packsRegistered());
        m_kind = m_environment.find(QUuid(m_file.testId()));
        QVERIFY2(m_kind, "no start-up hook made a kind of the file's test id");
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void sameSeedSameQuestions_data() { variantRows(); }

    void sameSeedSameQuestions()
    {
        QFETCH(int, variant);
        const QString fingerprint = fingerprintOf(variant, 1);
        QCOMPARE(fingerprintOf(variant, 1), fingerprint);
        const std::set<QString> runs { fingerprint, fingerprintOf(variant, 2), fingerprintOf(variant, 3) };
        QCOMPARE(runs.size(), std::size_t(3));
    }

    // Runs writesItsFingerprints again in two processes, under a fixed and a random hash seed.
    void sameQuestionsUnderTwoHashSeeds()
    {
        TestSupport::HashSeedRuns::compare(u"writesItsFingerprints"_s, [this] { return fingerprintsOfAllVariants(); });
    }

    void writesItsFingerprints()
    {
        TestSupport::HashSeedRuns::write([this] { return fingerprintsOfAllVariants(); });
    }

    void fillsAWholeRun_data() { variantRows(); }

    void fillsAWholeRun()
    {
        QFETCH(int, variant);
        const KindFile::Variant &demo = m_file.variants().at(variant);
        KindRunner runner(*m_kind, 7, demo.json, m_file.test());
        std::vector<Core::Questions::Question *> previous;
        for (quint32 i = 0; i < questionsMaximum(demo); ++i) {
            Core::Questions::Question *question = m_kind->generate(runner.variant(), runner.random(), previous);
            QVERIFY2(question, qPrintable(u"no question %1"_s.arg(i + 1)));
            previous.push_back(question);
        }
        qDeleteAll(previous);
    }

    void aRightRunScoresTheMaximumAndAWrongAnswerLess_data() { variantRows(); }

    void aRightRunScoresTheMaximumAndAWrongAnswerLess()
    {
        QFETCH(int, variant);
        const Run right = runAnInstance(variant, false);
        QVERIFY(right.answered);
        QVERIFY(right.maximum > 0);
        QCOMPARE(right.score, int(right.maximum));
        const Run wrong = runAnInstance(variant, true);
        QVERIFY(wrong.answered);
        // A maximum may count what the candidate threw away, as the production machine counts the
        // arrows cleared from its boards, but a wrong answer never lowers it.
        QVERIFY2(wrong.maximum >= right.maximum,
            qPrintable(u"a maximum of %1 against %2"_s.arg(wrong.maximum).arg(right.maximum)));
        QVERIFY2(wrong.score < right.score, qPrintable(u"%1 of %2"_s.arg(wrong.score).arg(wrong.maximum)));
    }

    // Over many seeds, the right option of each choice (check boxes with one right option among them) is
    // spread over the positions: no position holds it more often than halfway between its even share and
    // always. A kind whose options lost their shuffle puts the right one first, and a candidate would learn
    // to pick it. A kind whose options come in one order (yes and no, the digits) says why in its
    // catalogue file.
    void spreadsTheRightOption_data() { variantRows(); }

    void spreadsTheRightOption()
    {
        QFETCH(int, variant);
        const KindFile::Variant &demo = m_file.variants().at(variant);
        // By the number of options: how often the right one stood at each position, and the options'
        // texts in their order while every choice of that size showed the same ones.
        struct Choices
        {
            std::vector<int> rightAt;
            std::optional<QStringList> order;
            bool oneOrder = true;
        };
        std::map<qsizetype, Choices> bySize;
        int choices = 0;
        // Enough choices to tell a spread from a fixed position; a kind that shows none within a few
        // runs offers none.
        for (quint64 seed = 1; seed <= 200 && choices < 300 && (choices > 0 || seed <= 5); ++seed) {
            KindRunner runner(*m_kind, seed, demo.json, m_file.test());
            for (Core::Questions::Question *question : runner.next(questionsMaximum(demo))) {
                for (const auto *group : QuestionTree::collect<Core::Answers::CompositeAnswer>(question)) {
                    const std::optional<qsizetype> right = rightOption(*group);
                    if (!right)
                        continue;
                    Choices &sized = bySize[group->answers().size()];
                    sized.rightAt.resize(group->answers().size());
                    ++sized.rightAt[*right];
                    const std::optional<QStringList> texts = optionTexts(*group);
                    sized.oneOrder &= texts && (!sized.order || *sized.order == *texts);
                    sized.order = texts;
                    ++choices;
                }
            }
        }
        if (bySize.empty())
            QSKIP("Its questions offer no choice of one option among several");
        bool judged = false;
        bool oneOrder = true;
        for (const auto &[size, sized] : bySize) {
            const int total = std::accumulate(sized.rightAt.begin(), sized.rightAt.end(), 0);
            // Too few of this size to tell.
            if (total < 40)
                continue;
            judged = true;
            oneOrder &= sized.oneOrder;
            const double largest = double(*std::ranges::max_element(sized.rightAt)) / total;
            const double bound = (1 + 1.0 / double(size)) / 2;
            QVERIFY2(largest <= bound,
                qPrintable(
                    u"Of %1 choices among %2 options, %3% have the right one at one position (at most %4%)"_s.arg(total)
                        .arg(size)
                        .arg(qRound(largest * 100))
                        .arg(qRound(bound * 100))));
        }
        // Some variants of a kind may shuffle what others show in one order: the file speaks for the kind.
        if (judged && oneOrder)
            QVERIFY2(!m_file.fixedOptionOrder().isEmpty(),
                "Its options always come in one order: its catalogue file says why in fixed_option_order");
    }

    void everySceneIsInThePacks_data() { variantRows(); }

    void everySceneIsInThePacks()
    {
        QFETCH(int, variant);
        const KindFile::Variant &demo = m_file.variants().at(variant);
        KindRunner runner(*m_kind, 11, demo.json, m_file.test());
        const QString kindQuestion = u"/tests/%1/Question.qml"_s.arg(m_kind->uuid().toString(QUuid::WithoutBraces));
        for (Core::Questions::Question *question : runner.next(questionsMaximum(demo))) {
            // The instance's scene loads the scene of each question inside its timed wrappers.
            const QUrl url = QuestionTree::innermost(question)->qmlUrl();
            QVERIFY2(url.scheme() == "qrc"_L1 && QFile::exists(u':' + url.path()), qPrintable(url.toString()));
            // Every object of the tree is shown by the scene its class name gives, or, for a question
            // of the kind, by the Question.qml of the kind's folder; what the kind names in the test
            // pack is there. The engine's scenes, in the main pack, are the engine's to check.
            for (Core::Base::Visualizable *object : QuestionTree::collect<Core::Base::Visualizable>(question)) {
                const QUrl own = object->qmlUrl();
                const bool byName = own == Core::Base::Visualizable::qmlUrlOf(object->metaObject());
                const bool kindFolder = own.path() == kindQuestion && qobject_cast<Core::Questions::Question *>(object);
                QVERIFY2(byName || kindFolder,
                    qPrintable(u"%1 shown by %2"_s.arg(
                        QString::fromLatin1(object->metaObject()->className()), own.toString())));
                if (own.path().startsWith("/tests/"_L1))
                    QVERIFY2(QFile::exists(u':' + own.path()), qPrintable(own.toString()));
            }
        }
    }

private:
    void variantRows()
    {
        QTest::addColumn<int>("variant");
        for (qsizetype i = 0; i < m_file.variants().size(); ++i) {
            const QJsonObject names = m_file.variants().at(i).json.value("names"_L1).toObject();
            QTest::newRow(qPrintable(names.value("en"_L1).toString())) << int(i);
        }
    }

    QString fingerprintOf(int variant, quint64 seed)
    {
        const KindFile::Variant &demo = m_file.variants().at(variant);
        KindRunner runner(*m_kind, seed, demo.json, m_file.test());
        return QString::fromLatin1(QuestionTree::fingerprint(runner.next(questionsMaximum(demo))));
    }

    QString fingerprintsOfAllVariants()
    {
        QStringList fingerprints;
        for (qsizetype i = 0; i < m_file.variants().size(); ++i)
            fingerprints.append(fingerprintOf(int(i), 5));
        return fingerprints.join(u' ');
    }

    struct Run
    {
        int score = 0;
        unsigned int maximum = 0;
        // Whether the candidate found something to answer in every question.
        bool answered = true;
    };

    // The score and the maximum of a whole run, as the instance service reads them, with every
    // question answered rightly but the first, which is answered wrongly when asked.
    Run runAnInstance(int variant, bool firstWrong)
    {
        const KindFile::Variant &demo = m_file.variants().at(variant);
        KindRunner runner(*m_kind, 13, demo.json, m_file.test());
        TestSupport::ManualClock clock;
        Core::Instance instance(runner.variant(), 13);
        instance.load();
        instance.start();
        Core::Questions::CompositeQuestion *composite = instance.innerCompositeQuestion();
        Run run;
        for (quint32 i = 0; i < questionsMaximum(demo) && composite->currentChild(); ++i) {
            Core::Questions::Question *question = composite->currentChild();
            run.answered
                &= i == 0 && firstWrong ? Candidate::answerWrongly(question) : Candidate::answerRightly(question);
            // A question that ends itself once answered, as one reaching its goal does, has already made way.
            if (composite->currentChild() != question)
                continue;
            // A question of several pages, such as one after its instructions, is gone through page by page.
            if (const auto *pages = qobject_cast<Core::Questions::CompositeQuestion *>(question)) {
                while (pages->canGoNext())
                    composite->goNext();
            }
            // A question that keeps the candidate until its time is up scores what happened in that
            // time: it runs out as it would on screen. Any other is left once answered.
            if (question->userCanGoToNext() || !question->isTimed())
                composite->goNext();
            else
                runOut(clock, question);
        }
        instance.finish();
        run.score = instance.score();
        run.maximum = instance.maxScore();
        return run;
    }

    // Until the question times out, or the instance's own time, which may run out with it, ends it.
    static void runOut(TestSupport::ManualClock &clock, Core::Questions::Question *question)
    {
        QSignalSpy timeout(question, &Core::Questions::Question::timeout);
        // Each step reaches the end of the question's current stretch of time; a bounded number of them.
        for (int step = 0; step < 1000 && timeout.isEmpty() && !question->completed(); ++step)
            clock.advance(std::chrono::milliseconds(std::max<qint64>(1, question->remainingTime())));
        QVERIFY2(!timeout.isEmpty() || question->completed(), "A question that keeps the candidate never ran out");
    }

    const KindFile m_file = KindUnderTest::readFile();
    TestSupport::KindEnvironment m_environment;
    Core::Tests::Test *m_kind = nullptr;
};

QTEST_MAIN(KindConformanceTest)
#include "kind_conformance_test.moc"
