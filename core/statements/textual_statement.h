#pragma once

#include "core/base/has_text.h"
#include "core/statements/statement.h"
#include "misc/registered_in_qml.h"

namespace Core::Statements {

class TextualStatement final : public Statement, public Base::HasText, public Misc::RegisteredInQml<TextualStatement>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextualStatement)
    Q_INTERFACES(Core::Base::HasText)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(Core::Statements::TextualStatement::Role role READ role CONSTANT)

public:
    // The typographic role; each scene maps it to a font size and a layout.
    enum Role {
        Big = 0,
        Huge = 1,
        Normal = 2,
        Instruction = 3,
        Lead = 4,
        Long = 5,
    };
    Q_ENUM(Role)

    // The text may hold markup (line breaks, spans) that the scenes render.
    TextualStatement(QString text, Role role);
    ~TextualStatement() override = default;

    Role role() const;

private:
    const Role m_role;
};

} // namespace Core::Statements
