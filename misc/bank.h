#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QDebug>
#include <QHashFunctions>

namespace Misc {

// Exclusively owned objects keyed by what their uuid() reports; the first object registered under a
// key wins. T must have `Key uuid() const`.
template <typename T, typename Key> class Bank
{
    Q_DISABLE_COPY_MOVE(Bank)

public:
    Bank() = default;
    ~Bank() = default;

    // Takes ownership. A key already present keeps its object: the new one is destroyed at once and
    // false is returned.
    bool insert(std::unique_ptr<T> object)
    {
        const Key key = object->uuid();
        if (m_entries.contains(key)) {
            qWarning() << "Already registered:" << key << "- the new object is dropped";
            return false;
        }
        m_entries.emplace(key, std::move(object));
        return true;
    }

    // Null when nothing is registered under the key.
    T *find(const Key &key) const
    {
        const auto it = m_entries.find(key);
        return it == m_entries.end() ? nullptr : it->second.get();
    }

    std::size_t size() const { return m_entries.size(); }

    // Sorted by key, so that whatever is built from the list does not depend on hashing.
    std::vector<std::pair<Key, T *>> entries() const
    {
        std::vector<std::pair<Key, T *>> result;
        result.reserve(m_entries.size());
        for (const auto &[key, object] : m_entries)
            result.emplace_back(key, object.get());
        std::sort(
            result.begin(), result.end(), [](const auto &left, const auto &right) { return left.first < right.first; });
        return result;
    }

private:
    struct Hash
    {
        std::size_t operator()(const Key &key) const { return qHash(key, 0); }
    };

    std::unordered_map<Key, std::unique_ptr<T>, Hash> m_entries;
};

} // namespace Misc
