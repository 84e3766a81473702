/*
 * Loops because write may take only part of the bytes; an error or a zero count ends it silently.
 */
#include "support/write_all.h"

#include <unistd.h>

namespace TestSupport {

void writeAll(int fd, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count <= 0)
            return;
        bytes = bytes.sliced(count);
    }
}

} // namespace TestSupport
