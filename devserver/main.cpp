#include <cstdio>

#include <QCommandLineParser>
#include <QCoreApplication>

#include "devserver/server.h"

using namespace Qt::StringLiterals;

// The stand-in server with the demo account, for running the program on one machine.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(u"trivola-devserver"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Local stand-in for the Trivola server, on 127.0.0.1 only."_s);
    parser.addHelpOption();
    const QCommandLineOption portOption(u"port"_s, u"Port to listen on; 0 takes a free one."_s, u"port"_s, u"0"_s);
    parser.addOption(portOption);
    parser.process(application);

    bool valid = false;
    const uint port = parser.value(portOption).toUInt(&valid);
    if (!valid || port > 65535) {
        std::fprintf(stderr, "Invalid port\n");
        return 1;
    }

    DevServer::Server server;
    server.addDemoData();
    if (server.listen(quint16(port)) == 0) {
        std::fprintf(stderr, "Cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    // The first line is read by scripts/run.sh.
    std::printf("Listening on %s\n", server.url().toString().toUtf8().constData());
    std::printf("Demo account: %s, password %s\n", DevServer::Server::demoMail().toUtf8().constData(),
        DevServer::Server::demoPassword().toUtf8().constData());
    std::fflush(stdout);
    return QCoreApplication::exec();
}
