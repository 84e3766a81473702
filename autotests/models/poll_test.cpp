/*
 * Checks how a Poll is read from JSON and what QML sees of it. The first test runs once per row of
 * its table and expects mistyped or missing keys to fall back to empty or false values. The second
 * hands a poll to a small QML object and reads the fields back through it. Nothing is written back
 * to JSON here.
 */
#include "models/poll.h"

#include <memory>

#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTest>

#include "misc/startup_hooks.h"
#include "support/json_text.h"
#include "support/qml_creation.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Models::Poll;
using TestSupport::jsonObject;

class PollTest final : public QObject
{
    Q_OBJECT

private slots:
    // Needed once, before isReadFromQml, which uses Poll as a property type.
    void initTestCase() { Misc::runQmlRegistrations(); }
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void readsAPoll_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<bool>("allowFreeAnswer");
        QTest::newRow("complete") << QByteArray(R"({"id": "p1", "question": "How did you hear of us?",
                                         "choices": ["A friend", "A school"], "allow_free_answer": true})")
                                  << u"p1"_s << u"How did you hear of us?"_s
                                  << QStringList { u"A friend"_s, u"A school"_s } << true;
        QTest::newRow("without choices") << QByteArray(R"({"id": "p2", "question": "Why?"})") << u"p2"_s << u"Why?"_s
                                         << QStringList() << false;
        // Only a JSON true allows a free answer; neither the text "true" here nor the 1 further
        // down does.
        QTest::newRow("free answer as text") << QByteArray(R"({"id": "p3", "allow_free_answer": "true"})") << u"p3"_s
                                             << QString() << QStringList() << false;
        // Entries that are not text become empty texts instead of being dropped, so the four
        // entries stay four and "No" keeps index 3.
        QTest::newRow("choices that are not texts")
            << QByteArray(R"({"choices": ["Yes", 2, null, "No"]})") << QString() << QString()
            << QStringList { u"Yes"_s, QString(), QString(), u"No"_s } << false;
        // A single text in place of the list gives no choices, not a list of one.
        QTest::newRow("mistyped keys") << QByteArray(R"({"id": 4, "question": ["Why?"], "choices": "Yes",
                                              "allow_free_answer": 1})")
                                       << QString() << QString() << QStringList() << false;
        QTest::newRow("empty") << QByteArray("{}") << QString() << QString() << QStringList() << false;
    }

    void readsAPoll()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, id);
        QFETCH(QString, question);
        QFETCH(QStringList, choices);
        QFETCH(bool, allowFreeAnswer);
        const Poll poll(jsonObject(json));
        // Without a parent, the poll belongs to whoever created it.
        QVERIFY(!poll.parent());
        QCOMPARE(poll.id(), id);
        QCOMPARE(poll.question(), question);
        QCOMPARE(poll.choices(), choices);
        QCOMPARE(poll.allowFreeAnswer(), allowFreeAnswer);
    }

    void isReadFromQml()
    {
        QQmlEngine engine;
        const Poll poll(jsonObject(R"({"id": "p1", "question": "Ready?", "choices": ["Yes", "No"],
            "allow_free_answer": true})"));
        // The cast is needed because setContextProperty takes a pointer to a non-const QObject.
        // The context does not take ownership, so the poll must outlive the QML object, which is
        // declared later and therefore destroyed first.
        engine.rootContext()->setContextProperty(u"poll"_s, const_cast<Poll *>(&poll));
        // Declaring asked as Poll, not var, also checks that the type name resolves in QML.
        const std::unique_ptr<QObject> object = TestSupport::createFromQml(engine,
            "import QtQml\nimport Models\nQtObject {\n"
            "    property Poll asked: poll\n"
            "    property var fields: [asked.id, asked.question, asked.choices.length, asked.choices[1],\n"
            "        asked.allowFreeAnswer]\n"
            "}\n");
        QVERIFY(object);
        // Besides the plain fields, this shows that choices acts as a list there, with a length of
        // 2 and "No" at index 1.
        QCOMPARE(object->property("fields").toList(), QVariantList({ u"p1"_s, u"Ready?"_s, 2, u"No"_s, true }));

        // The name may be used as a type, as above, but QML cannot create a Poll itself.
        QVERIFY(TestSupport::refusesToCreate(
            engine, "import QtQml\nimport Models\nPoll {}\n", u"Models::Poll cannot be created in QML"_s));
    }
};

QTEST_GUILESS_MAIN(PollTest)
#include "poll_test.moc"
