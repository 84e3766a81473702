#pragma once

#include <QProcess>
#include <QString>

namespace TestSupport {

// An X server of the test's own (Xvfb) for a program that it runs: tests that run side by side on one
// display cover each other's windows, and a window fully covered is not exposed and draws no frame.
class PrivateDisplay final
{
    Q_DISABLE_COPY_MOVE(PrivateDisplay)

public:
    PrivateDisplay();
    ~PrivateDisplay();

    // Its name for DISPLAY (":N"), empty when the server did not start.
    const QString &name() const;

private:
    QProcess m_server;
    QString m_name;
};

} // namespace TestSupport
