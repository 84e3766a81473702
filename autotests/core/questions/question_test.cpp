/*
 * Covers what a single question does by itself and how questions, statements and answers become
 * items in a QML scene. The plain tests work on FakeQuestion and count signals to show that
 * completion and grants take effect once. The visual tests share one engine, for which the QML
 * types are registered before the first test, and a root item that is replaced for every test.
 * Items are created below that root, and expressions evaluated in them show which object their
 * context properties refer to.
 */
#include "core/questions/question.h"

#include <memory>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include "autotests/core/questions/question_fixtures.h"
#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/questions/question_qml_url.h"
#include "core/questions/rated_timed_question.h"
#include "core/questions/statement_only_question.h"
#include "core/questions/statements_answers_question.h"
#include "core/statements/textual_statement.h"
#include "misc/startup_hooks.h"
#include "support/qml_creation.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Core::Base::Visualizable;
using Core::Questions::Question;
using Fixtures::FakeQuestion;

class QuestionTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests, because the later import of Core.Questions depends on the
    // registrations.
    void initTestCase() { Misc::runQmlRegistrations(); }

    void init()
    {
        TestSupport::failOnUnexpectedWarnings();
        // The component can be local: the item returned by create() belongs to the caller and
        // outlives it.
        QQmlComponent rootComponent(&m_engine);
        rootComponent.setData("import QtQuick\nItem {}\n", QUrl());
        m_root.reset(qobject_cast<QQuickItem *>(rootComponent.create()));
        QVERIFY(m_root);
    }

    // Destroys the root after each test, so no visual parent is carried over into the next one.
    void cleanup() { m_root.reset(); }

    void leaveCompletesOnlyWhenAsked_data()
    {
        QTest::addColumn<int>("completeOnLeave");
        QTest::addColumn<int>("completions");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1") << 1 << 1;
        // Only the value 1 makes leaving complete the question; 2 behaves like 0 here, so the
        // setting is not a plain true or false.
        QTest::newRow("2") << 2 << 0;
    }

    void leaveCompletesOnlyWhenAsked()
    {
        QFETCH(int, completeOnLeave);
        QFETCH(int, completions);
        FakeQuestion question(0, 1, completeOnLeave);
        QSignalSpy completed(&question, &Question::completedChanged);
        question.leave();
        // The second call shows that leaving again does not announce the completion a second time.
        question.leave();
        QCOMPARE(completed.count(), completions);
        QCOMPARE(question.completed(), completions == 1);
        question.complete();
        question.complete();
        QVERIFY(question.completed());
        // The total is 1 in every row: with the value 1 it comes from leave() and complete() adds
        // nothing, otherwise it comes from the first call of complete().
        QCOMPARE(completed.count(), 1);
    }

    void grantsNavigationOnce()
    {
        FakeQuestion question;
        QVERIFY(!question.userCanGoToNext());
        QVERIFY(!question.userCanGoToPrevious());
        QSignalSpy next(&question, &Question::userCanGoToNextChanged);
        QSignalSpy previous(&question, &Question::userCanGoToPreviousChanged);
        question.allowGoingToNext();
        question.allowGoingToNext();
        question.allowGoingToPrevious();
        question.allowGoingToPrevious();
        QVERIFY(question.userCanGoToNext());
        QVERIFY(question.userCanGoToPrevious());
        QCOMPARE(next.count(), 1);
        QCOMPARE(previous.count(), 1);
        QCOMPARE(question.sizingPolicy(), Question::Fixed);
    }

    void findsTheQuestionOfATestKind()
    {
        // The file name is appended to the base as it stands, so the base has to end with a slash.
        const QUrl url = Core::Questions::questionQmlUrl(u"qrc:/tests/169ea88a-5ed7-453b-aad1-41606a1f6687/"_s);
        QCOMPARE(url.toString(), u"qrc:/tests/169ea88a-5ed7-453b-aad1-41606a1f6687/Question.qml"_s);
    }

    // Each object sets its own context property, then runs the caller's function, which may
    // overwrite it. A timed wrapper has no component: its inner question's item is created.
    void createsItemsWithTheirContextProperties()
    {
        auto *statement = new Core::Statements::TextualStatement(u"Look"_s, Core::Statements::TextualStatement::Lead);
        auto *choice = new Core::Answers::TextualAnswer(u"Yes"_s, true);
        auto *answer = new Core::Answers::CompositeAnswer({ choice }, Core::Answers::CompositeAnswer::SingleChoice, 0);
        auto *inner = new Core::Questions::StatementsAnswersQuestion(statement, answer);
        Core::Questions::RatedTimedQuestion timed(inner, 1000, 0);

        // Each row names an object, the context property its item should see and the expected
        // value. For the timed wrapper that value is the inner question, not the wrapper itself.
        const struct
        {
            const Visualizable *object;
            QString property;
            QObject *value;
        } rows[] = {
            { &timed, u"question"_s, inner },
            { inner, u"question"_s, inner },
            { statement, u"statement"_s, statement },
            { choice, u"answer"_s, choice },
            { answer, u"answer"_s, answer },
        };
        for (const auto &row : rows) {
            QQuickItem *item = row.object->createVisualItem(m_root.get());
            QVERIFY(item);
            QCOMPARE(item->parentItem(), m_root.get());
            QCOMPARE(TestSupport::evaluateQml(item, row.property).value<QObject *>(), row.value);

            // Declared inside the loop but before the item is created, so it is still alive when
            // the property is evaluated below.
            QObject other;
            bool extraSeen = false;
            item = row.object->createVisualItem(m_root.get(), [&](QQmlContext *context) {
                // Reading the property inside the callback proves that the object's own value was
                // set first. The replacement is then what the finished item sees.
                extraSeen = context->contextProperty(row.property).value<QObject *>() == row.value;
                context->setContextProperty(row.property, &other);
            });
            QVERIFY(item);
            QVERIFY(extraSeen);
            QCOMPARE(TestSupport::evaluateQml(item, row.property).value<QObject *>(), &other);
        }

        // Besides itself, the composite answer exposes its selection policy to the item's context.
        QQuickItem *item = answer->createVisualItem(m_root.get());
        QCOMPARE(TestSupport::evaluateQml(item, u"selectionPolicy"_s).toInt(),
            int(Core::Answers::CompositeAnswer::SingleChoice));
    }

    void isRegisteredInQml()
    {
        // The enum value can be resolved in QML only if Question is registered under this import.
        const std::unique_ptr<QObject> object = TestSupport::createFromQml(
            m_engine, "import QtQml\nimport Core.Questions\nQtObject { property int fit: Question.Fit }\n");
        QVERIFY(object);
        QCOMPARE(object->property("fit").toInt(), int(Question::Fit));

        // The type is known to QML, but creating it there must fail with this message; its
        // instances are built in C++.
        QVERIFY(TestSupport::refusesToCreate(m_engine, "import QtQml\nimport Core.Questions\nRatedTimedQuestion {}\n",
            u"Core::Questions::RatedTimedQuestion cannot be created in QML"_s));
    }

    // A statement shown between questions: it runs the statement and scores nothing.
    void statementOnlyQuestionRunsItsStatement()
    {
        auto *statement
            = new Core::Statements::TextualStatement(u"Pause"_s, Core::Statements::TextualStatement::Normal);
        Fixtures::TimingLog log;
        // Watched before the question is constructed, so that the statement's entry is logged
        // ahead of the one the question passes on.
        log.watch(statement, u"statement"_s);
        Core::Questions::StatementOnlyQuestion question(statement);
        log.watch(&question, u"question"_s);
        QCOMPARE(statement->parent(), &question);
        QCOMPARE(question.statement(), statement);
        QVERIFY(qobject_cast<Core::Questions::StatementOnlyQuestion *>(&question));
        // Looks the interface up by its name at run time, which works only if the class makes it
        // known to the meta-object.
        QVERIFY(question.qt_metacast("Core::Base::HasChild"));
        question.start();
        question.pause();
        question.resume();
        emit statement->timeout();
        QCOMPARE(log.take(),
            QStringList({ u"statement.started"_s, u"question.started"_s, u"statement.paused"_s, u"question.paused"_s,
                u"statement.resumed"_s, u"question.resumed"_s, u"statement.timeout"_s, u"question.timeout"_s }));
        QCOMPARE(question.score(), 0);
        QCOMPARE(question.maxScore(), 0u);
        // Leaving does not complete this kind of question; only the explicit call below does, and
        // it also reaches the statement.
        question.leave();
        QVERIFY(!question.completed());
        question.complete();
        QVERIFY(question.completed());
        QVERIFY(statement->questionCompleted());

        QQuickItem *item = question.createVisualItem(m_root.get());
        QVERIFY(item);
        QCOMPARE(TestSupport::evaluateQml(item, u"question"_s).value<QObject *>(), &question);

        // Without a statement there is no signal to pass on, so the question has to emit started
        // itself, exactly once.
        Core::Questions::StatementOnlyQuestion empty(nullptr);
        QSignalSpy started(&empty, &Question::started);
        empty.start();
        QCOMPARE(started.count(), 1);
    }

private:
    // Members are destroyed in reverse order, so the root item goes before the engine that created
    // it.
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_root;
};

// Visual items need a GUI application, which this macro sets up.
QTEST_MAIN(QuestionTest)

#include "question_test.moc"
