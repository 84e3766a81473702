// Alternating numbers as the program shows it: the kind made by its start-up hook, its questions in the
// chain grid's scene, the numbers clicked on screen in the chain's order, the whole chain ending the
// question, and a wrong click starting the chain again.
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include "models/test_variant.h"
#include "support/kind_environment.h"
#include "support/kind_runner.h"
#include "support/manual_clock.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "support/unexpected_warnings.h"
#include "tests/attention/alternating_numbers/question.h"
#include "tests/attention/alternating_numbers/test.h"

using namespace Qt::StringLiterals;
using Tests::Attention::AlternatingNumbers::Question;
using Tests::Attention::AlternatingNumbers::Test;

namespace {

// The grid's cells on screen, in the order of the question's items.
QList<QQuickItem *> cellsOf(QQuickItem *grid)
{
    QList<QQuickItem *> cells = grid->childItems();
    cells.removeIf([](QQuickItem *child) { return QByteArray(child->metaObject()->className()).contains("Repeater"); });
    return cells;
}

// The cells of the numbers from the smallest, by parity, the larger parity or the smallest number first.
std::vector<int> chainOf(Question *question)
{
    QQmlListProperty<QObject> items = question->items();
    std::vector<int> even;
    std::vector<int> odd;
    std::vector<quint32> numbers;
    for (qsizetype i = 0; i < items.count(&items); ++i) {
        const auto *item = static_cast<const Question::Item *>(items.at(&items, i));
        numbers.push_back(item ? *item->value() : 0);
        if (item)
            (*item->value() % 2 == 0 ? even : odd).push_back(int(i));
    }
    const auto byNumber = [&numbers](int a, int b) { return numbers[std::size_t(a)] < numbers[std::size_t(b)]; };
    std::sort(even.begin(), even.end(), byNumber);
    std::sort(odd.begin(), odd.end(), byNumber);
    const bool evenFirst = even.size() != odd.size() ? even.size() > odd.size() : byNumber(even[0], odd[0]);
    std::vector<int> chain;
    for (std::size_t i = 0; i < even.size() + odd.size(); ++i)
        chain.push_back(((i % 2 == 0) == evenFirst ? even : odd)[i / 2]);
    return chain;
}

} // namespace

class QuestionSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_environment.packsRegistered());
        m_kind = m_environment.find(Test::staticUuid());
        QVERIFY(m_kind);
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Two chains clicked whole, the third broken after two links: the best of it counts.
    void takesThreeQuestions()
    {
        TestSupport::ManualClock clock;
        TestSupport::KindRunner runner(*m_kind, 12, QVariantMap { { u"number_count"_s, 8 } }, 3);
        runner.variant()->setAllottedTimeMs(90000);
        TestSupport::SceneHost scene({ 1100, 420 });
        QVERIFY(scene.show());
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *wrapper = runner.next();
            auto *question = dynamic_cast<Question *>(wrapper->innerQuestion());
            QQuickItem *grid = scene.showQuestion(question);
            QVERIFY(grid);
            QSignalSpy timeout(wrapper, &Core::Base::TimeableVisualizable::timeout);
            wrapper->start();
            const QList<QQuickItem *> cells = cellsOf(grid);
            QCOMPARE(cells.size(), qsizetype(45));
            const std::vector<int> chain = chainOf(question);
            QVERIFY(cells[chain[0]]->property("modelData").value<QObject *>()->property("checked").toBool());
            const std::size_t clicks = i < 2 ? chain.size() : 3;
            for (std::size_t link = 1; link < clicks; ++link)
                clickItem(scene.window.get(), cells[chain[link]]);
            if (i < 2) {
                QTRY_COMPARE(timeout.count(), 1);
            } else {
                // The fourth link before the third breaks the chain.
                clickItem(scene.window.get(), cells[chain[4]]);
                QVERIFY(!cells[chain[1]]->property("modelData").value<QObject *>()->property("checked").toBool());
                QCOMPARE(timeout.count(), 0);
            }
            question->complete();
            total += question->score();
            delete grid;
        }
        QCOMPARE(total, 7 + 7 + 2);
    }

private:
    TestSupport::KindEnvironment m_environment { u"" TRIVOLA_BINARY_DIR "/external_resources"_s };
    Core::Tests::Test *m_kind = nullptr;
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
