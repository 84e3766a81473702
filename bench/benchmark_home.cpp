// Leaves in the settings of XDG_CONFIG_HOME what the benchmark mode of the program reads offline: the
// catalogue and the variants that the stand-in server named by TRIVOLA_SERVER_URL offers its demo account,
// fetched as the program fetches them, with the sign-in remembered, as a user's last run leaves them.

#include <cstdio>

#include <QGuiApplication>

#include "misc/build_config.h"
#include "support/catalogue_client.h"

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    // The program's own settings, and the version that the server asks of a client.
    QCoreApplication::setOrganizationName(u"Trivola"_s);
    QCoreApplication::setApplicationName(u"Trivola"_s);
    QCoreApplication::setApplicationVersion(QString::fromUtf8(TRIVOLA_VERSION));
    const QGuiApplication application(argc, argv);
    TestSupport::CatalogueClient client;
    if (!client.signInAndFetch()) {
        std::fputs("Could not fetch the catalogue and its variants from the stand-in server\n", stderr);
        return 1;
    }
    std::printf("%lld variants fetched\n", static_cast<long long>(client.variants.testVariants().size()));
    return 0;
}
