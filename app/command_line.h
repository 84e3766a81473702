#pragma once

#include <optional>

#include <QCommandLineOption>
#include <QCommandLineParser>

// The program's options, declared in the order of the help listing. Help, version and errors are
// printed here rather than by the parser, which would end the process with exit() while the
// application object and the pool tasks are alive.
class CommandLine final
{
    Q_DISABLE_COPY_MOVE(CommandLine)

public:
    enum class Outcome { Run, Exit, Fail };

    CommandLine();

    // Whether the arguments ask only for a text (the help, the help with Qt's options, the version),
    // so that the program needs no display. Callable before the application object exists.
    bool asksOnlyForText(const QStringList &arguments);

    // Parses, and prints the help, the version or the error. Run means go on; Exit (code 0) and
    // Fail (code 1) mean return from main.
    Outcome process(const QStringList &arguments);

    // Milliseconds; a value that does not parse or whose milliseconds do not fit is rejected with
    // the warning and gives no value.
    std::optional<qint64> forcedAllottedTime() const;
    std::optional<quint64> forcedSeed() const;
    QString autostartTest() const;
    QString autostartVariant() const;
    bool takeScreenshots() const;
    bool benchmark() const;
    bool disableCountdown() const;
    bool disableTelemetry() const;

    // "qrc:/benchmark.qml" for a benchmark without the screenshot tour, else "qrc:/main.qml".
    QUrl firstScene() const;

private:
    // Declares the options on parser, in the order of the help listing.
    void declareOptions(QCommandLineParser &parser) const;
    // The help followed by the options that Qt's application object takes (-platform and the like).
    QString helpTextWithQtOptions() const;

    QCommandLineParser m_parser;
    QCommandLineOption m_forceAllottedTime;
    QCommandLineOption m_benchmark;
    QCommandLineOption m_disableCountdown;
    QCommandLineOption m_takeScreenshots;
    QCommandLineOption m_autostartVariant;
    QCommandLineOption m_forceSeed;
    QCommandLineOption m_autostartTest;
    QCommandLineOption m_disableTelemetry;
};
