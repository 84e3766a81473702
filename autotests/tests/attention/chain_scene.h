#pragma once

#include <algorithm>
#include <vector>

#include <QList>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QVariantMap>

#include "core/questions/question.h"
#include "core/tests/test.h"
#include "models/test_variant.h"
#include "support/kind_runner.h"
#include "support/manual_clock.h"
#include "support/scene_click.h"
#include "support/scene_host.h"

// What the scene tests of the chain kinds share: the grid's cells on screen, the chain's order and a
// run of three questions clicked on screen.
namespace ChainScene {

// The grid's cells on screen, in the order of the question's items.
inline QList<QQuickItem *> cellsOf(QQuickItem *grid)
{
    QList<QQuickItem *> cells = grid->childItems();
    cells.removeIf([](QQuickItem *child) { return QByteArray(child->metaObject()->className()).contains("Repeater"); });
    return cells;
}

inline bool checkedOnScreen(QQuickItem *cell)
{
    return cell->property("modelData").value<QObject *>()->property("checked").toBool();
}

// The cells in the chain's order, worked out from the question's own rules: the property with more
// elements first, or the one with the first element when both have as many, then in turn, each in its
// order.
template <typename ChainQuestion> std::vector<uint> chainOf(ChainQuestion &question)
{
    QQmlListProperty<QObject> items = question.items();
    std::vector<uint> sides[2];
    for (qsizetype i = 0; i < items.count(&items); ++i) {
        if (const auto *item = static_cast<const typename ChainQuestion::Item *>(items.at(&items, i)))
            sides[question.hasFirstProperty(*item->value()) ? 0 : 1].push_back(uint(i));
    }
    const auto valueAt = [&items](uint cell) {
        return *static_cast<const typename ChainQuestion::Item *>(items.at(&items, cell))->value();
    };
    const auto before = [&](uint a, uint b) { return question.comesAfter(valueAt(b), valueAt(a)); };
    std::sort(sides[0].begin(), sides[0].end(), before);
    std::sort(sides[1].begin(), sides[1].end(), before);
    const int first = sides[0].size() != sides[1].size() ? (sides[0].size() > sides[1].size() ? 0 : 1)
                                                         : (before(sides[0][0], sides[1][0]) ? 0 : 1);
    std::vector<uint> chain;
    for (std::size_t i = 0; i < sides[0].size() + sides[1].size(); ++i)
        chain.push_back(sides[(first + int(i)) % 2][i / 2]);
    return chain;
}

// Three questions of the kind in the chain's scene: two chains clicked whole, which end their question,
// the third broken after two links by clicking its fourth link before the third; the sum of the scores,
// the best chain of each counting.
template <typename ChainQuestion>
void takeThreeQuestions(Core::Tests::Test &kind, const QVariantMap &parameters, int expectedTotal)
{
    TestSupport::ManualClock clock;
    TestSupport::KindRunner runner(kind, 12, parameters, 3);
    runner.variant()->setAllottedTimeMs(90000);
    TestSupport::SceneHost scene({ 1100, 420 });
    QVERIFY(scene.show());
    int total = 0;
    for (int i = 0; i < 3; ++i) {
        Core::Questions::Question *wrapper = runner.next();
        auto *question = dynamic_cast<ChainQuestion *>(wrapper->innerQuestion());
        QQuickItem *grid = scene.showQuestion(question);
        QVERIFY(grid);
        QSignalSpy timeout(wrapper, &Core::Base::TimeableVisualizable::timeout);
        wrapper->start();
        const QList<QQuickItem *> cells = ChainScene::cellsOf(grid);
        QCOMPARE(cells.size(), qsizetype(45));
        const std::vector<uint> chain = ChainScene::chainOf(*question);
        QVERIFY(ChainScene::checkedOnScreen(cells[chain[0]]));
        const std::size_t clicks = i < 2 ? chain.size() : 3;
        for (std::size_t link = 1; link < clicks; ++link)
            clickItem(scene.window.get(), cells[chain[link]]);
        if (i < 2) {
            QTRY_COMPARE(timeout.count(), 1);
        } else {
            // The fourth link before the third breaks the chain.
            clickItem(scene.window.get(), cells[chain[4]]);
            QVERIFY(!ChainScene::checkedOnScreen(cells[chain[1]]));
            QCOMPARE(timeout.count(), 0);
        }
        question->complete();
        total += question->score();
        delete grid;
    }
    QCOMPARE(total, expectedTotal);
}

} // namespace ChainScene
