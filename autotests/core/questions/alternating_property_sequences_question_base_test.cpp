/*
 * Tests how a grid question links checked items into a chain and starts over when the chain
 * breaks, using a subclass whose rule is that even and odd numbers alternate. Each item keeps its
 * number in a shared pointer, and the grid copies that pointer into its chain records, so use
 * counts reveal what the chain still holds. The tests reach the grid by direct calls, through its
 * QML list and through the meta-object.
 */
#include "core/questions/alternating_property_sequences_question_base.h"

#include <QSignalSpy>
#include <QTest>

#include "core/questions/alternating_property_sequences_item_base.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Core::Questions::AlternatingPropertySequencesItemBase;
using Core::Questions::AlternatingPropertySequencesQuestionBase;

namespace {

class Number final : public AlternatingPropertySequencesItemBase
{
public:
    explicit Number(std::shared_ptr<const int> value)
        : value(std::move(value))
    { }
    QString element() const override { return QString::number(*value); }
    QString hint() const override { return *value % 2 == 0 ? u"even"_s : u"odd"_s; }

    const std::shared_ptr<const int> value;
};

// Even and odd numbers in a 5 x 9 grid with empty cells; any unchecked item continues the chain
// except a repeated parity, which breaks it.
class ParityGrid final : public AlternatingPropertySequencesQuestionBase
{
public:
    ParityGrid()
    {
        for (int i = 0; i < 45; ++i) {
            // Indices 3, 10, 17, 24, 31 and 38 leave a remainder of 3, so six of the 45 cells are
            // null and 39 hold a number.
            auto *item = i % 7 == 3 ? nullptr : new Number(std::make_shared<const int>(i));
            if (item)
                item->setParent(this);
            gridItems.push_back(item);
        }
    }

    QQmlListProperty<QObject> items() override { return gridItemList(); }

    void tryToCheckItem(uint itemIndex) override
    {
        auto *item = static_cast<Number *>(gridItems.at(itemIndex));
        if (!item || item->checked())
            return;
        // The first item has no predecessor and is accepted. With 1 as the last link, 5 has the
        // same remainder, so the chain is cleared and 5 itself stays unchecked.
        const auto last = std::static_pointer_cast<const int>(lastChecked);
        if (last && *last % 2 == *item->value % 2) {
            resetItems();
            return;
        }
        // Two records share the number with its item: the newest link and the latest number of its
        // parity. A following number of the other parity replaces only the first of them.
        lastChecked = item->value;
        (*item->value % 2 == 0 ? lastOfFirstProperty : lastOfSecondProperty) = item->value;
        item->setChecked(true);
    }

    int score() const override { return 0; }
    unsigned int maxScore() const override { return 0; }

    // The index must name a filled cell, because the item is dereferenced without a null check.
    long useCount(int index) const { return static_cast<Number *>(gridItems.at(index))->value.use_count(); }
    bool chainIsEmpty() const { return !lastChecked && !lastOfFirstProperty && !lastOfSecondProperty; }
    Number *number(int index) const { return static_cast<Number *>(gridItems.at(index)); }
};

} // namespace

class AlternatingPropertySequencesQuestionBaseTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void publishesAGridOfFiveByNine()
    {
        ParityGrid grid;
        QCOMPARE(grid.property("rowCount").toUInt(), 5U);
        QCOMPARE(grid.property("columnCount").toUInt(), 9U);
        QQmlListProperty<QObject> items = grid.items();
        QCOMPARE(items.count(&items), 45);
        QCOMPARE(items.at(&items, 3), nullptr);
        QCOMPARE(items.at(&items, 4)->property("element").toString(), u"4"_s);
        QCOMPARE(items.at(&items, 5)->property("hint").toString(), u"odd"_s);
        QCOMPARE(grid.qmlUrl(), QUrl(u"qrc:/core/questions/AlternatingPropertySequencesQuestionBase.qml"_s));
    }

    void theSceneChecksThroughTheSlot()
    {
        ParityGrid grid;
        // The call by name succeeds only if the meta-object knows the method with a uint
        // parameter; virtual dispatch then leads to the override in ParityGrid.
        QVERIFY(QMetaObject::invokeMethod(&grid, "tryToCheckItem", Q_ARG(uint, 0)));
        QVERIFY(grid.number(0)->checked());
        QVERIFY(grid.number(0)->property("checked").toBool());
    }

    void aBrokenChainIsReset()
    {
        ParityGrid grid;
        grid.tryToCheckItem(0);
        grid.tryToCheckItem(1);
        QVERIFY(grid.number(1)->checked());
        // 0 is held by its item and by the record for even numbers; 1 is also the newest link,
        // which makes three owners.
        QCOMPARE(grid.useCount(0), 2);
        QCOMPARE(grid.useCount(1), 3);

        // The spies are attached after the two successful checks, so they count only what the
        // reset emits. QSignalSpy cannot be copied, hence the pointers.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (int i = 0; i < 45; ++i) {
            if (grid.number(i))
                spies.push_back(std::make_unique<QSignalSpy>(
                    grid.number(i), &AlternatingPropertySequencesItemBase::checkedChanged));
        }
        // Two odd numbers in a row.
        grid.tryToCheckItem(5);
        // Every item is refreshed once, checked or not; the empty cells are skipped.
        for (const auto &spy : spies)
            QCOMPARE(spy->size(), 1);
        QVERIFY(!grid.number(0)->checked());
        QVERIFY(!grid.number(1)->checked());
        QVERIFY(grid.chainIsEmpty());
        QCOMPARE(grid.useCount(0), 1);
        QCOMPARE(grid.useCount(1), 1);
    }
};

QTEST_MAIN(AlternatingPropertySequencesQuestionBaseTest)
#include "alternating_property_sequences_question_base_test.moc"
