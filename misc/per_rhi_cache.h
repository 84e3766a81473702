#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

#include <QtGui/private/qrhi_p.h>

namespace Misc {

// GPU resources that several renderers share, one value per QRhi and key. Each window has a QRhi of its
// own, and with the threaded render loop each window's renderers run on a thread of their own, so the
// cache is locked. The values of a QRhi are let go while that QRhi is being destroyed, when it can still
// release their resources; a QRhi made later at the same address starts empty.
template <typename Key, typename Value> class PerRhiCache final
{
public:
    PerRhiCache() = default;
    ~PerRhiCache() = default;
    Q_DISABLE_COPY_MOVE(PerRhiCache)

    // The value of key for rhi, made by make(rhi) under the lock on first use, so that two threads never
    // make it twice. make may return null: the cache keeps nothing then and the next call tries again.
    template <typename Make> std::shared_ptr<Value> get(QRhi *rhi, const Key &key, Make make)
    {
        const std::lock_guard lock(m_state->mutex);
        const auto found = m_state->values.find({ rhi, key });
        if (found != m_state->values.end())
            return found->second;
        std::shared_ptr<Value> value = make(rhi);
        if (!value)
            return value;
        m_state->values.emplace(std::pair(rhi, key), value);
        if (m_state->watched.insert(rhi).second) {
            rhi->addCleanupCallback([weakState = std::weak_ptr(m_state)](QRhi *destroyed) {
                if (const std::shared_ptr<State> state = weakState.lock())
                    state->forget(destroyed);
            });
        }
        return value;
    }

    // The values held now, over every QRhi.
    std::size_t size() const
    {
        const std::lock_guard lock(m_state->mutex);
        return m_state->values.size();
    }

private:
    struct State
    {
        void forget(QRhi *rhi)
        {
            // Released outside the lock: a value's destructor may come back to the cache.
            std::map<std::pair<QRhi *, Key>, std::shared_ptr<Value>> released;
            const std::lock_guard lock(mutex);
            for (auto entry = values.begin(); entry != values.end();) {
                if (entry->first.first == rhi)
                    released.insert(values.extract(entry++));
                else
                    ++entry;
            }
            watched.erase(rhi);
        }

        mutable std::mutex mutex;
        std::map<std::pair<QRhi *, Key>, std::shared_ptr<Value>> values;
        std::set<QRhi *> watched;
    };

    const std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace Misc
