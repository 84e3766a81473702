/*
 * Exercises the bank that collects test kinds: factories are queued, load() builds the kinds on
 * another thread, and a signal reports back once they are in the bank. Recording kinds write their
 * ordinal to one global log when constructed and destroyed, so the tests can compare order, thread
 * and lifetime afterwards. Each test gets an emptied log and a new bank from init(), and cleanup()
 * destroys that bank. Messages and spies have to be set up before load(), because the work starts
 * there and ends asynchronously.
 */
#include "services/test_bank.h"

#include <atomic>
#include <memory>

#include <QMutex>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include "core/tests/kind.h"
#include "misc/startup_hooks.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;

namespace {

const QUuid alphaUuid(u"{49768020-d29e-415c-9448-d8a50c6c2fad}"_s);
const QUuid betaUuid(u"{dc415e32-d8e9-4857-99dd-39c1aace9b0e}"_s);
// No kind defined here carries this id. The first test still expects it in the bank, as the second
// of the two kinds that the start-up hooks bring.
const QUuid unreferencedUuid(u"{0e6f1a52-3c1d-4c44-9f55-8d5b2b7e0a11}"_s);

// Records where and in which order kinds are constructed, and when they are destroyed.
struct KindLog
{
    // Guards the three lists while kinds are built off the main thread. The assertions read them
    // without locking, so they belong after loaded has arrived or after the bank is gone.
    QMutex mutex;
    QList<QThread *> constructionThreads;
    QList<int> constructed;
    QList<int> destroyed;

    void clear()
    {
        const QMutexLocker locker(&mutex);
        constructionThreads.clear();
        constructed.clear();
        destroyed.clear();
    }
};

KindLog kindLog;

class RecordingKind : public Core::Tests::Test
{
public:
    RecordingKind(QUuid uuid, int ordinal)
        : m_uuid(uuid)
        , m_ordinal(ordinal)
    {
        const QMutexLocker locker(&kindLog.mutex);
        kindLog.constructionThreads.append(QThread::currentThread());
        kindLog.constructed.append(ordinal);
    }

    ~RecordingKind() override
    {
        const QMutexLocker locker(&kindLog.mutex);
        kindLog.destroyed.append(m_ordinal);
    }

    int ordinal() const { return m_ordinal; }

    QUuid uuid() const override { return m_uuid; }

    Core::Questions::Question *generate(const Models::TestVariant *, Core::Tests::RandomSource &,
        const std::vector<Core::Questions::Question *> &) override
    {
        return nullptr;
    }

private:
    QUuid m_uuid;
    int m_ordinal;
};

// A kind as every kind is written: its start-up hook hands its default constructor to the bank.
class AlphaKind final : public Core::Tests::Kind<AlphaKind, RecordingKind>
{
public:
    static constexpr char Uuid[] = "49768020-d29e-415c-9448-d8a50c6c2fad";

    AlphaKind()
        : Kind(alphaUuid, 1)
    { }
};

std::unique_ptr<Core::Tests::Test> makeAlpha()
{
    return std::make_unique<AlphaKind>();
}

std::unique_ptr<Core::Tests::Test> makeBeta()
{
    return std::make_unique<RecordingKind>(betaUuid, 2);
}

// Shares the id of makeAlpha() but has ordinal 3, so the log and find() can tell which of the two
// objects the bank kept.
std::unique_ptr<Core::Tests::Test> makeAlphaAgain()
{
    return std::make_unique<RecordingKind>(alphaUuid, 3);
}

} // namespace

class TestBankTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestSupport::failOnUnexpectedWarnings();
        // The log is global and outlives a test: destroying the previous bank has just written to
        // it, so it is emptied before the new bank exists.
        kindLog.clear();
        m_bank = std::make_unique<Services::TestBank>();
        QCOMPARE(Services::TestBank::applicationBank(), m_bank.get());
    }

    // Tests also call this themselves to destroy the bank early. The later call by the test
    // framework then resets an empty pointer and still finds no application bank.
    void cleanup()
    {
        m_bank.reset();
        QCOMPARE(Services::TestBank::applicationBank(), nullptr);
    }

    // Runs first: the start-up hooks of the process run once.
    void loadsKindsQueuedByStartupHooksOnThePool()
    {
        QVERIFY(!m_bank->hasPendingRegistrations());
        Misc::runQmlRegistrations();
        // Hooks that run a second time add nothing.
        Misc::runQmlRegistrations();
        QVERIFY(m_bank->hasPendingRegistrations());
        QCOMPARE(m_bank->count(), size_t(0));
        // Only the first bank is the one that kinds register in.
        const Services::TestBank other;
        QCOMPARE(Services::TestBank::applicationBank(), m_bank.get());

        QThread *loadedThread = nullptr;
        // A direct connection runs the lambda in whichever thread emits the signal. A queued one
        // would run it in the receiver's thread and hide an emission from the pool.
        connect(
            m_bank.get(), &Services::TestBank::loaded, this,
            [&loadedThread] { loadedThread = QThread::currentThread(); }, Qt::DirectConnection);
        QSignalSpy loaded(m_bank.get(), &Services::TestBank::loaded);
        QTest::ignoreMessage(QtInfoMsg, "Loading 2 tests");
        QTest::ignoreMessage(QtInfoMsg,
            QRegularExpression(uR"(^Loaded Services::TestBank\(0x[0-9a-f]+, 2 tests\) )"
                               R"(within \d+ ms in QThread\w*\(0x[0-9a-f]+.*\)$)"_s));
        m_bank->load();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(loadedThread, QThread::currentThread());

        // Two kinds were loaded, but only AlphaKind writes to the log. A single 1 also shows that
        // running the hooks twice did not queue it twice.
        QCOMPARE(kindLog.constructed, QList<int> { 1 });
        QCOMPARE(kindLog.constructionThreads.size(), 1);
        QVERIFY(kindLog.constructionThreads.front() != QThread::currentThread());
        QVERIFY(!m_bank->hasPendingRegistrations());
        QCOMPARE(m_bank->count(), size_t(2));
        QVERIFY(m_bank->contains(alphaUuid));
        QVERIFY(m_bank->contains(unreferencedUuid));
        QVERIFY(!m_bank->contains(betaUuid));
        QVERIFY(!m_bank->contains(QUuid()));
        QVERIFY(!m_bank->find(betaUuid));
        QCOMPARE(static_cast<RecordingKind *>(m_bank->find(alphaUuid))->ordinal(), 1);
        QCOMPARE(QVariant(m_bank->property("count")).toULongLong(), 2ULL);
        using KindBank = Misc::Bank<Core::Tests::Test, QUuid>;
        // qt_metacast() compares the class name as text, so the spacing must match exactly. The
        // result is compared with the address of the base subobject, which need not be that of the
        // whole bank.
        QCOMPARE(m_bank->qt_metacast("Misc::Bank<Core::Tests::Test,QUuid>"),
            static_cast<void *>(static_cast<KindBank *>(m_bank.get())));
    }

    void firstRegistrationOfAUuidWins()
    {
        // The order of queueing is the order of construction. The duplicate is built like the
        // others, since its id can only be read from the object; the bank then drops it.
        m_bank->addFactory(&makeAlpha);
        m_bank->addFactory(&makeBeta);
        m_bank->addFactory(&makeAlphaAgain);
        QSignalSpy loaded(m_bank.get(), &Services::TestBank::loaded);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Load"_s));
        QTest::ignoreMessage(QtWarningMsg,
            "Already registered: QUuid(\"{49768020-d29e-415c-9448-d8a50c6c2fad}\") - the new object "
            "is dropped");
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Loaded .*, 2 tests\\)"_s));
        m_bank->load();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(kindLog.constructed, (QList<int> { 1, 2, 3 }));
        QCOMPARE(kindLog.destroyed, QList<int> { 3 });
        QCOMPARE(m_bank->count(), size_t(2));
        QCOMPARE(static_cast<RecordingKind *>(m_bank->find(alphaUuid))->ordinal(), 1);

        const auto entries = m_bank->entries();
        QCOMPARE(entries.size(), size_t(2));
        QVERIFY(entries.front().first < entries.back().first);
        QCOMPARE(entries.front().second, m_bank->find(entries.front().first));

        cleanup();
        // Ordinal 3 was destroyed during the load, and 1 and 2 follow with the bank.
        QCOMPARE(kindLog.destroyed.size(), 3);
    }

    void aSecondLoadFindsNothingAndSignalsAgain()
    {
        // The "Loading" message counts the queued factories, the "Loaded" message the kinds then
        // in the bank. The three loads give 0 and 0, then 1 and 1 after beta is queued, then 0 and
        // 1: a factory leaves the queue once run, while its kind stays.
        QSignalSpy loaded(m_bank.get(), &Services::TestBank::loaded);
        QTest::ignoreMessage(QtInfoMsg, "Loading 0 tests");
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Loaded .*, 0 tests\\)"_s));
        m_bank->load();
        QVERIFY(loaded.wait(10000));
        m_bank->addFactory(&makeBeta);
        QTest::ignoreMessage(QtInfoMsg, "Loading 1 tests");
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Loaded .*, 1 tests\\)"_s));
        m_bank->load();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(m_bank->count(), size_t(1));
        QTest::ignoreMessage(QtInfoMsg, "Loading 0 tests");
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Loaded .*, 1 tests\\)"_s));
        m_bank->load();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(loaded.size(), 3);
        QCOMPARE(kindLog.constructed, QList<int> { 2 });
    }

    void destructionWaitsForARunningLoad()
    {
        // Static, so the factory can use them without capturing anything, like the plain functions
        // queued by the other tests.
        static QSemaphore started;
        static std::atomic<bool> finished = false;
        m_bank->addFactory([] {
            started.release();
            // Gives the destructor every chance to run while the load still writes into the bank.
            QThread::msleep(200);
            std::unique_ptr<Core::Tests::Test> kind = makeBeta();
            finished = true;
            return kind;
        });
        QSignalSpy loaded(m_bank.get(), &Services::TestBank::loaded);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Load"_s));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Loaded"_s));
        m_bank->load();
        // Waits until the factory is running. Without this the bank could be destroyed before the
        // load had begun, and the test would show nothing.
        started.acquire();
        cleanup();
        // The factory sets this only after its 200 ms sleep, so a destructor that did not wait
        // would leave it false here.
        QVERIFY(finished);
        QCOMPARE(kindLog.destroyed, QList<int> { 2 });
        // The continuation died with its context: nothing is delivered to the destroyed bank.
        QCoreApplication::processEvents();
        QCOMPARE(loaded.size(), 0);
    }

private:
    std::unique_ptr<Services::TestBank> m_bank;
};

QTEST_GUILESS_MAIN(TestBankTest)
#include "test_bank_test.moc"
