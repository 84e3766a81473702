/*
 * Finds the enclosing question by climbing the QObject parents, and builds the statement's item
 * from its QML component.
 */
#include "core/statements/statement.h"

#include <QQmlContext>

#include "core/questions/question.h"

using namespace Qt::StringLiterals;

namespace Core::Statements {

bool Statement::questionCompleted() const
{
    for (const QObject *ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (const auto *question = qobject_cast<const Questions::Question *>(ancestor))
            return question->completed();
    }
    return false;
}

QQuickItem *Statement::createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn) const
{
    return createItemFromComponent(visualParent, qmlUrl(), [this, setupContextFn](QQmlContext *context) {
        // Set before the caller's function runs, which can therefore replace it. The cast is
        // needed because QML takes a non-const object.
        context->setContextProperty(u"statement"_s, const_cast<Statement *>(this));
        if (setupContextFn)
            setupContextFn(context);
    });
}

} // namespace Core::Statements
