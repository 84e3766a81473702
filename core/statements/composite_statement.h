#pragma once

#include <QList>
#include <QQmlListProperty>

#include "core/statements/statement.h"
#include "misc/registered_in_qml.h"

namespace Core::Statements {

// Statements laid out together by the scene, in list order. The group runs as a whole: start, pause
// and resume reach every child, and the children's timing signals are the group's.
class CompositeStatement : public Statement, public Misc::RegisteredInQml<CompositeStatement>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CompositeStatement)
    Q_PROPERTY(QQmlListProperty<Core::Statements::Statement> statements READ statementList CONSTANT)
    Q_PROPERTY(double spacing READ spacing CONSTANT)
    Q_PROPERTY(int landscapeFlow MEMBER landscapeFlow CONSTANT)
    Q_PROPERTY(int portraitFlow MEMBER portraitFlow CONSTANT)
    Q_PROPERTY(int landscapeMaximumColumns MEMBER landscapeMaximumColumns CONSTANT)
    Q_PROPERTY(int portraitMaximumColumns MEMBER portraitMaximumColumns CONSTANT)
    Q_PROPERTY(Core::Statements::CompositeStatement::SizingPolicy sizingPolicy READ sizingPolicy CONSTANT)

public:
    enum SizingPolicy {
        Fixed = 0,
        Fit = 1,
    };
    Q_ENUM(SizingPolicy)

    // Takes the statements over; a null entry is dropped.
    CompositeStatement(QList<Statement *> statements, double spacing);
    ~CompositeStatement() override = default;

    const QList<Statement *> &statements() const;
    double spacing() const;
    SizingPolicy sizingPolicy() const;
    // Fixed keeps the children at their own size; set before the item is created.
    void setSizingPolicy(SizingPolicy sizingPolicy);

    void start() override;
    void pause() override;
    void resume() override;

    // Read by the scene when it creates the item: set them right after construction. The flows are
    // the scene's; a column count of -1 sets no limit.
    int landscapeFlow = 1;
    int portraitFlow = 1;
    int landscapeMaximumColumns = -1;
    int portraitMaximumColumns = -1;

private:
    QQmlListProperty<Statement> statementList();

    const QList<Statement *> m_statements;
    const double m_spacing;
    SizingPolicy m_sizingPolicy = Fit;
};

} // namespace Core::Statements
