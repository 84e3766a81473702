// The main pack's components of the statements, the typed answer and the grid question: each loads
// without a warning, shows what its object holds, and sends the candidate's clicks and keys back.
#include <QPointer>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "core/answers/input_answer.h"
#include "core/questions/alternating_property_sequences_item_base.h"
#include "core/questions/alternating_property_sequences_question_base.h"
#include "core/statements/image_statement.h"
#include "core/statements/previous_next_buttons_statement.h"
#include "core/statements/progress_bar_statement.h"
#include "core/statements/sequential_statement.h"
#include "core/statements/sequential_timed_statement.h"
#include "core/statements/spoiler_statement.h"
#include "core/statements/textual_statement.h"
#include "core/statements/timed_statement.h"
#include "core/statements/timed_statement_skip_button_statement.h"
#include "misc/startup_hooks.h"
#include "support/scene_host.h"
#include "statement_fixtures.h"
#include "support/scene_window.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using namespace Core::Statements;
using Fixtures::waitTimeout;

namespace {

// The statement comes back without a parent. Each test passes it to the constructor of the
// statement under test instead of registering it in m_owned.
TextualStatement *text(const QString &name)
{
    return new TextualStatement(name, TextualStatement::Normal);
}

// The stand-in of TextualStatement.qml is an empty item; the items of the phases are told apart by
// the statement in their context.
QObject *shownStatement(QQuickItem *item)
{
    // If the context has no such property, the variant is invalid and the result is null, so the
    // comparison with the expected statement fails.
    return qmlContext(item)->contextProperty(u"statement"_s).value<QObject *>();
}

// The items a Repeater made, without the Repeater itself.
QList<QQuickItem *> delegates(QQuickItem *item)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : item->childItems()) {
        // A Repeater is an item itself and sits among the delegates it makes, so childItems()
        // lists it too. It is told apart by class name because its C++ type is private to Qt
        // Quick.
        if (qstrcmp(child->metaObject()->className(), "QQuickRepeater") != 0)
            found.append(child);
    }
    return found;
}

class Word final : public Core::Questions::AlternatingPropertySequencesItemBase
{
public:
    explicit Word(QString word)
        : m_word(std::move(word))
    { }
    QString element() const override { return m_word; }
    QString hint() const override { return u"hint"_s; }

private:
    QString m_word;
};

// A grid that records the clicked indexes instead of judging them, so a test can compare exactly
// what the component sent. The scores stay at 0 because no test here reads them.
class Grid final : public Core::Questions::AlternatingPropertySequencesQuestionBase
{
public:
    Grid()
    {
        // The last of every five places is empty: indexes 4, 9 and so on up to 44 are null, which
        // leaves 36 words and 9 gaps among the 45 entries.
        for (int i = 0; i < 45; ++i)
            gridItems.push_back(i % 5 == 4 ? nullptr : new Word(QString::number(i)));
        // The grid becomes the parent of its words, so they are deleted with it. The gaps have to
        // be skipped, as they are null.
        for (auto *item : gridItems) {
            if (item)
                item->setParent(this);
        }
    }
    QQmlListProperty<QObject> items() override { return gridItemList(); }
    void tryToCheckItem(uint itemIndex) override { tried.append(itemIndex); }
    int score() const override { return 0; }
    unsigned int maxScore() const override { return 0; }

    QList<uint> tried;
};

} // namespace

// Every test creates its objects with make() and their items under the one shared host, and
// cleanup() empties both, so no test sees the items of the one before.
class StatementComponentsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The registrations run before any component is loaded. The scene is shown once for all
        // the tests, and if that fails Qt Test runs none of them.
        Misc::runQmlRegistrations();
        QVERIFY(m_scene.show());
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // The items go first: a component whose object is gone would complain of null properties.
    void cleanup()
    {
        // childItems() returns a copy of the list, so the items can take themselves out of the
        // host while they are being deleted.
        qDeleteAll(m_scene.host->childItems());
        m_owned.clear();
    }

    void theTimedSequenceShowsItsCurrentPhase()
    {
        auto *first = text(u"first"_s);
        auto *second = text(u"second"_s);
        auto &sequence = *make<SequentialTimedStatement>(
            std::vector<Statement *> { new TimedStatement(first, 10000), new TimedStatement(second, 10000) });
        QQuickItem *item = sequence.createVisualItem(m_scene.host);
        QVERIFY(item);
        // The phase is shown in the frame that fades it.
        QCOMPARE(item->childItems().size(), 1);
        QQuickItem *frame = item->childItems().constFirst();
        QCOMPARE(frame->childItems().size(), 1);
        QCOMPARE(shownStatement(frame->childItems().constFirst()), first);
        // The test never starts the sequence and gives each phase ten seconds, so the change of
        // phase below is the work of this call and not of a countdown.
        sequence.goToNext();
        // Waits until the frame holds a single item, because with two of them constFirst() might
        // still be the item of the first phase.
        QTRY_COMPARE_WITH_TIMEOUT(frame->childItems().size(), 1, waitTimeout);
        QCOMPARE(shownStatement(frame->childItems().constFirst()), second);
    }

    void theSequenceShowsTheStatementBrowsedTo()
    {
        auto *first = text(u"first"_s);
        auto *second = text(u"second"_s);
        auto &sequence = *make<SequentialStatement>(std::vector<Statement *> { first, second });
        QQuickItem *item = sequence.createVisualItem(m_scene.host);
        QVERIFY(item);
        // Unlike the timed sequence, this one holds the statement's item directly, with no frame
        // in between.
        QCOMPARE(shownStatement(item->childItems().constFirst()), first);
        sequence.goToNext();
        QTRY_COMPARE_WITH_TIMEOUT(item->childItems().size(), 1, waitTimeout);
        QCOMPARE(shownStatement(item->childItems().constFirst()), second);
    }

    void theSkipButtonClicks()
    {
        auto &button = *make<TimedStatementSkipButtonStatement>();
        QQuickItem *item = button.createVisualItem(m_scene.host);
        QVERIFY(item);
        // An item without a size has no area for the click to land on, so this is checked first to
        // give a clearer failure.
        QVERIFY(item->width() > 0 && item->height() > 0);
        QSignalSpy clicked(&button, &TimedStatementSkipButtonStatement::clicked);
        m_window.click(item);
        QCOMPARE(clicked.size(), 1);
    }

    void thePictureIsLoaded()
    {
        // The directory is removed with its contents at the end of the test, so it outlives both
        // loads that are waited for below.
        QTemporaryDir directory;
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        const QString path = directory.filePath(u"picture.png"_s);
        QVERIFY(picture.save(path));
        auto &statement = *make<ImageStatement>(QUrl::fromLocalFile(path));
        // No size was given, so the statement reports an invalid one and the picture keeps its own
        // width of 40.
        QCOMPARE(statement.sourceSize(), QSize(-1, -1));
        QQuickItem *item = statement.createVisualItem(m_scene.host);
        QVERIFY(item);
        QTRY_COMPARE_WITH_TIMEOUT(item->implicitWidth(), 40.0, waitTimeout);

        // The requested size is half of 40 by 30 in both directions. The proportions stay the
        // same, so the expected width of 20 does not depend on how the picture is fitted.
        auto &scaled = *make<ImageStatement>(QUrl::fromLocalFile(path), QSize(20, 15));
        QQuickItem *scaledItem = scaled.createVisualItem(m_scene.host);
        QVERIFY(scaledItem);
        QTRY_COMPARE_WITH_TIMEOUT(scaledItem->implicitWidth(), 20.0, waitTimeout);
    }

    void theBarFollowsTheProgress()
    {
        auto &timed = *make<TimedStatement>(text(u"phase"_s), 1000);
        auto &bar = *make<ProgressBarStatement>();
        QQuickItem *item = bar.createVisualItem(m_scene.host);
        QVERIFY(item);
        QQuickItem *filled = item->childItems().constFirst();
        QCOMPARE(filled->width(), 0.0);
        // The bar gets its source after its item exists, so the item has to pick up the change.
        // Until then its filled part has no width.
        bar.setTimeable(&timed);
        timed.start();
        QTRY_VERIFY_WITH_TIMEOUT(filled->width() > 0, waitTimeout);
    }

    void theSpoilerRevealsOnClick()
    {
        auto *hidden = text(u"explanation"_s);
        auto &spoiler = *make<SpoilerStatement>(hidden, u"Reveal"_s, 300);
        QCOMPARE(hidden->parent(), &spoiler);
        QCOMPARE(spoiler.showButtonLabel(), u"Reveal"_s);
        QCOMPARE(spoiler.maximumStatementWidth(), 300.0);
        QQuickItem *item = spoiler.createVisualItem(m_scene.host);
        QVERIFY(item);
        // The children are found by position: the button first, then the holder of the hidden
        // statement. Reordering them in the component breaks this test.
        QQuickItem *button = item->childItems().at(0);
        QQuickItem *holder = item->childItems().at(1);
        QVERIFY(holder->childItems().isEmpty());
        m_window.click(button);
        // There is no waiting here: the hidden statement's item has to exist as soon as the click
        // has been handled. Before the click the holder was empty.
        QCOMPARE(holder->childItems().size(), 1);
        QCOMPARE(shownStatement(holder->childItems().constFirst()), hidden);
        QVERIFY(!button->isVisible());
    }

    void theButtonPairClicksAndShowsTheCaption()
    {
        auto &buttons = *make<PreviousNextButtonsStatement>(u"<"_s, u"1 / 2"_s, u">"_s);
        QQuickItem *item = buttons.createVisualItem(m_scene.host);
        QVERIFY(item);
        QSignalSpy previous(&buttons, &PreviousNextButtonsStatement::previousButtonClicked);
        QSignalSpy next(&buttons, &PreviousNextButtonsStatement::nextButtonClicked);
        // The click needs a button that has been laid out, and a width above zero is taken as the
        // sign of that.
        QTRY_VERIFY_WITH_TIMEOUT(item->childItems().constLast()->width() > 0, waitTimeout);
        // The last child is clicked twice and the first one once. The unequal counts would expose
        // the two signals being swapped.
        m_window.click(item->childItems().constLast());
        m_window.click(item->childItems().constFirst());
        m_window.click(item->childItems().constLast());
        QCOMPARE(previous.size(), 1);
        QCOMPARE(next.size(), 2);
        buttons.setCenterText(u"2 / 2"_s);
        QCOMPARE(item->childItems().at(1)->property("text").toString(), u"2 / 2"_s);
    }

    void theInputTakesTheKeys()
    {
        // The expected answer has a comma and the typed one a point. With numeric set, the two
        // must count as the same number.
        auto &answer = *make<Core::Answers::InputAnswer>(u"12,5"_s);
        answer.numeric = true;
        QQuickItem *item = answer.createVisualItem(m_scene.host);
        QVERIFY(item);
        // The click gives the field the focus, without which the typed keys would not reach it.
        m_window.click(item->childItems().constFirst());
        m_window.type(u"12.5"_s);
        QCOMPARE(answer.userInput(), u"12.5"_s);
        QVERIFY(answer.verified());
        answer.complete();
        // A completed answer must ignore further keys, so the input stays at 12.5 and does not
        // become 12.50.
        m_window.type(u"0"_s);
        QCOMPARE(answer.userInput(), u"12.5"_s);
    }

    void theGridSendsTheClickedIndex()
    {
        auto &grid = *make<Grid>();
        QCOMPARE(grid.rowCount(), 5U);
        QCOMPARE(grid.columnCount(), 9U);
        QQuickItem *item = grid.createVisualItem(m_scene.host);
        QVERIFY(item);
        // The gaps get delegates too, hence 45 and not 36. That keeps a delegate's position equal
        // to its index in the grid.
        QTRY_COMPARE_WITH_TIMEOUT(delegates(item).size(), 45, waitTimeout);
        m_window.click(delegates(item).at(2));
        QCOMPARE(grid.tried, QList<uint>({ 2 }));
        // Index 4 is the first gap: its delegate exists but is hidden.
        QVERIFY(!delegates(item).at(4)->isVisible());
    }

private:
    // Creates an object that the fixture owns and returns a plain pointer to it, valid until
    // cleanup() clears m_owned. T has to derive from QObject, through whose virtual destructor it
    // is deleted.
    template <typename T, typename... Arguments> T *make(Arguments &&...arguments)
    {
        auto object = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T *result = object.get();
        m_owned.push_back(std::move(object));
        return result;
    }

    TestSupport::SceneHost m_scene;
    // Initialised from the window of m_scene, so it has to be declared after it.
    const TestSupport::SceneWindow m_window { m_scene.window.get() };
    std::vector<std::unique_ptr<QObject>> m_owned;
};

QTEST_MAIN(StatementComponentsTest)
#include "statement_components_test.moc"
