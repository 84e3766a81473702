#pragma once

#include <memory>

#include "services/design.h"
#include "services/localization.h"
#include "support/scene_services.h"
#include "support/scene_window.h"

class ApplicationEngine;

namespace TestSupport {

// The project's main scene, packs/main/main.qml of the sources, on an application engine as the
// application shows it: with a design and a localization of its own, in English, and the services
// given, published with them as the application publishes its own. The start-up hooks have run.
class MainScene final : public SceneWindow
{
    Q_DISABLE_COPY_MOVE(MainScene)

public:
    explicit MainScene(SceneServices services = {});
    // The engine goes first, then the dialog queue that the scene showed.
    ~MainScene();

    // Loads the scene and waits for its window; false when it has none.
    bool load();

    ApplicationEngine &engine() const;
    Services::Design &design();
    Services::Localization &localization();

private:
    Services::Design m_design;
    Services::Localization m_localization;
    std::unique_ptr<ApplicationEngine> m_engine;
};

} // namespace TestSupport
