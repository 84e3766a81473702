/*
 * Tests Misc::ConsoleCapture together with Misc::Logger: text written to descriptors 1 and 2 while
 * the capture is on has to come back as log entries of category Std. init() gives each test a new
 * logger and starts the capture, and cleanup() stops it and drains what is left. Captured text
 * reaches the logger through the event loop, so the tests send posted events or wait with
 * QTRY_COMPARE before they look for it. A message logged meanwhile is stored ahead of the text
 * printed before it. The capture is state of the whole process, which makes the order of the tests
 * matter.
 */
#include <atomic>
#include <barrier>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include "app/console_capture.h"
#include "app/logger.h"
#include "support/unexpected_warnings.h"
#include "support/write_all.h"

using namespace Qt::StringLiterals;
using TestSupport::writeAll;

namespace {

// "category type message" per stored entry, in sequence order.
QStringList describe(const Misc::Logger &logger)
{
    QStringList result;
    for (const auto &[number, entry] : logger.messages())
        result.append(u"%1 %2 %3"_s.arg(entry.category, entry.type, entry.message));
    return result;
}

} // namespace

class ConsoleCaptureTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void relogsCapturedTextAfterTheMessage_data();
    void relogsCapturedTextAfterTheMessage();
    void relogsCompleteLinesWithoutAMessage();
    void leavesTheConsoleAloneWhileStopped();
    void relogsEveryLineOnceWhenThreadsPrintAndLog();
    void neverBlocksAWriterOnAFullPipe();
    // Last: the capture stays off for the rest of the process.
    void givesUpWhenADescriptorCannotBeDuplicated();

private:
    QTemporaryDir m_cache;
    std::optional<Misc::Logger> m_logger;
};

void ConsoleCaptureTest::initTestCase()
{
    QVERIFY(m_cache.isValid());
    // Set before the first logger exists: QStandardPaths takes the cache location from this
    // variable, and the temporary directory goes with the test object.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
    const std::scoped_lock lock(Misc::ConsoleCapture::mutex());
    // Without buffers, printed text reaches the descriptor at once. Buffered text could come out
    // after the capture was switched on or off, and so on the wrong side.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::setvbuf(stderr, nullptr, _IONBF, 0);
}

void ConsoleCaptureTest::init()
{
    TestSupport::failOnUnexpectedWarnings();
    m_logger.emplace();
    Misc::ConsoleCapture::start();
}

void ConsoleCaptureTest::cleanup()
{
    Misc::ConsoleCapture::stop();
    // Takes what the test library printed while the capture was on, a failure report for instance, so
    // that it reaches the console now rather than the next test's logger.
    qInfo("End of the test");
    // Delivers the pending entries while the logger still exists; it is destroyed only after that.
    QCoreApplication::sendPostedEvents();
    m_logger.reset();
}

void ConsoleCaptureTest::relogsCapturedTextAfterTheMessage_data()
{
    QTest::addColumn<int>("fd");
    QTest::addColumn<QByteArray>("printed");
    QTest::addColumn<QStringList>("relogged");

    QTest::newRow("empty lines skipped") << STDOUT_FILENO << QByteArray("a\n\nb\n")
                                         << QStringList({ u"Std info a"_s, u"Std info b"_s });
    QTest::newRow("standard error as warnings") << STDERR_FILENO << QByteArray("first\nsecond\n")
                                                << QStringList({ u"Std warning first"_s, u"Std warning second"_s });
    QTest::newRow("formatted by the handler")
        << STDOUT_FILENO << QByteArray("[Std.info] echoed\nfresh\n") << QStringList({ u"Std info fresh"_s });
    QTest::newRow("unterminated line") << STDOUT_FILENO << QByteArray("tail") << QStringList({ u"Std info tail"_s });
    QTest::newRow("spaces kept") << STDOUT_FILENO << QByteArray("  indented \"quoted\" \n")
                                 << QStringList({ u"Std info   indented \"quoted\" "_s });
}

void ConsoleCaptureTest::relogsCapturedTextAfterTheMessage()
{
    QFETCH(int, fd);
    QFETCH(QByteArray, printed);
    QFETCH(QStringList, relogged);

    // Lines from standard error are logged as real warnings, which would fail the test unless
    // announced. Each is announced by its bare text: "Std warning first" loses its 12 leading
    // characters and leaves "first".
    if (fd == STDERR_FILENO) {
        for (const QString &line : std::as_const(relogged))
            QTest::ignoreMessage(QtWarningMsg, line.sliced(u"Std warning "_s.size()).toUtf8().constData());
    }
    writeAll(fd, printed);
    qInfo("message");
    // Handling the message only posts the captured text. For "a\n\nb\n" the logger holds one entry
    // here and three once the events are sent, with a and b behind the message.
    QCOMPARE(describe(*m_logger), QStringList({ u"default info message"_s }));

    QCoreApplication::sendPostedEvents();
    QCOMPARE(describe(*m_logger), QStringList({ u"default info message"_s }) + relogged);
}

void ConsoleCaptureTest::relogsCompleteLinesWithoutAMessage()
{
    writeAll(STDOUT_FILENO, "first\npart");
    // No message is logged here, so the waiting event loop alone must bring in the finished line.
    QTRY_COMPARE(describe(*m_logger), QStringList({ u"Std info first"_s }));

    // An unterminated line waits for its end.
    QTest::qWait(100);
    QCOMPARE(describe(*m_logger), QStringList({ u"Std info first"_s }));
    writeAll(STDOUT_FILENO, "ial\n");
    QTRY_COMPARE(describe(*m_logger), QStringList({ u"Std info first"_s, u"Std info partial"_s }));
}

void ConsoleCaptureTest::leavesTheConsoleAloneWhileStopped()
{
    Misc::ConsoleCapture::stop();
    writeAll(STDOUT_FILENO, "to the console before a message\n");
    // Handling a message pauses and resumes the capture, which must not start it again.
    qInfo("while stopped");
    writeAll(STDOUT_FILENO, "to the console after a message\n");
    Misc::ConsoleCapture::start();
    writeAll(STDOUT_FILENO, "captured\n");
    qInfo("started again");

    QCoreApplication::sendPostedEvents();
    QCOMPARE(describe(*m_logger),
        QStringList({ u"default info while stopped"_s, u"default info started again"_s, u"Std info captured"_s }));
}

void ConsoleCaptureTest::relogsEveryLineOnceWhenThreadsPrintAndLog()
{
    constexpr int threadCount = 4;
    constexpr int rounds = 25;
    // Everyone prints, then everyone logs at once: the handlers race for the same captured text.
    std::barrier sync(threadCount);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([t, &sync] {
            for (int r = 0; r < rounds; ++r) {
                writeAll(STDOUT_FILENO, u"printed t%1 r%2.\n"_s.arg(t).arg(r).toUtf8());
                // The first wait lets all four lines be printed before anyone logs; the second
                // keeps the next round's printing out of this round's logging.
                sync.arrive_and_wait();
                qInfo("logged t%d r%d.", t, r);
                sync.arrive_and_wait();
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();

    // 4 threads times 25 rounds give 100 printed and 100 logged lines, so 200 entries; the
    // relogged ones still have to pass through the event loop.
    QTRY_COMPARE(m_logger->messages().size(), std::size_t(2 * threadCount * rounds));
    const QStringList stored = describe(*m_logger);
    for (int t = 0; t < threadCount; ++t) {
        for (int r = 0; r < rounds; ++r) {
            const QString printed = u"printed t%1 r%2."_s.arg(t).arg(r);
            // The full stop matters to filter(), which looks for parts of entries: without it r2
            // would also match r20 to r24.
            const QString logged = u"logged t%1 r%2."_s.arg(t).arg(r);
            QCOMPARE(stored.count(u"Std info "_s + printed), 1);
            QCOMPARE(stored.count(u"default info "_s + logged), 1);
            // Nor did the console output of one handler get captured while another resumed the capture.
            QCOMPARE(stored.filter(logged).size(), 1);
        }
    }
}

void ConsoleCaptureTest::neverBlocksAWriterOnAFullPipe()
{
    // Twice what a pipe holds, and no message logged meanwhile that would drain it.
    const auto payload = std::make_shared<const QByteArray>(QByteArray(128 * 1024, 'x') + '\n');
    // Shared with the writer rather than captured by reference: if the thread is detached below,
    // it outlives this function's variables.
    const auto written = std::make_shared<std::atomic<bool>>(false);
    std::thread writer([payload, written] {
        writeAll(STDOUT_FILENO, *payload);
        written->store(true);
    });
    if (!QTest::qWaitFor([&] { return written->load(); }, 60000)) {
        // Joining a blocked thread would hang the test, and destroying one that is still joinable
        // ends the process.
        writer.detach();
        // For the failure to reach the console.
        Misc::ConsoleCapture::stop();
        QFAIL("The write to standard output is still blocked");
    }
    writer.join();

    QTRY_COMPARE(m_logger->messages().size(), std::size_t(1));
    const Misc::Logger::Entry entry = m_logger->messages().begin()->second;
    QCOMPARE(entry.category, u"Std"_s);
    QCOMPARE(entry.type, u"info"_s);
    // 128 * 1024 = 131072 characters in one entry: the line is put together across several pipe
    // loads and loses only its newline.
    QCOMPARE(entry.message.size(), payload->size() - 1);
    QVERIFY(entry.message == QString::fromLatin1(payload->chopped(1)));
}

void ConsoleCaptureTest::givesUpWhenADescriptorCannotBeDuplicated()
{
    Misc::ConsoleCapture::stop();
    // Device and inode together identify the file behind a descriptor, so equal values before and
    // after show that neither one was redirected to a pipe.
    struct stat outputBefore = {};
    struct stat errorBefore = {};
    QCOMPARE(::fstat(STDOUT_FILENO, &outputBefore), 0);
    QCOMPARE(::fstat(STDERR_FILENO, &errorBefore), 0);

    const int console = ::dup(STDOUT_FILENO);
    QVERIFY(console >= 0);
    ::close(STDOUT_FILENO);
    // Descriptor 1 cannot be duplicated (EBADF): not a failure worth retrying.
    Misc::ConsoleCapture::start();
    // Standard output comes back before anything is checked, as a failing check returns at once
    // and would leave it closed for the failure report.
    const bool restored = ::dup2(console, STDOUT_FILENO) == STDOUT_FILENO;
    ::close(console);
    QVERIFY(restored);

    // Given up for the rest of the run.
    Misc::ConsoleCapture::start();
    struct stat outputAfter = {};
    struct stat errorAfter = {};
    QCOMPARE(::fstat(STDOUT_FILENO, &outputAfter), 0);
    QCOMPARE(::fstat(STDERR_FILENO, &errorAfter), 0);
    QCOMPARE(outputAfter.st_ino, outputBefore.st_ino);
    QCOMPARE(outputAfter.st_dev, outputBefore.st_dev);
    QCOMPARE(errorAfter.st_ino, errorBefore.st_ino);
    QCOMPARE(errorAfter.st_dev, errorBefore.st_dev);

    writeAll(STDOUT_FILENO, "to the console\n");
    qInfo("probe");
    QCoreApplication::sendPostedEvents();
    QCOMPARE(describe(*m_logger), QStringList({ u"default info probe"_s }));
}

// The slots run in the order of their declaration, which keeps the test that turns the capture off
// for good at the end.
QTEST_GUILESS_MAIN(ConsoleCaptureTest)

#include "console_capture_test.moc"
