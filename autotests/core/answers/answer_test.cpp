/*
 * Checks the option classes singly, outside any group: the verdict fixed at construction, the
 * one-way completed flag and the properties a scene reads by name. Values are read through C++
 * accessors and also through property() or invokeMethod(), so an entry dropped from the
 * meta-object fails here even when the C++ still compiles. QtTest calls init() before each test
 * function, so the check on warnings is set up anew every time.
 */
#include "core/answers/answer.h"

#include <QSignalSpy>
#include <QTest>

#include "core/answers/button_answer.h"
#include "core/answers/checkable_answer.h"
#include "core/answers/image_answer.h"
#include "core/answers/preset_answer.h"
#include "core/answers/textual_answer.h"
#include "core/base/has_text.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Core::Answers::Answer;
using Core::Answers::ButtonAnswer;
using Core::Answers::ImageAnswer;
using Core::Answers::PresetAnswer;
using Core::Answers::TextualAnswer;

class AnswerTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void completesOnce_data()
    {
        QTest::addColumn<bool>("verified");
        QTest::newRow("right") << true;
        QTest::newRow("wrong") << false;
    }

    // Completion is one-way and signalled once; the preset verdict never moves.
    void completesOnce()
    {
        QFETCH(bool, verified);
        TextualAnswer option(u"Paris"_s, verified);
        QSignalSpy completedSpy(&option, &Answer::completedChanged);
        QSignalSpy verifiedSpy(&option, &Answer::verifiedChanged);
        QVERIFY(!option.completed());
        QCOMPARE(option.verified(), verified);

        option.complete();
        // The repeated call must stay silent: the spy below still holds one entry, and its
        // argument is true.
        option.complete();
        QCOMPARE(completedSpy.size(), 1);
        QCOMPARE(completedSpy.at(0).at(0).toBool(), true);
        QVERIFY(option.completed());
        QCOMPARE(option.property("completed").toBool(), true);
        QCOMPARE(option.verified(), verified);
        QCOMPARE(option.property("verified").toBool(), verified);
        QCOMPARE(verifiedSpy.size(), 0);
        // Completing is not answering: an option closed without user input still reports
        // answered() as false.
        QVERIFY(!option.answered());
        QVERIFY(!option.hasCorrection());
    }

    void publishesOptions()
    {
        TextualAnswer text(u"Paris"_s, true);
        QCOMPARE(text.property("text").toString(), u"Paris"_s);
        // The cast goes through the meta-object system, so it also needs the interface to be
        // declared there, not just inherited in C++.
        auto *hasText = qobject_cast<Core::Base::HasText *>(&text);
        QVERIFY(hasText);
        QCOMPARE(hasText->text(), u"Paris"_s);

        ImageAnswer image(QUrl(u"qrc:/tests/a.png"_s), false);
        QCOMPARE(image.property("source").toUrl(), QUrl(u"qrc:/tests/a.png"_s));
        // QSize(-1, -1) is what a default-constructed QSize holds, an invalid size, so an image
        // whose size was never set can be told from one of size 0.
        QCOMPARE(image.property("sourceSize").toSize(), QSize(-1, -1));
        QCOMPARE(image.property("cropTop").toInt(), 0);
        QCOMPARE(image.property("cropBottom").toInt(), 0);
        image.sourceSize = QSize(64, 128);
        image.cropBottom = 64;
        QCOMPARE(image.property("sourceSize").toSize(), QSize(64, 128));
        QCOMPARE(image.property("cropBottom").toInt(), 64);
        QVERIFY(!image.verified());
    }

    // A bare preset option has no component of its own: it is shown by the answer's.
    void presetUsesTheAnswerComponent()
    {
        PresetAnswer preset(true);
        QVERIFY(preset.verified());
        QCOMPARE(preset.qmlUrl(), QUrl(u"qrc:/core/answers/Answer.qml"_s));
        QCOMPARE(TextualAnswer(QString(), false).qmlUrl(), QUrl(u"qrc:/core/answers/TextualAnswer.qml"_s));
        QCOMPARE(Core::Answers::CheckableAnswer(nullptr).qmlUrl(), QUrl(u"qrc:/core/answers/CheckableAnswer.qml"_s));
    }

    void buttonIsAlwaysRight()
    {
        ButtonAnswer button(u"Next"_s);
        QVERIFY(button.verified());
        QVERIFY(!button.answered());
        QCOMPARE(button.property("text").toString(), u"Next"_s);
        QSignalSpy clickedSpy(&button, &ButtonAnswer::clicked);
        // Invoking by name returns true only if the meta-object has a clicked() that takes no
        // arguments.
        QVERIFY(QMetaObject::invokeMethod(&button, "clicked"));
        QCOMPARE(clickedSpy.size(), 1);
    }
};

// A QCoreApplication is enough, as no window is opened. The .moc include below must stay because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(AnswerTest)
#include "answer_test.moc"
