#pragma once

#include <QByteArrayView>
#include <QString>

namespace Misc {

// Why image is not a well-formed Qt binary resource image (the "qres" format, versions 1 to 3, that the resource
// compiler writes in binary mode), or an empty text when it is one. Qt reads a registered image without any
// bounds check, so every header field, tree node, name and data entry is checked to lie within the image,
// every folder's children to come after it in the tree and to be no other folder's, and every name to be one
// that a path can address, so that a walk of the tree ends after visiting each node once, and every
// compressed entry to declare no more uncompressed bytes than its data can expand to, since Qt allocates what
// the entry declares.
QString resourceImageDefect(QByteArrayView image);

} // namespace Misc
