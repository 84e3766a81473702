#pragma once

#include <QByteArrayView>
#include <QString>

namespace Misc {

// Why image is not a well-formed Qt binary resource image (the "qres" format, versions 1 to 3, that the resource
// compiler writes in binary mode), or an empty text when it is one. Qt reads a registered image without any
// bounds check, so every header field, tree node, name and data entry is checked to lie within the image, and
// every folder's children to come after it in the tree, so that a walk of the tree always ends.
QString resourceImageDefect(QByteArrayView image);

} // namespace Misc
