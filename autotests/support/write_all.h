#pragma once

#include <QByteArrayView>

namespace TestSupport {

// Writes every byte to the file descriptor as C code does, past Qt's streams and message handlers.
void writeAll(int fd, QByteArrayView bytes);

} // namespace TestSupport
