#include "support/private_display.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace TestSupport {

PrivateDisplay::PrivateDisplay()
{
    // The server picks a free display number itself and writes it once it takes connections.
    m_server.setProgram(u"Xvfb"_s);
    m_server.setArguments(
        { u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1280x1024x24"_s, u"-nolisten"_s, u"tcp"_s });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Not the sanitizer runtime that the GUI tests preload: the server is not instrumented.
    environment.remove(u"LD_PRELOAD"_s);
    m_server.setProcessEnvironment(environment);
    m_server.setStandardErrorFile(QProcess::nullDevice());
    m_server.start();
    while (m_server.waitForReadyRead(10000)) {
        if (m_server.canReadLine()) {
            m_name = u':' + QString::fromLatin1(m_server.readLine().trimmed());
            return;
        }
    }
    qWarning() << "No X server of its own:" << m_server.errorString();
}

PrivateDisplay::~PrivateDisplay()
{
    m_server.terminate();
    if (!m_server.waitForFinished(5000))
        m_server.kill();
}

const QString &PrivateDisplay::name() const
{
    return m_name;
}

} // namespace TestSupport
