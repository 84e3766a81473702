#pragma once

#include <functional>

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QProcess;

namespace TestSupport {

// A home of its own for the program run as a process: its cache and settings folders, and, once
// installed, its own copy of the executable with the resource packs that the pack tool builds beside
// it. A run takes the build's executable until then.
class ProgramHome final
{
    Q_DISABLE_COPY_MOVE(ProgramHome)

public:
    using EnvironmentChange = std::function<void(QProcessEnvironment &)>;
    // Called once the program has started, to act on it while it runs (send it a signal, say).
    using WhileRunning = std::function<void(QProcess &)>;

    struct Run
    {
        int exitCode = -1;
        QString out;
        QString err;
        // The lines of the log file that the run wrote in its cache.
        QStringList log;
        qint64 elapsedMs = 0;
    };

    ProgramHome() = default;

    bool isValid() const;
    QString filePath(const QString &name) const;

    // Copies the build's executable into the home, with an empty folder for its packs.
    bool install();
    // Builds the pack of the folder as external_resources/<name> of the home; false, with the pack
    // tool's errors in a warning, when it fails.
    bool pack(const QString &folder, const QString &name) const;

    // Runs the program with the arguments, its cache cleared first, on the offscreen platform unless
    // change says otherwise, the event loop running meanwhile. When it does not end in time it is killed;
    // when it ends otherwise than expected, what it printed is passed on in a warning, for the check that
    // then fails. The exit code is -1 when a signal ended the program.
    Run run(const QStringList &arguments, int expectedExitCode = 0, const EnvironmentChange &change = {},
        const WhileRunning &whileRunning = {});

private:
    QTemporaryDir m_home;
    bool m_installed = false;
};

} // namespace TestSupport
