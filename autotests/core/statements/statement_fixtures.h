#pragma once

#include <QQuickItem>
#include <QStringList>
#include <QStringView>

#include "core/statements/statement.h"

// Stand-ins shared by the statement tests. None has signals of its own, so none needs a meta-object.
namespace Fixtures {

// Generous: the countdowns last tens or hundreds of milliseconds, but sanitizers and loaded machines
// are slow.
constexpr int waitTimeout = 10000;

// A statement that builds its item in code, so that no component is needed, and counts its calls.
class ItemStatement final : public Core::Statements::Statement
{
public:
    explicit ItemStatement(QStringView name = u"item")
        : m_name(name.toString())
    { }

    QQuickItem *createVisualItem(QQuickItem *visualParent, SetupContextFunction = {}) const override
    {
        auto *item = new QQuickItem(visualParent);
        item->setObjectName(m_name);
        return item;
    }

    void start() override
    {
        ++starts;
        Statement::start();
    }
    void pause() override
    {
        ++pauses;
        Statement::pause();
    }
    void resume() override
    {
        ++resumes;
        Statement::resume();
    }

    int starts = 0;
    int pauses = 0;
    int resumes = 0;

private:
    const QString m_name;
};

} // namespace Fixtures
