/*
 * Stores the texts of the two browse buttons and the caption, with a change signal for each so
 * that QML bindings follow the setters.
 */
#include "core/statements/previous_next_buttons_statement.h"

#include <utility>

namespace Core::Statements {

PreviousNextButtonsStatement::PreviousNextButtonsStatement(
    QString previousButtonText, QString centerText, QString nextButtonText)
    : m_previousButtonText(std::move(previousButtonText))
    , m_centerText(std::move(centerText))
    , m_nextButtonText(std::move(nextButtonText))
{ }

QString PreviousNextButtonsStatement::previousButtonText() const
{
    return m_previousButtonText;
}

void PreviousNextButtonsStatement::setPreviousButtonText(const QString &previousButtonText)
{
    // Equal text stops here, so a caller may set the same text again without QML re-evaluating its
    // bindings.
    if (previousButtonText == m_previousButtonText)
        return;
    m_previousButtonText = previousButtonText;
    emit previousButtonTextChanged();
}

QString PreviousNextButtonsStatement::centerText() const
{
    return m_centerText;
}

void PreviousNextButtonsStatement::setCenterText(const QString &centerText)
{
    if (centerText == m_centerText)
        return;
    m_centerText = centerText;
    // Emitted after the store, because a directly connected handler reads the new text back
    // through centerText().
    emit centerTextChanged();
}

QString PreviousNextButtonsStatement::nextButtonText() const
{
    return m_nextButtonText;
}

void PreviousNextButtonsStatement::setNextButtonText(const QString &nextButtonText)
{
    if (nextButtonText == m_nextButtonText)
        return;
    m_nextButtonText = nextButtonText;
    emit nextButtonTextChanged();
}

} // namespace Core::Statements
