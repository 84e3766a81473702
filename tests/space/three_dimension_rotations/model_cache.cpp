/*
 * Caches on two levels: model data by name, and the GPU scenes made from it by name and QRhi. get
 * builds a scene only when m_scenes calls for it, taking the data from the first level.
 */
#include "tests/space/three_dimension_rotations/model_cache.h"

#include <QDebug>

namespace Tests::Space::ThreeDimensionRotations {

ModelCache::ModelCache(QString folder)
    : m_folder(std::move(folder))
{ }

std::shared_ptr<const Scene> ModelCache::get(const QString &name, QRhi *rhi, QRhiCommandBuffer *commands)
{
    return m_scenes.get(rhi, name, [this, &name, commands](QRhi *device) -> std::shared_ptr<const Scene> {
        QRhiResourceUpdateBatch *const updates = device->nextResourceUpdateBatch();
        if (!updates) {
            qWarning() << "Aborting scene constructor because we could not obtain a resource update batch";
            return nullptr;
        }
        auto scene = std::make_shared<const Scene>(name, *data(name), device, updates);
        // Must follow the constructor, which is handed the batch for its uploads.
        commands->resourceUpdate(updates);
        return scene;
    });
}

std::shared_ptr<const ModelData> ModelCache::data(const QString &name)
{
    // Held during the load too, so a second thread waits for the model instead of reading it
    // again.
    const std::lock_guard lock(m_dataMutex);
    std::shared_ptr<const ModelData> &data = m_data[name];
    if (!data)
        data = ModelData::load(name, m_folder);
    return data;
}

std::size_t ModelCache::size() const
{
    return m_scenes.size();
}

} // namespace Tests::Space::ThreeDimensionRotations
