/*
 * Checks how typed text is judged against the accepted answers, how a text is split into a leading
 * number and the rest, and which signals and properties the answer offers its field. Each function
 * ending in _data fills a table, and Qt Test runs the function of the same name once per row, so a
 * new case is normally just a new row. The numeric flag chooses between two ways of judging: exact
 * comparison with the whole list, or a tolerant comparison with its first entry. Each run builds
 * its own answer on the stack, so no state passes from one row to the next.
 */
#include "core/answers/input_answer.h"

#include <QSignalSpy>
#include <QTest>

#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Core::Answers::InputAnswer;

class InputAnswerTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function and again before each data row, so the check
    // for warnings is set up anew for each row.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void verifiesTheTypedText_data()
    {
        // The values streamed into a row must follow the order and the exact types of these
        // columns, hence the _s literals for the strings.
        QTest::addColumn<QStringList>("trueAnswers");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("right");

        // Without the numeric flag an input must equal one of the list's entries character for
        // character. "PARIS" fails although "Paris" and "paris" are both accepted, and " Paris"
        // fails because of its leading space.
        const QStringList paris { u"Paris"_s, u"paris"_s };
        QTest::newRow("text, exact") << paris << false << u"Paris"_s << true;
        QTest::newRow("text, second accepted") << paris << false << u"paris"_s << true;
        QTest::newRow("text, other case") << paris << false << u"PARIS"_s << false;
        QTest::newRow("text, not trimmed") << paris << false << u" Paris"_s << false;
        QTest::newRow("text, numbers compared as text") << QStringList { u"12,5"_s } << false << u"12.5"_s << false;

        // With the numeric flag, values are compared rather than spellings: "12.5", "12,5" and
        // "12,50" are all 12.5, and a unit typed after the number does no harm.
        const QStringList decimal { u"12,5"_s };
        QTest::newRow("decimal point") << decimal << true << u"12.5"_s << true;
        QTest::newRow("decimal comma") << decimal << true << u"12,5"_s << true;
        QTest::newRow("trailing zero") << decimal << true << u"12,50"_s << true;
        QTest::newRow("with a unit") << decimal << true << u"12.5 L"_s << true;
        QTest::newRow("another number") << decimal << true << u"12"_s << false;

        // Once both sides have a number, the units are not compared. "1500" and "1500 m" both pass
        // for "1500 L", while "1400 L" fails on its number.
        const QStringList litres { u"1500 L"_s };
        QTest::newRow("unit left out") << litres << true << u"1500"_s << true;
        QTest::newRow("another unit") << litres << true << u"1500 m"_s << true;
        QTest::newRow("wrong quantity") << litres << true << u"1400 L"_s << false;

        // A time is not reduced to its leading number: "03h30" and "3h30" both start with 3, yet
        // the row expects false. The letter h and the colon are interchangeable and spaces around
        // them are ignored, but a capital H or an added leading zero makes the text different.
        const QStringList duration { u"3h30"_s };
        QTest::newRow("time as written") << duration << true << u"3h30"_s << true;
        QTest::newRow("time with a colon") << duration << true << u"3:30"_s << true;
        QTest::newRow("time with spaces") << duration << true << u"3 h 30"_s << true;
        QTest::newRow("time in capitals") << duration << true << u"3H30"_s << false;
        QTest::newRow("time with a leading zero") << duration << true << u"03h30"_s << false;
        QTest::newRow("clock written with h") << QStringList { u"14:05"_s } << true << u"14h05"_s << true;
        // Both tolerances apply at once here: the colon stands for the h and the point for the
        // decimal comma.
        QTest::newRow("time with a decimal point") << QStringList { u"1h30,5"_s } << true << u"1:30.5"_s << true;

        // Here the numeric mode differs from the text mode: "8" is in the list but is judged
        // against "7" alone, whereas "paris" passed above as a second entry.
        const QStringList several { u"7"_s, u"8"_s };
        QTest::newRow("numeric, first accepted") << several << true << u"7"_s << true;
        QTest::newRow("numeric, only the first counts") << several << true << u"8"_s << false;

        // An empty list makes empty input right and anything typed wrong, be it a number or a
        // word, and reading the first entry must cope with there being none.
        QTest::newRow("nothing accepted, nothing typed") << QStringList() << true << QString() << true;
        QTest::newRow("nothing accepted, a number typed") << QStringList() << true << u"3"_s << false;
        QTest::newRow("nothing accepted, a word typed") << QStringList() << true << u"trois"_s << false;

        // A sign alone is no number: the texts compare when neither side has one.
        const QStringList negative { u"-5"_s };
        QTest::newRow("negative, right") << negative << true << u"-5"_s << true;
        QTest::newRow("negative, with a unit") << negative << true << u"-5 °C"_s << true;
        QTest::newRow("negative, decimal") << negative << true << u"-5,0"_s << true;
        QTest::newRow("negative, sign left out") << negative << true << u"5"_s << false;
        // When just one side has a number the answer is wrong, so "abc", an empty text and a lone
        // "-" all fail against "-5".
        QTest::newRow("negative, no digits") << negative << true << u"abc"_s << false;
        QTest::newRow("negative, empty") << negative << true << QString() << false;
        QTest::newRow("negative, sign alone") << negative << true << u"-"_s << false;
        QTest::newRow("positive sign") << QStringList { u"5"_s } << true << u"+5"_s << true;
        // Texts without a number are trimmed before they are compared, so " nord " passes, unlike
        // " Paris" in the text mode.
        QTest::newRow("words, same") << QStringList { u"nord"_s } << true << u" nord "_s << true;
        QTest::newRow("words, different") << QStringList { u"nord"_s } << true << u"sud"_s << false;
        QTest::newRow("words with an h, same") << QStringList { u"chat"_s } << true << u"chat "_s << true;
        // The exchange of h and colon and the removal of spaces belong to times. Applied to words
        // they would turn "c:at" or "c hat" into "chat" and accept them.
        QTest::newRow("words with an h, a colon for it") << QStringList { u"chat"_s } << true << u"c:at"_s << false;
        QTest::newRow("words with an h, spaced") << QStringList { u"chat"_s } << true << u"c hat"_s << false;
    }

    void verifiesTheTypedText()
    {
        QFETCH(QStringList, trueAnswers);
        QFETCH(bool, numeric);
        QFETCH(QString, input);
        QFETCH(bool, right);
        InputAnswer answer(trueAnswers);
        answer.numeric = numeric;
        answer.setUserInput(input);
        QCOMPARE(answer.verified(), right);
    }

    // The number keeps the decimal sign it was written with, and both parts come back trimmed: "
    // 12,5 kg " gives "12,5" and "kg". A sign without digits stays with the rest, so "-abc" is
    // returned whole there and the number is empty.
    void splitsTheLeadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("rest");
        QTest::newRow("with a unit") << u"1500 L"_s << u"1500"_s << u"L"_s;
        QTest::newRow("decimal comma") << u" 12,5 kg "_s << u"12,5"_s << u"kg"_s;
        QTest::newRow("decimal point") << u"12.5"_s << u"12.5"_s << QString();
        QTest::newRow("negative") << u"-5 °C"_s << u"-5"_s << u"°C"_s;
        QTest::newRow("no number") << u"abc"_s << QString() << u"abc"_s;
        QTest::newRow("sign alone") << u"-abc"_s << QString() << u"-abc"_s;
        QTest::newRow("empty") << QString() << QString() << QString();
    }

    void splitsTheLeadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(QString, number);
        QFETCH(QString, rest);
        const auto [splitNumber, splitRest] = InputAnswer::splitNumberAndUnit(text);
        // A null and an empty QString compare equal, so the rows written with QString() do not fix
        // which of the two is returned.
        QCOMPARE(splitNumber, number);
        QCOMPARE(splitRest, rest);
    }

    // Typing is not answering: setting the right text makes verified() true, yet neither
    // verifiedChanged nor answeredChanged is emitted and answered() stays false. Setting the same
    // text a second time emits nothing, which leaves the count at 1.
    void notifiesOnlyChangesOfTheInput()
    {
        // The constructor taking a single string is the short form of a list with one entry, as
        // the next check shows.
        InputAnswer answer(u"4"_s);
        QCOMPARE(answer.trueAnswers(), QStringList { u"4"_s });
        QSignalSpy inputChanged(&answer, &InputAnswer::userInputChanged);
        QSignalSpy verifiedChanged(&answer, &InputAnswer::verifiedChanged);
        QSignalSpy answeredChanged(&answer, &InputAnswer::answeredChanged);
        answer.setUserInput(u"4"_s);
        answer.setUserInput(u"4"_s);
        QCOMPARE(inputChanged.size(), 1);
        QCOMPARE(verifiedChanged.size(), 0);
        QCOMPARE(answeredChanged.size(), 0);
        QVERIFY(answer.verified());
        QVERIFY(!answer.answered());
    }

    // The settings are plain members that are also readable as properties under the same names,
    // which is how QML sees them. The first two checks fix the defaults, 4 and true, and the later
    // ones show that writing the member changes what the property returns.
    void publishesTheFieldSettings()
    {
        InputAnswer answer(QStringList { u"1"_s });
        QCOMPARE(answer.property("expectedNumberOfDigitsVisually").toInt(), 4);
        QCOMPARE(answer.property("focusInitially").toBool(), true);
        answer.expectedNumberOfDigitsVisually = 6;
        answer.focusInitially = false;
        QCOMPARE(answer.property("expectedNumberOfDigitsVisually").toInt(), 6);
        QCOMPARE(answer.property("focusInitially").toBool(), false);
        QCOMPARE(answer.qmlUrl(), QUrl(u"qrc:/core/answers/InputAnswer.qml"_s));
    }
};

QTEST_MAIN(InputAnswerTest)
#include "input_answer_test.moc"
