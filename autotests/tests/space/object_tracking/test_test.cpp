/*
 * Checks object tracking without a window, on made-up picture names, since generating a question
 * only passes the names along. Seeded runners draw questions whose lower view, the map, and
 * crowded upper view are read back through TrackingReading and compared with each other and with
 * the letters marked right. Other cases cover the growth of the upper view, the all-or-nothing
 * score and the requests that end in a null result. Those last ones are also timed, because
 * placing pictures at random with a minimum distance could otherwise go on without end.
 */
#include "tests/space/object_tracking/test.h"

#include <cmath>

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

#include "core/answers/textual_answer.h"
#include "core/tests/random_source.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/unexpected_warnings.h"
#include "tracking_reading.h"

using namespace Qt::StringLiterals;
using Tests::Space::ObjectTracking::Object;
using Tests::Space::ObjectTracking::Statement;
using Tests::Space::ObjectTracking::Test;
using TestSupport::KindRunner;

namespace {

// Names picture0.svg, picture1.svg and so on. No such files are needed, and a count of 0 gives the
// empty pack.
QStringList pictures(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(u"picture%1.svg"_s.arg(i));
    return names;
}

// The edges belong to the square, so a picture placed exactly at 0 or 1 is still inside.
bool inUnitSquare(QPointF point)
{
    return point.x() >= 0 && point.x() <= 1 && point.y() >= 0 && point.y() <= 1;
}

// Pairs closer than distance.
bool crowded(const QList<Object *> &objects, double distance)
{
    // Visits each pair once, j starting after i, which also keeps an object from being compared
    // with itself.
    for (qsizetype i = 0; i < objects.size(); ++i) {
        for (qsizetype j = i + 1; j < objects.size(); ++j) {
            const QPointF d = objects[i]->position() - objects[j]->position();
            // Strictly closer: a pair exactly at the distance is allowed.
            if (std::hypot(d.x(), d.y()) < distance)
                return true;
        }
    }
    return false;
}

qsizetype references(const QList<Object *> &objects)
{
    return std::count_if(objects.cbegin(), objects.cend(), [](const Object *object) { return object->reference(); });
}

} // namespace

class ObjectTrackingTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Both views keep their distances inside the unit square around one reference each, the map
    // letters its first five pictures, and a letter is right exactly when its copy, which alone
    // carries the letter in the upper view, stands at its mapped place with its picture.
    void keepsTheViewsInvariants_data()
    {
        QTest::addColumn<int>("pictureCount");
        QTest::addColumn<int>("questions");
        QTest::newRow("pack of sixteen, ten questions") << 16 << 10;
        // A map holds at least six objects, so packs of three and of one force pictures to repeat
        // within a view. The invariants must hold there too.
        QTest::newRow("pack of three, four questions") << 3 << 4;
        QTest::newRow("pack of one, two questions") << 1 << 2;
    }

    void keepsTheViewsInvariants()
    {
        QFETCH(int, pictureCount);
        QFETCH(int, questions);
        Test kind(pictures(pictureCount));
        QSet<qsizetype> mapSizes;
        for (quint64 seed = 1; seed <= 15; ++seed) {
            KindRunner runner(kind, seed, QVariantMap {}, quint32(questions));
            for (int k = 0; k < questions; ++k) {
                Core::Questions::Question *question = runner.next();
                QVERIFY(question);
                const Statement *views = TrackingReading::views(question);
                const auto &top = views->topObjects();
                const auto &bottom = views->bottomObjects();
                // The count covers the ordinary pictures, and the reference object comes on top:
                // the first question of ten has 25 + 1 = 26 objects.
                QCOMPARE(top.size(), qsizetype(Test::objectCount(std::size_t(k), quint32(questions)) + 1));
                QVERIFY(bottom.size() >= 6 && bottom.size() <= 9);
                mapSizes.insert(bottom.size());
                QCOMPARE(references(top), 1);
                QCOMPARE(references(bottom), 1);
                QVERIFY(!crowded(bottom, 0.2));
                // The upper view may be packed much closer than the map, 0.075 against 0.2,
                // because it holds up to 100 pictures and the reference.
                QVERIFY(!crowded(top, 0.075));
                for (qsizetype i = 0; i < bottom.size(); ++i) {
                    // Positions 0 to 4 carry A to E in order; later objects, where the map has
                    // them, carry a null character.
                    QCOMPARE(bottom[i]->letter(), i < 5 ? QChar(char16_t(u'A' + i)) : QChar());
                    QVERIFY(inUnitSquare(bottom[i]->position()));
                }
                QList<int> right;
                for (const Object *object : top) {
                    QVERIFY(inUnitSquare(object->position()));
                    if (object->letter().isNull())
                        continue;
                    // The letter gives the index in the map, C leading to object 2. This relies on
                    // the lettered objects coming first, as checked above.
                    const Object *original = bottom.at(object->letter().unicode() - u'A');
                    QCOMPARE(object->imageName(), original->imageName());
                    // A lettered copy must stand where the map's own transformation puts its
                    // original, so an upper view cannot show a letter at a wrong place.
                    QCOMPARE(object->position(), views->mapped(original->position()));
                    right.append(object->letter().unicode() - u'A');
                }
                // The upper view need not list its objects in letter order, while rightLetters()
                // returns ascending indices, so the list is sorted before comparing.
                std::sort(right.begin(), right.end());
                QVERIFY(!right.isEmpty());
                QCOMPARE(TrackingReading::rightLetters(question), right);
            }
        }
        // Sizes 6, 7, 8 and 9 must each turn up at least once over all the seeds of a row.
        QCOMPARE(mapSizes.size(), 4);
    }

    // With six map pictures every lettered one is copied: a letter is wrong only when its copy left
    // the unit square.
    void aSixPictureMapCopiesEveryLetter()
    {
        Test kind(pictures(16));
        int leftTheSquare = 0;
        for (quint64 seed = 1; seed <= 200; ++seed) {
            KindRunner runner(kind, seed, QVariantMap {}, 1);
            const Statement *views = TrackingReading::views(runner.next());
            // Larger maps are skipped because a letter there can also be wrong for want of a copy,
            // which would break the equality below.
            if (views->bottomObjects().size() != 6)
                continue;
            for (qsizetype i = 0; i < 5; ++i) {
                const bool inside = inUnitSquare(views->mapped(views->bottomObjects()[i]->position()));
                QCOMPARE(views->isLetterCorrect(QChar(char16_t(u'A' + i))), inside);
                leftTheSquare += !inside;
            }
        }
        // Without at least one letter mapped outside, the comparison above would never have tested
        // a wrong one.
        QVERIFY(leftTheSquare > 0);
    }

    void growsOverTheInstance_data()
    {
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("count");
        // The rows follow 25 + 75 * previous / questions, halves rounded up and the result held at
        // 100. Five of ten gives 62.5 and so 63, nine of ten 92.5 and so 93, one of three exactly
        // 50, and fourteen of ten would be 130 but stays at 100.
        QTest::newRow("first") << 0 << 10 << 25;
        QTest::newRow("halfway, rounded up") << 5 << 10 << 63;
        QTest::newRow("last of ten") << 9 << 10 << 93;
        QTest::newRow("second of three") << 1 << 3 << 50;
        QTest::newRow("past the maximum stays at it") << 14 << 10 << 100;
    }

    void growsOverTheInstance()
    {
        QFETCH(int, previous);
        QFETCH(int, questions);
        QFETCH(int, count);
        QCOMPARE(Test::objectCount(std::size_t(previous), quint32(questions)), count);
    }

    void scoresTheRightLetters()
    {
        Test kind(pictures(16));
        KindRunner runner(kind, 4, QVariantMap {}, 2);
        const auto questions = runner.next(2);
        QVERIFY(TestSupport::Candidate::answerRightly(questions[0]));
        QCOMPARE(TestSupport::Candidate::complete(questions[0]).score, 1);
        QVERIFY(TestSupport::Candidate::answerWrongly(questions[1]));
        QCOMPARE(TestSupport::Candidate::complete(questions[1]).score, 0);
    }

    // Ticking a wrong letter besides the right ones loses the question as surely as missing one.
    void scoresOnlyTheExactSet()
    {
        Test kind(pictures(16));
        KindRunner runner(kind, 8, QVariantMap {}, 1);
        Core::Questions::Question *question = runner.next();
        const auto boxes = TrackingReading::letters(question);
        QVERIFY(TestSupport::Candidate::answerRightly(question));
        // Ticks the first letter that is not right, on top of the full right set. If all five are
        // right the loop finds none and the answer stays exact, which is why the expected score
        // below depends on their number.
        for (auto *box : boxes) {
            if (!box->childAnswer()->verified()) {
                box->setCheckState(Qt::Checked);
                break;
            }
        }
        QCOMPARE(TestSupport::Candidate::complete(question).score,
            TrackingReading::rightLetters(question).size() == 5 ? 1 : 0);
    }

    void refusesWhatCannotBeAsked_data()
    {
        QTest::addColumn<int>("pictureCount");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty pack") << 0 << 5 << u"No picture in"_s;
        QTest::newRow("no question") << 16 << 0 << u"No question to spread"_s;
    }

    void refusesWhatCannotBeAsked()
    {
        QFETCH(int, pictureCount);
        QFETCH(int, questions);
        QFETCH(QString, reason);
        Test kind(pictures(pictureCount));
        KindRunner runner(kind, 3, QVariantMap {}, quint32(questions));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(reason)));
        QElapsedTimer timer;
        timer.start();
        // Calls the kind directly, with the runner lending only its variant and random source and
        // an empty list standing for no earlier questions.
        QCOMPARE(kind.generate(runner.variant(), runner.random(), {}), nullptr);
        // A refusal must come at once, not after a long search for places.
        QVERIFY(timer.elapsed() < 1000);
    }

    // A pack of one picture leaves a late upper view little room between the rings its copies keep
    // free: it is given up, logged, instead of drawn for ever.
    void givesUpAOnePictureViewInTime()
    {
        Test kind(pictures(1));
        KindRunner runner(kind, 2, QVariantMap {}, 10);
        // Nine null entries put the kind at its tenth question; here only their number matters.
        // That question needs 93 pictures and the reference, the 94 named in the message.
        const std::vector<Core::Questions::Question *> previous(9, nullptr);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"No upper view of 94 pictures"_s));
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(kind.generate(runner.variant(), runner.random(), previous), nullptr);
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    }

    // A view crowded past what its distances leave room for gives up its places within the bounds
    // instead of drawing for ever.
    void givesUpAnOvercrowdedView()
    {
        Core::Tests::RandomSource random(5);
        QElapsedTimer timer;
        timer.start();
        // Far more than the 100 a question asks for. Points 0.075 apart can be seen as discs of
        // radius 0.0375: 400 of them cover about 1.77, while the square widened by that radius on
        // each side has only about 1.16, so no arrangement exists.
        QCOMPARE(Statement::make(pictures(16), 400, random), nullptr);
        QVERIFY(timer.elapsed() < 1000);
    }
};

QTEST_GUILESS_MAIN(ObjectTrackingTest)
#include "test_test.moc"
