/*
 * Drives Misc::Logger through Qt's own logging calls and compares three outcomes: the entries it
 * stores, the lines in its file and what it forwards to the handler installed before it. That
 * earlier handler is recordPrinted, which notes each message in a mutex-guarded list and passes it
 * on to QtTest's handler, so that QTest::ignoreMessage still sees it. It has to be installed
 * before the first logger is made, which initTestCase does. Each test makes its own logger, while
 * init points the cache back to the shared temporary directory and empties the list.
 */
#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QRegularExpression>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "app/console_capture.h"
#include "app/logger.h"
#include "support/unexpected_warnings.h"
#include "support/write_all.h"

using namespace Qt::StringLiterals;
using TestSupport::writeAll;

namespace {

Q_LOGGING_CATEGORY(lcCustom, "Custom")

// What reached the handler that was installed before the logger's, that is, the console.
QMutex printedMutex;
QStringList printed;
// QtTest's handler, as returned by qInstallMessageHandler. It checks messages against
// QTest::ignoreMessage, so without forwarding to it the announced messages would count as missing.
QtMessageHandler testlibHandler = nullptr;

// The message "held" stays a while in the console's handler, that is, inside the logger's handler; set when
// the test destroyed its logger meanwhile.
QSemaphore heldEntered;
QSemaphore loggerGone;
std::atomic<bool> goneWhileHeld = false;

void recordPrinted(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message == u"held"_s) {
        // Tells the test that this thread is now inside the handler, then gives it 500 ms to
        // finish destroying the logger. When the destructor waits for this call, loggerGone cannot
        // be released in time, so the passing case is the timeout, which yields false.
        heldEntered.release();
        goneWhileHeld = loggerGone.tryAcquire(1, 500);
    }
    {
        const QMutexLocker locker(&printedMutex);
        printed.append(message);
    }
    // Called after the inner block has released the mutex, so that other threads can record or
    // read messages while this one is being output.
    testlibHandler(type, context, message);
}

QStringList printedMessages()
{
    const QMutexLocker locker(&printedMutex);
    return printed;
}

// "number category type message" per stored entry.
QStringList describe(const std::map<quint64, Misc::Logger::Entry> &messages)
{
    QStringList result;
    // The map iterates by ascending number, so the list is in numbering order whatever the
    // categories or types. The three strings go in through one arg() call, which keeps a "%1"
    // inside a message from being taken for a placeholder.
    for (const auto &[number, entry] : messages)
        result.append(u"%1 %2 %3 %4"_s.arg(number).arg(entry.category, entry.type, entry.message));
    return result;
}

QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    // The marker makes a file that cannot be opened differ from an empty one in a comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The name, without extension, that a log file of the given second has. A UTC time such as
// 2026-01-02T03:04:05Z becomes 2026-01-02T03-04-05Z.
QString fileStem(const QDateTime &time)
{
    return time.toString(Qt::ISODate).replace(u':', u'-');
}

} // namespace

class LoggerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void writesFormattedLinesToTheFile();
    void storesMessagesNumberedFromZero();
    void erasesOnlyTheGivenMessages();
    void numbersConcurrentMessagesOnce();
    void dropsMessagesOnceDestroyed();
    void waitsForAMessageHandledOnAnotherThread();
    void keepsTheFirstLoggerDesignated();
    void neverReusesAFileOfTheSameSecond();
    void keepsMessagesWhenTheDirectoryCannotBeMade();
    void relogsConsoleOutputWithoutApplication();

private:
    // Shared by the tests, so log files of earlier ones may still lie in it. A test that depends
    // on which files exist uses a path of its own below it.
    QTemporaryDir m_cache;
};

void LoggerTest::initTestCase()
{
    QVERIFY(m_cache.isValid());
    // Both names become part of the path that QStandardPaths gives for the cache location, so they
    // are set before any logger asks for it.
    QCoreApplication::setOrganizationName(u"Trivola"_s);
    QCoreApplication::setApplicationName(u"logger_test"_s);
    // Installed before the first logger, so that the logger forwards to it.
    testlibHandler = qInstallMessageHandler(&recordPrinted);
    // Without buffering, what stdio prints reaches the descriptor at once, instead of being
    // flushed later into a capture that has started meanwhile.
    const std::scoped_lock lock(Misc::ConsoleCapture::mutex());
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::setvbuf(stderr, nullptr, _IONBF, 0);
}

void LoggerTest::init()
{
    TestSupport::failOnUnexpectedWarnings();
    // Set anew for each test, because two of them point the variable elsewhere.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
    const QMutexLocker locker(&printedMutex);
    printed.clear();
}

void LoggerTest::cleanup()
{
    // A failed check returns from a test early, so the capture is also stopped here. This runs
    // after tests that never started one as well.
    Misc::ConsoleCapture::stop();
}

void LoggerTest::writesFormattedLinesToTheFile()
{
    // Declared outside the block, so that the file is read after the logger has been destroyed.
    QString fileName;
    {
        Misc::Logger logger;
        fileName = logger.fileName();
        qInfo("plain %d", 1);
        // Streaming a QString into QDebug adds quotes and separates the items with spaces, hence
        // streamed "text" 2 in the file.
        qCDebug(lcCustom) << "streamed" << u"text"_s << 2;
        QTest::ignoreMessage(QtWarningMsg, "careful");
        qCWarning(lcCustom) << "careful";
    }

    const QFileInfo file(fileName);
    QCOMPARE(file.absolutePath(), QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    // The optional number is the suffix of a name whose second was already taken.
    QVERIFY2(QRegularExpression(u"^\\d{4}-\\d\\d-\\d\\dT\\d\\d-\\d\\d-\\d\\dZ(-\\d+)?\\.log$"_s)
                 .match(file.fileName())
                 .hasMatch(),
        qPrintable(file.fileName()));
    QCOMPARE(readAll(fileName),
        QByteArray("[default.info] plain 1\n"
                   "[Custom.debug] streamed \"text\" 2\n"
                   "[Custom.warning] careful\n"));
}

void LoggerTest::storesMessagesNumberedFromZero()
{
    Misc::Logger logger;
    qCDebug(lcCustom) << "d";
    qInfo() << "i";
    QTest::ignoreMessage(QtWarningMsg, "w");
    qCWarning(lcCustom) << "w";
    QTest::ignoreMessage(QtCriticalMsg, "c");
    qCritical() << "c";

    QCOMPARE(describe(logger.messages()),
        QStringList(
            { u"0 Custom debug d"_s, u"1 default info i"_s, u"2 Custom warning w"_s, u"3 default critical c"_s }));
}

void LoggerTest::erasesOnlyTheGivenMessages()
{
    Misc::Logger logger;
    qInfo("a");
    qInfo("b");
    qInfo("c");

    // Number 7 was never given, so this also checks that an unknown number is passed over without
    // touching the others.
    logger.eraseMessages({ 0, 2, 7 });
    QCOMPARE(describe(logger.messages()), QStringList({ u"1 default info b"_s }));

    // Numbers are never given twice, erased or not.
    qInfo("d");
    QCOMPARE(describe(logger.messages()), QStringList({ u"1 default info b"_s, u"3 default info d"_s }));
}

void LoggerTest::numbersConcurrentMessagesOnce()
{
    constexpr int threadCount = 4;
    constexpr int messageCount = 100;
    QString fileName;
    std::map<quint64, Misc::Logger::Entry> messages;
    {
        Misc::Logger logger;
        fileName = logger.fileName();
        std::vector<std::thread> threads;
        for (int t = 0; t < threadCount; ++t) {
            threads.emplace_back([t] {
                for (int m = 0; m < messageCount; ++m)
                    qInfo("t%d m%d", t, m);
            });
        }
        for (std::thread &thread : threads)
            thread.join();
        // Copied while the logger still exists; the block's end then closes it before the file is
        // read.
        messages = logger.messages();
    }

    // With 4 threads of 100 messages, 400 distinct keys running from 0 to 399 leave no room for a
    // gap or a duplicate.
    QCOMPARE(messages.size(), std::size_t(threadCount * messageCount));
    QCOMPARE(messages.begin()->first, 0u);
    QCOMPARE(messages.rbegin()->first, quint64(threadCount * messageCount - 1));
    QStringList stored;
    for (const auto &[number, entry] : messages)
        stored.append(entry.message);
    QStringList lines = QString::fromUtf8(readAll(fileName)).split(u'\n', Qt::SkipEmptyParts);
    QStringList expected;
    QStringList expectedLines;
    for (int t = 0; t < threadCount; ++t) {
        for (int m = 0; m < messageCount; ++m) {
            expected.append(u"t%1 m%2"_s.arg(t).arg(m));
            expectedLines.append(u"[default.info] t%1 m%2"_s.arg(t).arg(m));
        }
    }
    // The threads interleave differently on each run, so both sides are sorted and only the
    // contents count. Text order puts "t0 m10" before "t0 m2", which does no harm as it applies to
    // both lists.
    stored.sort();
    expected.sort();
    QCOMPARE(stored, expected);
    lines.sort();
    expectedLines.sort();
    QCOMPARE(lines, expectedLines);
}

void LoggerTest::dropsMessagesOnceDestroyed()
{
    QString fileName;
    {
        Misc::Logger logger;
        fileName = logger.fileName();
        qInfo("kept");
    }
    QCOMPARE(Misc::Logger::instance(), nullptr);

    {
        const QMutexLocker locker(&printedMutex);
        // Removes "kept", so that anything found in the list below was printed after the logger's
        // end.
        printed.clear();
    }
    qInfo("dropped");
    // Not announced with ignoreMessage, because it must not reach QtTest's handler at all.
    qWarning("dropped as well");

    QCOMPARE(printedMessages(), QStringList());
    QCOMPARE(readAll(fileName), QByteArray("[default.info] kept\n"));
}

// As the console capture's reader may do at exit: a thread is inside the handler when the logger goes. The
// destructor waits for it, and its line still reaches the file.
void LoggerTest::waitsForAMessageHandledOnAnotherThread()
{
    auto logger = std::make_unique<Misc::Logger>();
    const QString fileName = logger->fileName();
    // Declared after the logger and joining by itself, the thread ends before the logger does even
    // if the next check returns early.
    std::jthread thread([] { qInfo("held"); });
    QVERIFY(heldEntered.tryAcquire(1, 10000));
    // Has to block until recordPrinted returns. Only then is loggerGone released, too late for the
    // 500 ms wait; a destructor that returned early would let that wait succeed and set
    // goneWhileHeld.
    logger.reset();
    loggerGone.release();
    thread.join();
    QVERIFY(!goneWhileHeld);
    QCOMPARE(readAll(fileName), QByteArray("[default.info] held\n"));
}

void LoggerTest::keepsTheFirstLoggerDesignated()
{
    Misc::Logger first;
    QCOMPARE(Misc::Logger::instance(), &first);
    {
        QTest::ignoreMessage(QtWarningMsg, "The Logger is already created");
        Misc::Logger second;
        QCOMPARE(Misc::Logger::instance(), &first);
        QVERIFY(second.fileName() != first.fileName());
        qInfo("while two exist");
        // The second logger stores nothing even while it exists: messages go to the designated one
        // alone.
        QCOMPARE(describe(second.messages()), QStringList());
    }
    QCOMPARE(Misc::Logger::instance(), &first);
    qInfo("after the second");

    // Number 0 is the warning raised by making the second logger, which the first one stored like
    // any other message.
    QCOMPARE(describe(first.messages()),
        QStringList({ u"0 Logger warning The Logger is already created"_s, u"1 default info while two exist"_s,
            u"2 default info after the second"_s }));
    // Handled once: a second installation of the handler would print every message twice.
    QCOMPARE(printedMessages().count(u"while two exist"_s), 1);
}

void LoggerTest::neverReusesAFileOfTheSameSecond()
{
    // A directory of its own, so that only the files made below decide which suffix is free.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.filePath(u"same-second"_s)));
    const QDir directory(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    QVERIFY(directory.mkpath(u"."_s));
    // Earlier runs in this second and the next ones, the first of them already with a second file.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QStringList earlier;
    // The logger is made slightly later than now was read, so five consecutive seconds are
    // prepared in case the clock moves on.
    for (int second = 0; second < 5; ++second) {
        const QString stem = fileStem(now.addSecs(second));
        for (const QString &name : { stem + u".log"_s, stem + u"-1.log"_s }) {
            QFile file(directory.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("earlier run\n");
            earlier.append(file.fileName());
        }
    }

    Misc::Logger logger;
    qInfo("this run");

    const QString name = QFileInfo(logger.fileName()).fileName();
    QVERIFY2(!name.contains(u':'), qPrintable(name));
    const QRegularExpressionMatch match
        = QRegularExpression(u"^(\\d{4}-\\d\\d-\\d\\dT\\d\\d-\\d\\d-\\d\\dZ)-2\\.log$"_s).match(name);
    QVERIFY2(match.hasMatch(), qPrintable(name));
    // The captured second must be one of those prepared; with its plain name and "-1" both taken,
    // "-2" is the first free one.
    QVERIFY(earlier.contains(directory.filePath(match.captured(1) + u".log"_s)));
    QCOMPARE(readAll(logger.fileName()), QByteArray("[default.info] this run\n"));
    for (const QString &fileName : std::as_const(earlier))
        QCOMPARE(readAll(fileName), QByteArray("earlier run\n"));
}

void LoggerTest::keepsMessagesWhenTheDirectoryCannotBeMade()
{
    // A regular file where a parent directory should be.
    const QString blocker = m_cache.filePath(u"blocker"_s);
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("XDG_CACHE_HOME", QFile::encodeName(blocker));
    const QString directory = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // Confirms that the cache path runs through the regular file, without which creating the
    // directory could succeed.
    QVERIFY(directory.startsWith(blocker));

    QTest::ignoreMessage(
        QtWarningMsg, u"Error when creating the log directory \"%1\""_s.arg(directory).toUtf8().constData());
    // The path is escaped because it is inserted into a pattern, and \S asks for a reason after
    // the colon.
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(u"^Error when opening the log file \"%1/[^\"]+\\.log\": \\S.*$"_s.arg(
            QRegularExpression::escape(directory))));
    Misc::Logger logger;
    QVERIFY(!QFile::exists(logger.fileName()));

    qInfo("still stored");
    // The two warnings about the directory and the file took numbers 0 and 1.
    QCOMPARE(describe(logger.messages()).last(), u"2 default info still stored"_s);
    QVERIFY(printedMessages().contains(u"still stored"_s));
}

void LoggerTest::relogsConsoleOutputWithoutApplication()
{
    QVERIFY(!QCoreApplication::instance());
    Misc::Logger logger;
    Misc::ConsoleCapture::start();

    // No event loop to post to: the reader logs complete lines itself.
    QTest::ignoreMessage(QtWarningMsg, "oops");
    // The empty line between the two is not logged, so "b" directly follows "a" in the numbering.
    writeAll(STDOUT_FILENO, "a\n\nb\n");
    writeAll(STDERR_FILENO, "oops\n");
    // The reader works on its own thread, so the entries are polled for.
    QTRY_COMPARE(
        describe(logger.messages()), QStringList({ u"0 Std info a"_s, u"1 Std info b"_s, u"2 Std warning oops"_s }));

    // An unterminated line goes with the next message.
    writeAll(STDOUT_FILENO, "tail");
    qInfo("message");
    // The message overtakes the waiting text: it gets 3 and "tail" gets 4. Slicing at 3 is valid
    // because the comparison above already found three entries.
    QTRY_COMPARE(
        describe(logger.messages()).sliced(3), QStringList({ u"3 default info message"_s, u"4 Std info tail"_s }));
    // Stopped while the logger still exists; cleanup would run only after its destruction.
    Misc::ConsoleCapture::stop();
}

// Creates no QCoreApplication, which the console test requires.
QTEST_APPLESS_MAIN(LoggerTest)

#include "logger_test.moc"
