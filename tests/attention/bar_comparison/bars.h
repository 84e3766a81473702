#pragma once

#include <cmath>
#include <limits>

#include "core/answers/answer.h"
#include "core/questions/statements_answers_question.h"
#include "core/statements/statement.h"

namespace Tests::Attention::BarComparison {

// The two bars, as fractions of the longest bar the scene draws.
class Statement final : public Core::Statements::Statement
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Statement)
    Q_PROPERTY(double leftBarValue READ leftBarValue CONSTANT)
    Q_PROPERTY(double rightBarValue READ rightBarValue CONSTANT)

public:
    Statement(double value, double ratio);
    ~Statement() override = default;

    double leftBarValue() const;
    double rightBarValue() const;

private:
    const double m_value;
    const double m_ratio;
};

// The ratio the candidate sets. It starts unset (NaN), which is never right: a control left alone
// must not score, whatever ratio it happens to show.
class Answer final : public Core::Answers::Answer
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Answer)
    Q_PROPERTY(double rightRatio READ rightRatio CONSTANT)
    Q_PROPERTY(double userRatio READ userRatio WRITE setUserRatio NOTIFY userRatioChanged)

public:
    static constexpr double tolerance = 0.075;

    explicit Answer(double rightRatio);
    ~Answer() override = default;

    double rightRatio() const;
    double userRatio() const;
    void setUserRatio(double userRatio);

    // Within the tolerance, its edge included.
    bool verified() const override;

signals:
    void userRatioChanged(double userRatio);

private:
    const double m_rightRatio;
    double m_userRatio = std::numeric_limits<double>::quiet_NaN();
};

class Question final : public Core::Questions::StatementsAnswersQuestion
{
    Q_DISABLE_COPY_MOVE(Question)

public:
    // value: the right bar, 0.4 to 1; ratio: the left bar's part of it, 0.1 to 0.9.
    Question(double value, double ratio);
    ~Question() override = default;

    QUrl qmlUrl() const override;
};

} // namespace Tests::Attention::BarComparison
