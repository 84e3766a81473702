#pragma once

#include <QString>
#include <QtPlugin>

namespace Core::Base {

// The text of a textual statement or answer, reachable from the object through
// qobject_cast<Core::Base::HasText *> by classes that list Q_INTERFACES(Core::Base::HasText).
class HasText
{
public:
    explicit HasText(QString text);
    virtual ~HasText() = default;

    const QString &text() const;

protected:
    Q_DISABLE_COPY_MOVE(HasText)

private:
    const QString m_text;
};

} // namespace Core::Base

Q_DECLARE_INTERFACE(Core::Base::HasText, "Base::HasText")
