/*
 * Makes the questions one at a time and chains them. generate() checks the pictures, the time
 * share, the picture period and the multipliers, and returns null with a warning if one is
 * unusable. It then builds a question, lets it continue the previous one, replaces its pictures
 * and wraps it with the time it may take.
 */
#include "tests/multitasking/two_answer_psychometric/test.h"

#include <limits>
#include <optional>

#include <QDebug>
#include <QDir>

#include "core/questions/timed_question.h"
#include "core/tests/random_source.h"
#include "models/test_variant.h"
#include "tests/multitasking/two_answer_psychometric/question.h"

using namespace Qt::StringLiterals;

namespace Tests::Multitasking::TwoAnswerPsychometric {

namespace {

// Sorted by name, so that a drawn index means the same picture whatever order the file system
// lists them in.
QStringList packImages()
{
    return QDir(Test::packFile(u"images"_s)).entryList(QDir::Files, QDir::Name);
}

std::optional<double> multiplier(const Models::TestVariant *variant, QLatin1StringView name)
{
    const qint64 percent = variant->longParameter(name);
    if (percent < 0 || percent > Test::largestMultiplierPercent) {
        qWarning().nospace() << "A multiplier \"" << name << "\" of " << percent << " % is not within 0 to "
                             << Test::largestMultiplierPercent << " %: no question is made";
        return std::nullopt;
    }
    return double(percent) / 100;
}

// The list holds wrapped questions, so the inner one is taken out. Null, for an empty list or an
// inner question of another type, makes the new question start afresh.
Question *previousQuestion(const std::vector<Core::Questions::Question *> &previousQuestions)
{
    if (previousQuestions.empty())
        return nullptr;
    return qobject_cast<Question *>(previousQuestions.back()->innerQuestion());
}

} // namespace

Test::Test()
    : Test(packImages())
{ }

Test::Test(QStringList images)
    : m_images(std::move(images))
{ }

int Test::canGenerateAhead() const
{
    // Each question continues the reticle and the keys of the one before as they are when it is left.
    return 0;
}

const QStringList &Test::images() const
{
    return m_images;
}

// A resource path in the form :/a/b.png becomes the URL qrc:/a/b.png, which QML can load.
QString Test::imageUrl(const QString &name)
{
    return QString(packFile(u"images/"_s) + name).replace(u":/"_s, u"qrc:/"_s);
}

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    if (m_images.isEmpty()) {
        qWarning() << "The test pack holds no picture in" << packFile(u"images"_s) << ": no question is made";
        return nullptr;
    }
    const quint32 questions = variant->questionsMaximum();
    if (questions == 0) {
        qWarning() << "A variant of no question: no question is made";
        return nullptr;
    }
    // The division drops the remainder: 60000 ms over 7 questions gives 8571 ms each. The share
    // must exceed the end phase, so that the question timer keeps at least 1 ms.
    const qint64 share = variant->effectiveAllottedTimeMs() / questions;
    if (share <= Question::endPhaseMs || share > std::numeric_limits<int>::max()) {
        qWarning() << "A question of" << share << "ms is not within" << Question::endPhaseMs + 1 << "ms to"
                   << std::numeric_limits<int>::max() << "ms: no question is made";
        return nullptr;
    }
    const qint64 perImage = variant->longParameter("equations_per_image"_L1);
    if (perImage < 1) {
        qWarning() << "A picture for" << perImage << "equations is no picture: no question is made";
        return nullptr;
    }
    Question::Multipliers multipliers;
    for (const auto &[name, value] : { std::pair { "reticle_score_multiplier"_L1, &multipliers.reticle },
             std::pair { "image_score_multiplier"_L1, &multipliers.image },
             std::pair { "equation_score_multiplier"_L1, &multipliers.equation },
             std::pair { "coherence_score_multiplier"_L1, &multipliers.coherence } }) {
        // Multipliers are read before anything is allocated, so a refusal leaves nothing to free.
        const std::optional<double> read = multiplier(variant, name);
        if (!read)
            return nullptr;
        *value = *read;
    }

    QStringList urls;
    for (const QString &name : m_images)
        urls.append(imageUrl(name));
    // The inner timer stops short of the share: of 8000 ms it gets 7600, and the end phase fills
    // the other 400.
    auto *question = new Question(random, urls, share - Question::endPhaseMs, multipliers);
    if (Question *p = previousQuestion(previousQuestions)) {
        question->continueFrom(*p);
        const auto drawImage = [&random, &urls] { return urls[random.uniformInt<qsizetype>(0, urls.size() - 1)]; };
        // With a period of 3, the questions after 3, 6 and 9 earlier ones draw a picture, possibly
        // the same again, and those between keep it.
        if (qint64(previousQuestions.size()) % perImage == 0)
            question->setQuestionImagePath(drawImage());
        else
            question->setQuestionImagePath(p->questionImagePath());
        // After a shown following picture, the next is empty half of the time; after an empty one
        // a picture must come. When one comes, half of the time it copies the question's picture,
        // otherwise it is drawn and may still match. An empty path equals no picture, so silence
        // is then the right answer.
        if (random() % 100 < 50 || p->followingImagePath().isEmpty())
            question->setFollowingImagePath(random() % 100 < 50 ? drawImage() : question->questionImagePath());
        else
            question->setFollowingImagePath({});
    }
    question->setCompleteOnLeave(1);
    return new Core::Questions::TimedQuestion(question, share);
}

} // namespace Tests::Multitasking::TwoAnswerPsychometric
