/*
 * Makes single-choice questions from a fixed table of valid premise pairs. A row of the table is
 * drawn, then three distinct made-up words stand in for its terms X, M and P, both in the premises
 * and in the conclusions offered. Conclusions are handled as Form values until the answers are
 * shuffled, and turned into text only then. Whether an answer is right therefore depends on its
 * form and never on comparing translated texts.
 */
#include "tests/reasoning/logical_deduction/syllogism.h"

#include <QCoreApplication>

#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/statements/composite_statement.h"
#include "core/statements/textual_statement.h"
#include "core/questions/statements_answers_question.h"
#include "core/tests/random_source.h"
#include "tests/reasoning/logical_deduction/test.h"

using namespace Qt::StringLiterals;
using Core::Statements::TextualStatement;

namespace Tests::Reasoning::LogicalDeduction {

namespace {

constexpr char consonants[] = "bcdfghjklmnpqrstvwxz";
constexpr char vowels[] = "aeiouy";

// Count is the number of letters to choose from; the draw includes both of its ends, hence count -
// 1.
char letterOf(const char *letters, int count, Core::Tests::RandomSource &random)
{
    return letters[random.uniformInt(0, count - 1)];
}

QString madeUpWord(Core::Tests::RandomSource &random)
{
    // The sizeof of a string literal's array counts the closing null character, so one is taken
    // off: 21 - 1 leaves the 20 consonants.
    const char first = letterOf(consonants, int(sizeof consonants) - 1, random);
    const char second = letterOf(vowels, int(sizeof vowels) - 1, random);
    const char third = letterOf(consonants, int(sizeof consonants) - 1, random);
    return u"<i>%1%2%3</i>"_s.arg(QChar::fromLatin1(first), QChar::fromLatin1(second), QChar::fromLatin1(third));
}

// A repeated word would merge two terms of the syllogism, so all three are drawn again until they
// differ. There are 20 * 6 * 20 = 2400 possible words, so this seldom happens.
std::array<QString, 3> threeWords(Core::Tests::RandomSource &random)
{
    while (true) {
        std::array<QString, 3> words;
        for (QString &word : words)
            word = madeUpWord(random);
        if (words[0] != words[1] && words[0] != words[2] && words[1] != words[2])
            return words;
    }
}

// The text is known only at run time, so the translation tools can't collect it here. They find it
// through the QT_TRANSLATE_NOOP marks in the table, whose context must stay the same as this one,
// "QObject".
QString translated(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

} // namespace

// In each row M links the two premises and is absent from the conclusion, which is always about X
// and P in that order. In the first row, X lies within M and M within P, so all the X are P. A new
// row must keep the terms as capitals after a space, or substituteTerms will not find them. The
// table is static, so the reference stays valid after the call.
const std::array<Syllogism, 15> &syllogisms()
{
    static constexpr std::array<Syllogism, 15> table { {
        { QT_TRANSLATE_NOOP("QObject", "All the M are P"), QT_TRANSLATE_NOOP("QObject", "All the X are M"),
            Form::AllAre },
        { QT_TRANSLATE_NOOP("QObject", "All the P are M"), QT_TRANSLATE_NOOP("QObject", "Some X are not M"),
            Form::SomeAreNot },
        { QT_TRANSLATE_NOOP("QObject", "Some M are not P"), QT_TRANSLATE_NOOP("QObject", "All the M are X"),
            Form::SomeAreNot },
        { QT_TRANSLATE_NOOP("QObject", "All the P are M"), QT_TRANSLATE_NOOP("QObject", "No M is X"), Form::NoneIs },
        { QT_TRANSLATE_NOOP("QObject", "All the P are M"), QT_TRANSLATE_NOOP("QObject", "No X is M"), Form::NoneIs },
        { QT_TRANSLATE_NOOP("QObject", "No M is P"), QT_TRANSLATE_NOOP("QObject", "All the X are M"), Form::NoneIs },
        { QT_TRANSLATE_NOOP("QObject", "No P is M"), QT_TRANSLATE_NOOP("QObject", "All the X are M"), Form::NoneIs },
        { QT_TRANSLATE_NOOP("QObject", "All the M are P"), QT_TRANSLATE_NOOP("QObject", "Some X are M"),
            Form::SomeAre },
        { QT_TRANSLATE_NOOP("QObject", "All the M are P"), QT_TRANSLATE_NOOP("QObject", "Some M are X"),
            Form::SomeAre },
        { QT_TRANSLATE_NOOP("QObject", "Some M are P"), QT_TRANSLATE_NOOP("QObject", "All the M are X"),
            Form::SomeAre },
        { QT_TRANSLATE_NOOP("QObject", "Some P are M"), QT_TRANSLATE_NOOP("QObject", "All the M are X"),
            Form::SomeAre },
        { QT_TRANSLATE_NOOP("QObject", "No M is P"), QT_TRANSLATE_NOOP("QObject", "Some X are M"), Form::SomeAreNot },
        { QT_TRANSLATE_NOOP("QObject", "No P is M"), QT_TRANSLATE_NOOP("QObject", "Some X are M"), Form::SomeAreNot },
        { QT_TRANSLATE_NOOP("QObject", "No P is M"), QT_TRANSLATE_NOOP("QObject", "Some M are X"), Form::SomeAreNot },
        { QT_TRANSLATE_NOOP("QObject", "No M is P"), QT_TRANSLATE_NOOP("QObject", "Some M are X"), Form::SomeAreNot },
    } };
    return table;
}

QString formText(Form form)
{
    switch (form) {
    case Form::AllAre:
        return QCoreApplication::translate("QObject", "All the X are P");
    case Form::SomeAre:
        return QCoreApplication::translate("QObject", "Some X are P");
    case Form::SomeAreNot:
        return QCoreApplication::translate("QObject", "Some X are not P");
    case Form::NoneIs:
        // Leaves the switch for the last return, so that every path gives a text.
        break;
    }
    return QCoreApplication::translate("QObject", "No X is P");
}

QString substituteTerms(QString text, const std::array<QString, 3> &words)
{
    // The words stand for X, M and P in that order. With bab, cec and dod, "All the M are P"
    // becomes "All the cec are dod". The words are in lower case and start with a tag, so a later
    // replacement can't hit one put in earlier. A translation has to keep the capitals, each after
    // a space.
    return text.replace(u" X"_s, u' ' + words[0]).replace(u" M"_s, u' ' + words[1]).replace(u" P"_s, u' ' + words[2]);
}

Core::Questions::Question *makeSyllogismQuestion(Core::Tests::RandomSource &random)
{
    const Syllogism &syllogism = syllogisms()[random.uniformInt<std::size_t>(0, syllogisms().size() - 1)];
    const std::array<QString, 3> words = threeWords(random);

    auto *statement = new Core::Statements::CompositeStatement(
        { new TextualStatement(
              QCoreApplication::translate("QObject", "Choose the right answer") + u"<br>"_s, TextualStatement::Normal),
            new TextualStatement(substituteTerms(translated(syllogism.majorPremise), words), TextualStatement::Lead),
            new TextualStatement(substituteTerms(translated(syllogism.minorPremise), words), TextualStatement::Lead) },
        0);

    // The right conclusion first, then the other forms; the texts are made once the order is drawn,
    // as the last place shows "No answer is correct" instead of its conclusion.
    QList<std::pair<Form, bool>> order { { syllogism.conclusion, true } };
    // Skipping the conclusion keeps it from being listed twice: one right and three wrong forms
    // make four answers.
    for (const Form form : forms) {
        if (form != syllogism.conclusion)
            order.append({ form, false });
    }
    random.shuffle(order);
    QList<Core::Answers::Answer *> answers;
    for (qsizetype i = 0; i < order.size(); ++i) {
        // The last place loses its text but keeps its flag. If the right form was shuffled there,
        // "No answer is correct" is the right choice, as the three conclusions still shown are the
        // wrong ones; otherwise it is a wrong choice like the others.
        const QString text = i + 1 < order.size() ? substituteTerms(formText(order[i].first), words)
                                                  : QCoreApplication::translate("QObject", "No answer is correct");
        answers.append(new Core::Answers::TextualAnswer(text, order[i].second));
    }

    auto *question = new Core::Questions::StatementsAnswersQuestion(statement,
        new Core::Answers::CompositeAnswer(Core::Answers::CompositeAnswer::wrapInCheckableAnswers, answers,
            Core::Answers::CompositeAnswer::SingleChoice, 0));
    question->allowGoingToNext();
    question->setSizingPolicy(Core::Questions::Question::Fit);
    return question;
}

} // namespace Tests::Reasoning::LogicalDeduction
