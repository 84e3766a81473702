#include "tests/attention/bar_comparison/bars.h"

#include "tests/attention/bar_comparison/test.h"

using namespace Qt::StringLiterals;

namespace Tests::Attention::BarComparison {

Statement::Statement(double value, double ratio)
    : m_value(value)
    , m_ratio(ratio)
{ }

double Statement::leftBarValue() const
{
    return m_value * m_ratio;
}

double Statement::rightBarValue() const
{
    return m_value;
}

Answer::Answer(double rightRatio)
    : m_rightRatio(rightRatio)
{ }

double Answer::rightRatio() const
{
    return m_rightRatio;
}

double Answer::userRatio() const
{
    return m_userRatio;
}

void Answer::setUserRatio(double userRatio)
{
    if (userRatio == m_userRatio)
        return;
    m_userRatio = userRatio;
    emit userRatioChanged(userRatio);
}

bool Answer::verified() const
{
    // The ratios are tenths and the control's steps, neither exact in binary: 0.3 + 0.075 lies a
    // rounding above 0.375. A margin far below any step the control can make keeps the edge right.
    constexpr double rounding = 1e-9;
    return std::abs(m_rightRatio - m_userRatio) <= tolerance + rounding;
}

Question::Question(double value, double ratio)
    : StatementsAnswersQuestion(new Statement(value, ratio), new Answer(ratio), 0)
{
    allowGoingToNext();
    setLandscapeFlow(0);
    setPortraitFlow(0);
}

QUrl Question::qmlUrl() const
{
    return Test::sceneUrl(u"Question.qml"_s);
}

} // namespace Tests::Attention::BarComparison
