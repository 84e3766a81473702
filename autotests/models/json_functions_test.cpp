/*
 * Checks the functions that examine JSON from the server before the models read it. A defect is a
 * text naming the first thing that would be misread, and an empty text means that the JSON reads
 * as sent. The tests go from the outside in: whether a reply holds its list at all, then what each
 * model's jsonDefect says of a single element, then how readableElements and readableReplyList use
 * such a check to drop bad elements with a warning. Copies written by Selection::toJson have to
 * pass the same check.
 */
#include "models/json_functions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

#include "models/selection.h"
#include "models/test.h"
#include "models/test_variant.h"
#include "models/user.h"
#include "support/hostile_bodies.h"
#include "support/model_catalogue.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;

namespace {

// Handed to the functions under test, which log the elements they leave out to the category they
// are given.
Q_LOGGING_CATEGORY(lc, "JsonFunctionsTest")

using Defect = QString (*)(const QJsonValue &);

// Lets the rows name their reader as plain text, which is easy to put in a column. Any name but
// the first three gets the User check, so a row for a further model needs its own branch here.
Defect readerNamed(const QString &name)
{
    if (name == "selection"_L1)
        return &Models::Selection::jsonDefect;
    if (name == "test"_L1)
        return &Models::Test::jsonDefect;
    if (name == "variant"_L1)
        return &Models::TestVariant::jsonDefect;
    return &Models::User::jsonDefect;
}

// QJsonDocument takes only an object or an array at the top level, so a bare null or number would
// not parse. Wrapped in brackets it does: null becomes [null], whose element 0 is the null wanted.
// If the text is malformed, the array is empty and the result is an undefined value.
QJsonValue element(const QByteArray &json)
{
    return QJsonDocument::fromJson('[' + json + ']').array().at(0);
}

} // namespace

class JsonFunctionsTest final : public QObject
{
    Q_OBJECT

private slots:
    // Warnings announced with ignoreMessage are expected; with this check in force, the tests
    // below have to announce each one they cause.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void refusesRepliesWithoutTheirList_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("holdsList");
        // Both keys go through the same bodies, so the check cannot depend on one particular key.
        for (const QByteArray &key : { QByteArray("selections"), QByteArray("test_variants") }) {
            for (const TestSupport::HostileBody &hostile : TestSupport::hostileBodies(key))
                QTest::addRow("%s, %s", key.constData(), hostile.name) << key << hostile.body << false;
            // An empty list is still a list: {"selections":[]} has no defect at this level.
            QTest::addRow("%s, empty list", key.constData()) << key << "{\"" + key + "\":[]}" << true;
        }
        // Bad elements are left to the element checks.
        QTest::newRow("a list of nulls among other keys")
            << QByteArray("selections") << QByteArray(R"({"meta":1,"selections":[null]})") << true;
    }

    void refusesRepliesWithoutTheirList()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, body);
        QFETCH(bool, holdsList);
        // Only the presence of a defect is compared, not its wording. The view does not copy the
        // key, which lives until the end of the test.
        QCOMPARE(Models::replyArrayDefect(QJsonDocument::fromJson(body), QLatin1StringView(key)).isEmpty(), holdsList);
    }

    // Rows come in groups by reader. In the expected text, a colon separates the path to the
    // nested element from what is wrong with it, and indexes count from 0.
    void namesWhatAReaderWouldMisread_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QByteArray>("json");
        // Empty for an element that reads as sent.
        QTest::addColumn<QString>("defect");

        QTest::newRow("selection, least") << u"selection"_s << QByteArray(R"({"id":"s"})") << QString();
        // For keys with a default, null is as good as absent. The id has no default, so null is
        // refused there.
        QTest::newRow("selection, nulls for defaults")
            << u"selection"_s << QByteArray(R"({"id":"s","names":null,"rank":null,"tests":null})") << QString();
        QTest::newRow("selection, null") << u"selection"_s << QByteArray("null") << u"null, not an object"_s;
        QTest::newRow("selection, array") << u"selection"_s << QByteArray("[]") << u"an array, not an object"_s;
        // A missing key and a null one are told apart in the wording, though both are refused.
        QTest::newRow("selection, no id")
            << u"selection"_s << QByteArray(R"({"tests":[]})") << u"id is missing, not text"_s;
        QTest::newRow("selection, null id")
            << u"selection"_s << QByteArray(R"({"id":null})") << u"id is null, not text"_s;
        // Text of the right type is not enough for an id; it must not be empty either.
        QTest::newRow("selection, empty id") << u"selection"_s << QByteArray(R"({"id":""})") << u"id is empty"_s;
        QTest::newRow("selection, number id")
            << u"selection"_s << QByteArray(R"({"id":5})") << u"id is a number, not text"_s;
        // Numbers sent as text are not converted, so "1000" is a defect and not the rank 1000.
        QTest::newRow("selection, text rank")
            << u"selection"_s << QByteArray(R"({"id":"s","rank":"1000"})") << u"rank is text, not a number"_s;
        QTest::newRow("selection, text tests")
            << u"selection"_s << QByteArray(R"({"id":"s","tests":"[]"})") << u"tests is text, not an array"_s;
        QTest::newRow("selection, names as a list")
            << u"selection"_s << QByteArray(R"({"id":"s","names":["en"]})") << u"names is an array, not an object"_s;
        // The check goes into the list and passes the good element 0 before it reports element 1.
        QTest::newRow("selection, a null test")
            << u"selection"_s << QByteArray(R"({"id":"s","tests":[{"id":"t"},null]})")
            << u"tests[1]: null, not an object"_s;
        // Each level puts its own position in front, giving tests[0], then abilities[0], then the
        // defect itself.
        QTest::newRow("selection, a test's ability of a number")
            << u"selection"_s << QByteArray(R"({"id":"s","tests":[{"id":"t","abilities":[7]}]})")
            << u"tests[0]: abilities[0]: a number, not an object"_s;
        QTest::newRow("selection, an exam's dates as numbers")
            << u"selection"_s << QByteArray(R"({"id":"s","exams":[{"id":"e","start_at":1}]})")
            << u"exams[0]: start_at is a number, not text"_s;
        // 500 arrays inside each other still parse, and the defect names only the outermost one,
        // since names is refused by its type without a look inside.
        QTest::newRow("selection, deeply nested names")
            << u"selection"_s
            << '{' + QByteArray(R"("id":"s","names":)") + QByteArray(500, '[') + QByteArray(500, ']') + '}'
            << u"names is an array, not an object"_s;

        QTest::newRow("test, without id") << u"test"_s << QByteArray(R"({"names":{}})") << u"id is missing, not text"_s;
        QTest::newRow("test, parameter type as a number")
            << u"test"_s << QByteArray(R"({"id":"t","parameters":[{"type":3}]})")
            << u"parameters[0]: type is a number, not text"_s;
        // A default value may have any JSON type, even nested arrays, and the parameter needs no
        // type key.
        QTest::newRow("test, any default value")
            << u"test"_s << QByteArray(R"({"id":"t","parameters":[{"default_value":[[1]]}]})") << QString();

        // A variant needs its test_id but not its own id. If an id is sent, it must still be text,
        // as the row with the number 3 shows.
        QTest::newRow("variant, least") << u"variant"_s << QByteArray(R"({"test_id":"t"})") << QString();
        QTest::newRow("variant, a null user")
            << u"variant"_s << QByteArray(R"({"test_id":"t","user":null})") << QString();
        QTest::newRow("variant, no test id")
            << u"variant"_s << QByteArray(R"({"id":"v"})") << u"test_id is missing, not text"_s;
        QTest::newRow("variant, a number id")
            << u"variant"_s << QByteArray(R"({"id":3,"test_id":"t"})") << u"id is a number, not text"_s;
        QTest::newRow("variant, a boolean as text")
            << u"variant"_s << QByteArray(R"({"test_id":"t","scrap_paper_allowed":"true"})")
            << u"scrap_paper_allowed is text, not a boolean"_s;
        // user is a single object, so its path has no index. A user that is present has to pass
        // the User check, while null stands for none.
        QTest::newRow("variant, a user without id")
            << u"variant"_s << QByteArray(R"({"test_id":"t","user":{"public_name":"Ana"}})")
            << u"user: id is missing, not text"_s;
        QTest::newRow("variant, a parameter of no test parameter")
            << u"variant"_s << QByteArray(R"({"test_id":"t","test_variant_parameters":[{"value":"1"}]})")
            << u"test_variant_parameters[0]: test_parameter_id is missing, not text"_s;

        QTest::newRow("user") << u"user"_s << QByteArray(R"({"id":"u","public_name":"Ana"})") << QString();
        QTest::newRow("user, empty id") << u"user"_s << QByteArray(R"({"id":""})") << u"id is empty"_s;
        QTest::newRow("user, a number for a name")
            << u"user"_s << QByteArray(R"({"id":"u","public_name":1})") << u"public_name is a number, not text"_s;
    }

    void namesWhatAReaderWouldMisread()
    {
        QFETCH(QString, reader);
        QFETCH(QByteArray, json);
        QFETCH(QString, defect);
        // The first call picks the check, the second applies it to the row's element.
        QCOMPARE(readerNamed(reader)(element(json)), defect);
    }

    // What the writer stores as the offline copy reads back as sent.
    void acceptsTheOfflineCopiesOfARichCatalogue()
    {
        // The source is checked first, so a failure of the second comparison points to toJson or
        // the constructor and not to the catalogue.
        for (const QJsonValue &json : TestSupport::ModelCatalogue::selections()) {
            QCOMPARE(Models::Selection::jsonDefect(json), QString());
            const Models::Selection selection(json.toObject());
            QCOMPARE(Models::Selection::jsonDefect(selection.toJson()), QString());
        }
    }

    // One bad element costs only itself, and says where it was.
    void leavesOutOnlyTheBadElements()
    {
        // Positions 0 and 3 are good. The other three fail in different ways: null, an id of the
        // wrong type, and text in place of an object.
        const QJsonArray elements = QJsonDocument::fromJson(R"([{"id":"a"},null,{"id":7},{"id":"b"},"c"])").array();
        // The messages have to be announced before the call that logs them; one that never arrives
        // fails the test. The numbers are positions in the list as sent, not among the elements
        // kept.
        QTest::ignoreMessage(QtWarningMsg, "Element 1 left out: null, not an object");
        QTest::ignoreMessage(QtWarningMsg, "Element 2 left out: id is a number, not text");
        QTest::ignoreMessage(QtWarningMsg, "Element 4 left out: text, not an object");
        const QJsonArray readable = Models::readableElements(elements, &Models::User::jsonDefect, lc());
        // The survivors keep their order and content.
        QCOMPARE(readable, QJsonDocument::fromJson(R"([{"id":"a"},{"id":"b"}])").array());
    }

    // A list of nothing readable is no catalogue that the server meant to send; an empty one is.
    void refusesAReplyOfNothingReadable()
    {
        // Each element is still reported on its own, before the reply as a whole is refused.
        QTest::ignoreMessage(QtWarningMsg, "Element 0 left out: null, not an object");
        QTest::ignoreMessage(QtWarningMsg, "Element 1 left out: id is empty");
        const Models::ReplyList refused
            = Models::readableReplyList(QJsonDocument::fromJson(R"({"selections":[null,{"id":""}]})"), "selections"_L1,
                &Models::Selection::jsonDefect, lc());
        // A caller can tell the two cases apart by the defect alone: the elements are empty here
        // and for the empty list below, but only here is the defect set.
        QCOMPARE(refused.defect, u"no element of selections reads as sent"_s);
        QVERIFY(refused.elements.isEmpty());

        const Models::ReplyList empty = Models::readableReplyList(
            QJsonDocument::fromJson(R"({"selections":[]})"), "selections"_L1, &Models::Selection::jsonDefect, lc());
        QCOMPARE(empty.defect, QString());

        // One readable element of two is enough: element 0 is dropped with a warning, and the
        // reply counts as good.
        QTest::ignoreMessage(QtWarningMsg, "Element 0 left out: a number, not an object");
        const Models::ReplyList kept
            = Models::readableReplyList(QJsonDocument::fromJson(R"({"selections":[1,{"id":"s"}]})"), "selections"_L1,
                &Models::Selection::jsonDefect, lc());
        QCOMPARE(kept.defect, QString());
        QCOMPARE(kept.elements, QJsonDocument::fromJson(R"([{"id":"s"}])").array());
    }
};

QTEST_GUILESS_MAIN(JsonFunctionsTest)
#include "json_functions_test.moc"
