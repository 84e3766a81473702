#include "services/test_bank.h"

#include <QElapsedTimer>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

namespace Services {

TestBank::TestBank()
{
    if (!installed())
        install(this);
}

TestBank::~TestBank()
{
    // A load task still running would write into a destroyed bank.
    const QMutexLocker locker(&m_loadTasksMutex);
    for (QFuture<void> &task : m_loadTasks)
        task.waitForFinished();
    if (installed() == this)
        install(nullptr);
}

TestBank *TestBank::applicationBank()
{
    return dynamic_cast<TestBank *>(installed());
}

void TestBank::addFactory(Factory factory)
{
    const QWriteLocker locker(&m_lock);
    m_factories.push_back(factory);
}

void TestBank::load()
{
    if (lc().isInfoEnabled()) {
        std::size_t pending = 0;
        {
            const QReadLocker locker(&m_lock);
            pending = m_factories.size();
        }
        qCInfo(lc()) << "Loading" << pending << "tests";
    }
    QElapsedTimer elapsed;
    elapsed.start();
    // Without a global pool the task is cancelled before it runs: no registration, no loaded.
    QFuture<void> task
        = QtConcurrent::run(QThreadPool::globalInstance(), [this, elapsed] { runRegistrations(elapsed); });
    {
        const QMutexLocker locker(&m_loadTasksMutex);
        m_loadTasks.removeIf([](const QFuture<void> &finished) { return finished.isFinished(); });
        m_loadTasks.append(std::move(task));
    }
}

bool TestBank::hasPendingRegistrations() const
{
    const QReadLocker locker(&m_lock);
    return !m_factories.empty();
}

bool TestBank::contains(QUuid testId) const
{
    const QReadLocker locker(&m_lock);
    return find(testId) != nullptr;
}

size_t TestBank::count() const
{
    const QReadLocker locker(&m_lock);
    return size();
}

void TestBank::runRegistrations(const QElapsedTimer &elapsed)
{
    {
        const QWriteLocker locker(&m_lock);
        for (const Factory factory : m_factories) {
            if (std::unique_ptr<Core::Tests::Test> kind = factory())
                insert(std::move(kind));
        }
        m_factories.clear();
    }
    if (lc().isInfoEnabled()) {
        qCInfo(lc()).nospace() << "Loaded " << metaObject()->className() << '(' << static_cast<const void *>(this)
                               << ", " << count() << " tests) within " << elapsed.elapsed() << " ms in "
                               << QThread::currentThread();
    }
    // Posted while the bank is certainly alive, since its destructor waits for this task; a bank
    // destroyed before the event is delivered takes the event with it. A continuation attached to the
    // task could instead run after the destructor has stopped waiting.
    QMetaObject::invokeMethod(
        this, [this] { emit loaded(); }, Qt::QueuedConnection);
}

} // namespace Services
