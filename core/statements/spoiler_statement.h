#pragma once

#include <QString>

#include "core/statements/statement.h"

namespace Core::Statements {

// A statement hidden behind a button, such as an explanation the candidate may reveal.
class SpoilerStatement final : public Statement
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SpoilerStatement)
    Q_PROPERTY(Core::Statements::Statement *statementToSpoil READ statementToSpoil CONSTANT)
    Q_PROPERTY(QString showButtonLabel READ showButtonLabel CONSTANT)
    Q_PROPERTY(double maximumStatementWidth READ maximumStatementWidth CONSTANT)

public:
    // Takes the statement as a QObject child. A maximum width of 0 leaves the width to the scene.
    SpoilerStatement(Statement *statementToSpoil, QString showButtonLabel, double maximumStatementWidth = 0);
    ~SpoilerStatement() override = default;

    Statement *statementToSpoil() const;
    QString showButtonLabel() const;
    double maximumStatementWidth() const;

private:
    Statement *const m_statementToSpoil;
    const QString m_showButtonLabel;
    const double m_maximumStatementWidth;
};

} // namespace Core::Statements
