#pragma once

#include <QByteArray>

namespace TestSupport {

// The bytes of a file of autotests/data, by its folder there and its name. A missing one is a mistake of
// the test, which ends the run.
QByteArray fixtureFile(const char *folder, const char *name);
// A value of the folder's key_iv.txt, where openssl wrote the key and the IV that it derived for the
// fixtures there ("key=HEX" and "iv=HEX" lines), decoded.
QByteArray fixtureHexValue(const char *folder, const char *key);

} // namespace TestSupport
