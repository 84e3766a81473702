/*
 * Checks what a statement offers before any scene shows it: its timing signals and zero times, the
 * completion it reads from the question around it, and the properties and enums that QML sees.
 * Each test builds its own objects and watches them with signal spies. The types are registered
 * once at the start, which the QML test relies on. No visual item is created, so an application
 * without a GUI is enough.
 */
#include "core/statements/statement.h"

#include <memory>

#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include "core/answers/preset_answer.h"
#include "core/base/has_text.h"
#include "core/questions/statements_answers_question.h"
#include "core/questions/timed_question.h"
#include "core/statements/composite_statement.h"
#include "core/statements/textual_statement.h"
#include "misc/startup_hooks.h"
#include "support/qml_creation.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Core::Questions::StatementsAnswersQuestion;
using Core::Statements::CompositeStatement;
using Core::Statements::Statement;
using Core::Statements::TextualStatement;

class StatementTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Misc::runQmlRegistrations(); }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // The base keeps the timing defaults: no time, and start, pause and resume only signal.
    void keepsTheTimingDefaults()
    {
        Statement statement;
        QSignalSpy started(&statement, &Statement::started);
        QSignalSpy paused(&statement, &Statement::paused);
        QSignalSpy resumed(&statement, &Statement::resumed);
        statement.start();
        statement.pause();
        statement.resume();
        QCOMPARE(started.size(), 1);
        QCOMPARE(paused.size(), 1);
        QCOMPARE(resumed.size(), 1);
        QVERIFY(!statement.isTimed());
        QCOMPARE(statement.allottedTime(), 0);
        QCOMPARE(statement.remainingTime(), 0);
        QCOMPARE(statement.fadeInAnimationDuration(), 0);
    }

    void questionCompletedOutsideAQuestion()
    {
        QObject holder;
        auto *statement = new Statement;
        statement->setParent(&holder);
        // A parent that is no question counts the same as having no parent at all: not completed.
        QVERIFY(!statement->questionCompleted());
        QVERIFY(!Statement().questionCompleted());
    }

    // The nearest question decides, through a wrapper and through groups, and is read afresh.
    void questionCompletedFollowsTheQuestion()
    {
        auto *inner = new TextualStatement(u"inner"_s, TextualStatement::Normal);
        // The inner statement ends up two levels below the question, which itself sits inside the
        // timed question. The completion therefore has to travel through a wrapper and a group to
        // reach it.
        auto *group = new CompositeStatement({ inner }, 0.0);
        auto *question = new StatementsAnswersQuestion(group, new Core::Answers::PresetAnswer(true));
        Core::Questions::TimedQuestion timed(question, 60000);
        QSignalSpy groupSpy(group, &Statement::questionCompletedChanged);
        QSignalSpy innerSpy(inner, &Statement::questionCompletedChanged);
        QVERIFY(!inner->questionCompleted());
        // Reading by name goes through the meta-object, as a QML binding does, so the property is
        // checked along with the getter.
        QVERIFY(!inner->property("questionCompleted").toBool());

        timed.complete();
        QVERIFY(group->questionCompleted());
        QVERIFY(inner->questionCompleted());
        QVERIFY(inner->property("questionCompleted").toBool());
        // Each level signals once, even though the completion passes through several objects.
        QCOMPARE(groupSpy.size(), 1);
        QCOMPARE(innerSpy.size(), 1);
        QCOMPARE(innerSpy.at(0).at(0).toBool(), true);
    }

    void textualStatement()
    {
        TextualStatement statement(u"Which is <b>right</b>?"_s, TextualStatement::Lead);
        // The roles are compared as plain numbers, so renumbering the enum shows up here and in
        // registersTypes.
        QCOMPARE(statement.property("role").toInt(), 4);
        QCOMPARE(statement.property("text").toString(), u"Which is <b>right</b>?"_s);
        // This cast asks the meta-object system, so the class must be known there as having text,
        // not just to the compiler.
        auto *hasText = qobject_cast<Core::Base::HasText *>(&statement);
        QVERIFY(hasText);
        QCOMPARE(hasText->text(), statement.text());
        QCOMPARE(statement.qmlUrl(), QUrl(u"qrc:/core/statements/TextualStatement.qml"_s));
    }

    // The scenes see the enums of the registered statement types.
    void registersTypes()
    {
        QQmlEngine engine;
        // Declared after the engine, so the object is destroyed before the engine that created it.
        const std::unique_ptr<QObject> object = TestSupport::createFromQml(engine,
            "import QtQml\nimport Core.Statements\nQtObject {\n"
            "    property int role: TextualStatement.Long\n"
            "    property int sizing: CompositeStatement.Fit\n}\n");
        QVERIFY(object);
        QCOMPARE(object->property("role").toInt(), 5);
        QCOMPARE(object->property("sizing").toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(StatementTest)
#include "statement_test.moc"
