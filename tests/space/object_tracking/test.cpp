/*
 * Makes the questions of one test kind: each pairs a generated statement with five lettered
 * choices, of which several may be right. The pictures are listed once, when the kind is built,
 * and every question draws from that list. The number of earlier questions sets how crowded the
 * upper view gets, and a statement reaches a question just when at least one of its letters is
 * right.
 */
#include "tests/space/object_tracking/test.h"

#include <algorithm>
#include <cmath>

#include <QDebug>
#include <QDir>

#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/tests/kind_question.h"
#include "models/test_variant.h"
#include "tests/space/object_tracking/statement.h"

using namespace Qt::StringLiterals;
using Core::Answers::CompositeAnswer;

namespace Tests::Space::ObjectTracking {

Test::Test()
    : Test(QDir(pictureFolder()).entryList({ u"*.svg"_s }, QDir::Files, QDir::Unsorted))
{ }

Test::Test(QStringList pictures)
    : m_pictures(std::move(pictures))
{ }

QString Test::pictureFolder()
{
    return u":/tests/space/object_tracking/"_s;
}

const QStringList &Test::pictures() const
{
    return m_pictures;
}

// Rises in a straight line from 25 and rounds to the nearest whole: with 30 questions, 10 earlier
// ones give 25 + 25 = 50, and 29 give 25 + floor(73.0) = 98. questions must not be zero, since it
// divides; generate checks that first.
int Test::objectCount(std::size_t previousCount, quint32 questions)
{
    // An instance asks for no more than its maximum: beyond it the view would outgrow its room.
    const double done = double(std::min<std::size_t>(previousCount, questions));
    return int(25 + std::floor(75 * done / double(questions) + 0.5));
}

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    if (m_pictures.isEmpty()) {
        qWarning() << "No picture in" << pictureFolder() << "to track: no question is made";
        return nullptr;
    }
    if (variant->questionsMaximum() == 0) {
        qWarning() << "No question to spread the upper view's growth over: no question is made";
        return nullptr;
    }
    const int count = objectCount(previousQuestions.size(), variant->questionsMaximum());
    const QString letters = u"ABCDE"_s;
    std::unique_ptr<Statement> statement;
    for (int built = 0; built < mostStatements && !statement; ++built) {
        statement = Statement::make(m_pictures, count, random);
        // A statement without a right letter is dropped, which keeps the loop going, so what
        // leaves the loop is null or has a letter to tick.
        if (statement && std::none_of(letters.cbegin(), letters.cend(), [&](QChar letter) {
                return statement->isLetterCorrect(letter);
            }))
            statement.reset();
    }
    if (!statement) {
        qWarning() << "No upper view of" << count + 1 << "pictures with a right letter was built in" << mostStatements
                   << "tries: no question is made";
        return nullptr;
    }
    QList<Core::Answers::Answer *> choices;
    for (const QChar letter : letters)
        choices.append(new Core::Answers::TextualAnswer(QString(letter), statement->isLetterCorrect(letter)));
    auto *answer
        = new CompositeAnswer(CompositeAnswer::wrapInCheckableAnswers, choices, CompositeAnswer::MultipleChoice, 0);
    answer->portraitFlow = 0;
    auto *question = new Core::Tests::KindQuestion<Test>(statement.release(), answer);
    question->allowGoingToNext();
    question->setLandscapeFlow(0);
    question->setPortraitFlow(1);
    return question;
}

} // namespace Tests::Space::ObjectTracking
