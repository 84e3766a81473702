#pragma once

namespace Misc {

// One process-wide T that the application or a test installs; the installer keeps ownership and
// installs null before destroying it. Installing replaces the previous one.
template <typename T> class Installable
{
public:
    // The installed object, or null.
    static T *installed() { return s_installed; }
    static void install(T *object) { s_installed = object; }

private:
    static inline T *s_installed = nullptr;
};

} // namespace Misc
