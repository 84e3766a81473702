#pragma once

#include <QString>

#include "services/selection_fetcher.h"
#include "services/test_bank.h"
#include "services/test_variant_handler.h"
#include "support/fake_model_lookups.h"
#include "support/server_client.h"

namespace Models {
class TestVariant;
}

namespace TestSupport {

// The catalogue and variant services of one run of the program over the stand-in server, wired as the
// application wires them, with the models' lookups answered by them.
struct CatalogueClient : ServerClient
{
    // The id of the demo catalogue's text bank test, the UUID of its kind.
    static QString textBankTestId();

    // A loading bank holds a registration that its load has not run.
    explicit CatalogueClient(bool bankLoading = false);

    // Runs the start-up hooks, which queue the test kinds in the bank, and loads the bank; true once it has
    // loaded. The catalogue waits for the load.
    bool loadKinds();
    // Signs in (remembered, so that a later run can sign in offline), fetches the catalogue and waits for
    // the variants.
    bool signInAndFetch();
    // Signs in remembered and waits for the new token, which keys the offline copies again: what a later
    // run does before its first fetch.
    bool signInWithNewToken();
    // These services, for a scene to reach.
    SceneServices sceneServices();
    // The variant of that English name, or null.
    Models::TestVariant *variantNamed(const QString &name) const;

    Services::TestBank bank;
    Services::SelectionFetcher catalogue;
    Services::TestVariantHandler variants;
    FakeModelLookups lookups;
};

} // namespace TestSupport
