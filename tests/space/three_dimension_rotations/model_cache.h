#pragma once

#include <map>
#include <memory>
#include <mutex>

#include <QString>

#include "misc/per_rhi_cache.h"
#include "tests/space/three_dimension_rotations/scene.h"

namespace Tests::Space::ThreeDimensionRotations {

// The models that the test's items draw, read once per model name (by the generator, on the GUI thread,
// before any item shows them) and made into GPU resources once per QRhi, shared by the statement and every
// answer of every question. Items of several windows ask for it from their render threads at once; a
// QRhi's scenes go when it does.
class ModelCache final
{
public:
    // Models are read from folder, ending in "/".
    explicit ModelCache(QString folder);
    ~ModelCache() = default;
    Q_DISABLE_COPY_MOVE(ModelCache)

    // The scene of name for rhi, loaded now with its uploads recorded on commands when it is new. A
    // model that failed to load stays as an empty scene, not tried again for that QRhi.
    std::shared_ptr<const Scene> get(const QString &name, QRhi *rhi, QRhiCommandBuffer *commands);
    std::size_t size() const;
    // The model of name, read now when it was not read before.
    std::shared_ptr<const ModelData> data(const QString &name);

private:
    const QString m_folder;
    std::mutex m_dataMutex;
    std::map<QString, std::shared_ptr<const ModelData>> m_data;
    Misc::PerRhiCache<QString, const Scene> m_scenes;
};

} // namespace Tests::Space::ThreeDimensionRotations
