#pragma once

#include <cstddef>
#include <vector>

#include "core/statements/statement.h"

namespace Core::Statements {

// Statements shown one at a time and moved through by the candidate, typically with the buttons of
// a PreviousNextButtonsStatement. The sequence never starts its children.
class SequentialStatement final : public Statement
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SequentialStatement)
    Q_PROPERTY(Core::Statements::Statement *currentStatement READ currentStatement NOTIFY currentIndexChanged)

public:
    // Each statement becomes a QObject child of the sequence.
    explicit SequentialStatement(const std::vector<Statement *> &statements);
    ~SequentialStatement() override = default;

    const std::vector<Statement *> &statements() const;
    std::size_t currentIndex() const;
    // Null without statements.
    Statement *currentStatement() const;

    void goToPrevious();
    void goToNext();

signals:
    void currentIndexChanged();

private:
    const std::vector<Statement *> m_statements;
    std::size_t m_currentIndex = 0;
};

} // namespace Core::Statements
