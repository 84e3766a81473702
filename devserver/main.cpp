#include <cstdio>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>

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
    // For a soak run of the program; without them the stand-in applies every request and answers it whole.
    const QCommandLineOption faultRateOption(u"fault-rate"_s,
        u"Probability, from 0 to 1, that a request that changes instances, tickets or poll answers, or reads "
        "the instances, gets a fault: the connection dropped before or after the change, a slow or garbled "
        "body, a 500 or a 503. None by default."_s,
        u"rate"_s, u"0"_s);
    const QCommandLineOption faultSeedOption(u"fault-seed"_s,
        u"Seed of the faults' generator: the same seed over the same requests draws the same faults. "
        "Drawn and printed when not given."_s,
        u"seed"_s);
    const QCommandLineOption recordsOption(u"records"_s,
        u"JSON file of the instances, tickets, poll answers and faults injected, replaced after every change."_s,
        u"file"_s);
    parser.addOptions({ faultRateOption, faultSeedOption, recordsOption });
    // Ends the program itself for --help and for an unknown option, so the code below sees only
    // options declared above.
    parser.process(application);

    bool valid = false;
    const uint port = parser.value(portOption).toUInt(&valid);
    // The upper bound matters because of the cast to quint16 below: 65536 would wrap to 0 and take
    // a free port instead of failing.
    if (!valid || port > 65535) {
        std::fprintf(stderr, "Invalid port\n");
        return 1;
    }
    const double faultRate = parser.value(faultRateOption).toDouble(&valid);
    if (!valid || !(faultRate >= 0 && faultRate <= 1)) {
        std::fprintf(stderr, "Invalid fault rate: it goes from 0 to 1\n");
        return 1;
    }
    // Without the option, valid keeps the true of the rate check, so a drawn seed passes the test
    // below.
    const quint32 faultSeed = parser.isSet(faultSeedOption) ? parser.value(faultSeedOption).toUInt(&valid)
                                                            : QRandomGenerator::global()->generate();
    if (!valid) {
        std::fprintf(stderr, "Invalid fault seed\n");
        return 1;
    }

    DevServer::Server server;
    server.addDemoData();
    if (faultRate > 0)
        server.setRandomFaults(faultRate, faultSeed);
    // The server has logged why.
    if (parser.isSet(recordsOption) && !server.setRecordsFile(parser.value(recordsOption)))
        return 1;
    if (server.listen(quint16(port)) == 0) {
        std::fprintf(stderr, "Cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    // The first line is read by scripts/run.sh.
    std::printf("Listening on %s\n", server.url().toString().toUtf8().constData());
    std::printf("Demo account: %s, password %s\n", DevServer::Server::demoMail().toUtf8().constData(),
        DevServer::Server::demoPassword().toUtf8().constData());
    // Printing the seed lets a run with a drawn one be repeated through --fault-seed.
    if (faultRate > 0)
        std::printf("Random faults: rate %g, seed %u\n", faultRate, faultSeed);
    // Output to a pipe or file is buffered, and exec() blocks, so without the flush a waiting
    // script would not see the address.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
