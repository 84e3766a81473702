#pragma once

class QObject;

namespace Fuzz {

// Reads every property of the object and of each of its descendants, as the scenes read what the models
// and questions publish; the items of a list property are read too.
void readProperties(QObject *root);

} // namespace Fuzz
