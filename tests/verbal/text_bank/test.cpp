/*
 * Parses the whole bank once into topics, then chooses each question from the list of earlier
 * ones, keeping no progress of its own. The last recognised question gives generate the current
 * topic; it draws among that topic's unasked questions and turns to an unused topic when none is
 * left. readTopics admits only topics with a question and questions with an answer, and the draws
 * rely on this when they subtract one from a number of questions.
 */
#include "tests/verbal/text_bank/test.h"

#include <optional>

#include <QDebug>

#include "core/tests/random_source.h"
#include "misc/file_functions.h"
#include "tests/verbal/text_bank/question.h"

using namespace Qt::StringLiterals;

namespace Tests::Verbal::TextBank {

namespace {

std::vector<Test::Topic> readTopics(const QString &path)
{
    std::vector<Test::Topic> topics;
    const QStringList lines = Misc::readLines(path);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.isEmpty())
            continue;
        // "T***Q----a----b***" gives "T", "Q----a----b" and an empty last piece, which leaves the
        // text and one question.
        QStringList pieces = line.split(u"***"_s, Qt::KeepEmptyParts);
        // Whatever follows the last separator is not part of the topic.
        pieces.removeLast();
        Test::Topic topic;
        // A line without "***" has no piece left here; value() then gives an empty text where at()
        // would be out of range, and the line is skipped below for want of a question.
        topic.text = pieces.value(0);
        for (qsizetype j = 1; j < pieces.size(); ++j) {
            QStringList parts = pieces.at(j).split(u"----"_s, Qt::KeepEmptyParts);
            // Braced initialisers run from left to right, so takeFirst() has removed the question
            // before the remaining parts are copied as answers.
            Test::TopicQuestion question { parts.takeFirst(), parts };
            if (question.answers.isEmpty()) {
                qWarning() << "Question" << j << "of line" << i + 1 << "of" << path << "has no answer and is skipped";
                continue;
            }
            topic.questions.push_back(std::move(question));
        }
        if (topic.questions.empty()) {
            qWarning() << "Line" << i + 1 << "of" << path << "has no question and is skipped";
            continue;
        }
        topics.push_back(std::move(topic));
    }
    return topics;
}

// Uniform over the indices in [0, count) that are not taken, in ascending order of index; none when
// every index is taken.
std::optional<std::size_t> drawUntaken(
    std::size_t count, const std::vector<bool> &taken, Core::Tests::RandomSource &random)
{
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < count; ++i) {
        if (!taken[i])
            candidates.push_back(i);
    }
    if (candidates.empty())
        return std::nullopt;
    // The draw is over positions in candidates, not over the indices: with count 4 and indices 0
    // and 2 taken, it picks 0 or 1 and returns 1 or 3.
    return candidates[random.uniformInt<std::size_t>(0, candidates.size() - 1)];
}

} // namespace

Test::Test()
    : Test(bankPath())
{ }

Test::Test(const QString &path)
    : m_topics(readTopics(path))
{ }

QString Test::bankPath()
{
    return packFile(u"questions.txt"_s);
}

const std::vector<Test::Topic> &Test::topics() const
{
    return m_topics;
}

Core::Questions::Question *Test::generate(const Models::TestVariant *, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    if (m_topics.empty()) {
        qWarning() << "The text bank has no topic to ask about";
        return nullptr;
    }
    // Only this kind's questions, with indices into this bank, count.
    std::vector<const Question *> previous;
    for (Core::Questions::Question *question : previousQuestions) {
        const auto *asked = dynamic_cast<const Question *>(question);
        // The indices are checked because they address the flag vectors below; a question made
        // from another bank could point outside them.
        if (asked && asked->topicIndex() < m_topics.size()
            && asked->questionIndex() < m_topics[asked->topicIndex()].questions.size())
            previous.push_back(asked);
    }

    std::size_t topicIndex = 0;
    std::size_t questionIndex = 0;
    if (previous.empty()) {
        topicIndex = random.uniformInt<std::size_t>(0, m_topics.size() - 1);
        questionIndex = random.uniformInt<std::size_t>(0, m_topics[topicIndex].questions.size() - 1);
        return new Question(m_topics, topicIndex, questionIndex, random);
    }

    // The last recognised question decides the topic, so previousQuestions must be in the order
    // asked.
    const std::size_t lastTopic = previous.back()->topicIndex();
    std::vector<bool> asked(m_topics[lastTopic].questions.size(), false);
    std::vector<bool> usedTopics(m_topics.size(), false);
    // The last topic is marked as used too, so the draw of a new topic cannot return it.
    for (const Question *question : previous) {
        usedTopics[question->topicIndex()] = true;
        if (question->topicIndex() == lastTopic)
            asked[question->questionIndex()] = true;
    }
    // With three questions of which 0 and 2 are asked, 1 is drawn here; the next call finds none
    // left and goes on to a new topic.
    if (const auto next = drawUntaken(asked.size(), asked, random)) {
        topicIndex = lastTopic;
        questionIndex = *next;
    } else if (const auto nextTopic = drawUntaken(usedTopics.size(), usedTopics, random)) {
        topicIndex = *nextTopic;
        // No question of an unused topic has been asked, so the draw needs no flags.
        questionIndex = random.uniformInt<std::size_t>(0, m_topics[topicIndex].questions.size() - 1);
    } else {
        qWarning() << "Every topic of the text bank has been used after" << previousQuestions.size() << "questions";
        return nullptr;
    }
    return new Question(m_topics, topicIndex, questionIndex, random);
}

} // namespace Tests::Verbal::TextBank
