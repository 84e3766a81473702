#pragma once

#include <QString>

#include "core/statements/statement.h"

namespace Core::Statements {

// A pair of browse buttons around a caption. Test kinds connect the clicks to the browsing of a
// sequential statement and update the caption when its index changes.
class PreviousNextButtonsStatement final : public Statement
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PreviousNextButtonsStatement)
    Q_PROPERTY(QString previousButtonText READ previousButtonText NOTIFY previousButtonTextChanged)
    Q_PROPERTY(QString centerText READ centerText NOTIFY centerTextChanged)
    Q_PROPERTY(QString nextButtonText READ nextButtonText NOTIFY nextButtonTextChanged)

public:
    explicit PreviousNextButtonsStatement(
        QString previousButtonText = {}, QString centerText = {}, QString nextButtonText = {});
    ~PreviousNextButtonsStatement() override = default;

    QString previousButtonText() const;
    void setPreviousButtonText(const QString &previousButtonText);
    QString centerText() const;
    void setCenterText(const QString &centerText);
    QString nextButtonText() const;
    void setNextButtonText(const QString &nextButtonText);

signals:
    // Emitted by the scene's buttons.
    void previousButtonClicked();
    void nextButtonClicked();
    void previousButtonTextChanged();
    void centerTextChanged();
    void nextButtonTextChanged();

private:
    QString m_previousButtonText;
    QString m_centerText;
    QString m_nextButtonText;
};

} // namespace Core::Statements
