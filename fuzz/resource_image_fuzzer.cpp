// The image check of the resource packs: an image that Misc::resourceImageDefect accepts is registered with
// Qt and every file of it read, so that an accepted image on which Qt reads out of bounds, allocates
// gigabytes or never ends is found.

#include <cstddef>
#include <cstdint>

#include <QByteArrayView>
#include <QResource>

#include "fuzz/support/fuzz_environment.h"
#include "fuzz/support/resource_tree.h"
#include "misc/resource_image.h"

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::setUpEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Registered in place: libFuzzer's buffer holds exactly the input, so a read past its end is caught.
    if (!Misc::resourceImageDefect(QByteArrayView(data, qsizetype(size))).isEmpty())
        return 0;
    // Under a root of its own, so that the walk reads this image only and not the resources linked in.
    const QString root = u"/fuzz"_s;
    if (!QResource::registerResource(data, root))
        return 0;
    Fuzz::readResourceTree(u':' + root);
    // Every file is closed again: Qt would go on reading an image it keeps.
    if (!QResource::unregisterResource(data, root))
        qFatal("An accepted image stays registered after its files were read");
    return 0;
}
