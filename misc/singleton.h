#pragma once

namespace Misc {

// One lazily created T per process, without parent; destroying it clears the process-wide pointer,
// so that the next request creates a new one.
template <typename T> class Singleton
{
public:
    static T *instance()
    {
        if (!s_instance)
            s_instance = new T();
        return s_instance;
    }

    virtual ~Singleton()
    {
        if (static_cast<Singleton *>(s_instance) == this)
            s_instance = nullptr;
    }

protected:
    Singleton() = default;

private:
    static inline T *s_instance = nullptr;
};

} // namespace Misc
