#pragma once

#include <cstddef>
#include <vector>

#include <QFuture>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QReadWriteLock>
#include <QUuid>

#include "core/tests/kind_registrar.h"
#include "core/tests/test.h"
#include "misc/bank.h"
#include "misc/loggable.h"

class QElapsedTimer;

namespace Services {

// The one object of every test kind, keyed by the kind's UUID. Kinds hand their factories at
// start-up; load runs them on the global thread pool, so that kinds read their data off the GUI
// thread, and then emits loaded on the bank's thread. The bank part is read without the lock, and
// only after loaded.
class TestBank final : public QObject,
                       public Misc::Bank<Core::Tests::Test, QUuid>,
                       public Core::Tests::KindRegistrar,
                       public Misc::Loggable<TestBank>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TestBank)
    Q_PROPERTY(size_t count READ count CONSTANT)

public:
    // The first bank constructed installs itself as the kinds' registrar, until it is destroyed (the
    // application object's own).
    TestBank();
    // Waits for a load still running.
    ~TestBank() override;

    // The bank that the kinds' start-up hooks register in, if it is a bank.
    static TestBank *applicationBank();

    // A factory that makes no kind adds nothing.
    void addFactory(Factory factory) override;
    // Returns at once; may be called from any thread. Without a global thread pool nothing runs and
    // loaded is not emitted.
    void load();
    bool hasPendingRegistrations() const;

    Q_INVOKABLE bool contains(QUuid testId) const;
    size_t count() const;

signals:
    void loaded();

private:
    void runRegistrations(const QElapsedTimer &elapsed);

    std::vector<Factory> m_factories;
    // Guards the registrations, and the bank part while a load writes it.
    mutable QReadWriteLock m_lock;
    QMutex m_loadTasksMutex;
    QList<QFuture<void>> m_loadTasks;
};

} // namespace Services
