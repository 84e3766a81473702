#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "core/tests/kind.h"

namespace Tests::Verbal::TextBank {

// Reading comprehension: a text shown with one of its multiple-choice questions. The following
// questions stay on the same text, in random order, until all of its questions have been asked, and
// then move on to a text not shown before. The texts come from questions.txt in the kind's folder of
// the test pack; the questions carry no timer of their own.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "dc415e32-d8e9-4857-99dd-39c1aace9b0e";

    struct TopicQuestion
    {
        QString question;
        // The first one is right.
        QStringList answers;
    };

    struct Topic
    {
        QString text;
        std::vector<TopicQuestion> questions;
    };

    // Reads the bank of the test pack.
    Test();
    // Reads the bank at path: one topic per line, its text and then its questions separated by
    // "***", each question's answers by "----", and "***" at the end of the line. Nothing is trimmed.
    // A line that gives no question is skipped with a warning.
    explicit Test(const QString &path);
    ~Test() override = default;

    // The bank's path in the test pack.
    static QString bankPath();

    const std::vector<Topic> &topics() const;

    // Null once every topic has been used up, or when the bank is empty.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;

private:
    const std::vector<Topic> m_topics;
};

} // namespace Tests::Verbal::TextBank
