/*
 * The environment is read again on each call, so a changed variable takes effect at the next one.
 */
#include "misc/pack_passphrase.h"

#include "misc/pack_passphrase_default.h"

namespace Misc {

QByteArray packPassphrase()
{
    QByteArray passphrase = qgetenv("TRIVOLA_PACK_PASSPHRASE");
    if (passphrase.isEmpty())
        passphrase = QByteArrayLiteral(TRIVOLA_PACK_PASSPHRASE_DEFAULT);
    return passphrase;
}

} // namespace Misc
