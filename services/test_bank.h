#pragma once

#include <cstddef>
#include <vector>

#include <QFuture>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QReadWriteLock>
#include <QUuid>

#include "core/tests/test.h"
#include "misc/bank.h"
#include "misc/loggable.h"

class QElapsedTimer;

namespace Services {

// The one object of every test kind, keyed by the kind's UUID. Kinds queue their registration
// functions at start-up; load runs them on the global thread pool, so that kinds read their data off
// the GUI thread, and then emits loaded on the bank's thread. The bank part is read without the lock,
// and only after loaded.
class TestBank final : public QObject, public Misc::Bank<Core::Tests::Test, QUuid>, public Misc::Loggable<TestBank>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TestBank)
    Q_PROPERTY(size_t count READ count CONSTANT)

public:
    // Constructs one kind and inserts it into the bank; the result is not used.
    using Registration = bool (*)();

    TestBank();
    // Waits for a load still running.
    ~TestBank() override;

    // The bank that the kinds' start-up hooks register in: the first bank constructed, until it is
    // destroyed (the application object's own).
    static TestBank *applicationBank();

    void addRegistration(Registration registration);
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

    std::vector<Registration> m_registrations;
    // Guards the registrations, and the bank part while a load writes it.
    mutable QReadWriteLock m_lock;
    QMutex m_loadTasksMutex;
    QList<QFuture<void>> m_loadTasks;
};

} // namespace Services
