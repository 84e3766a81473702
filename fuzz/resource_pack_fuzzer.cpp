// The encrypted resource packs, loaded through Misc::ResourcePack as the program loads its packs, with a
// test passphrase: the file is read, decrypted, checked, registered, and every file of it read. The first
// byte says what the rest is: with its lowest bit clear, a pack file as it lies on disk; set, a resource
// image that is sealed into a pack first, so that mutations reach the image check and Qt rather than
// stopping at the padding check.

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QSet>

#include "fuzz/support/fuzz_environment.h"
#include "fuzz/support/resource_tree.h"
#include "misc/crypto.h"
#include "misc/resource_pack.h"

using namespace Qt::StringLiterals;
using Misc::Crypto;

namespace {

// Test-only, the passphrase of autotests/data/packs/make_fixture.sh, so that its pack is a seed.
const QByteArray Passphrase = QByteArrayLiteral(
    "FixturePassphrase0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuv"
    "wxyzABCDEFGHIJKL");
const QByteArray Salt = QByteArray::fromHex("0123456789abcdef");

// The resources linked into the executable, which every walk of ":/" lists but only those of a pack read.
QSet<QString> linkedFiles;

// The pack format: the salt, then the ciphertext keyed as the packs are (SHA-256, one iteration).
QByteArray sealed(QByteArrayView image)
{
    const Crypto::CipherContext context = Crypto::newCipherContext();
    const std::optional<QByteArray> ciphertext
        = Crypto::encrypt(context.get(), image, Passphrase, Salt, Crypto::Sha256, 1);
    if (!ciphertext)
        qFatal("Cannot seal an image into a pack");
    return Salt + *ciphertext;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::setUpEnvironment();
    qputenv("TRIVOLA_PACK_PASSPHRASE", Passphrase);
    linkedFiles = Fuzz::resourceFiles(u":/"_s);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView rest(data + 1, qsizetype(size - 1));
    const QString path = Fuzz::writeScratchFile(u"fuzz.pak"_s, data[0] & 0x01 ? QByteArrayView(sealed(rest)) : rest);
    Misc::ResourcePack pack(path);
    pack.load();
    pack.loadFuture().waitForFinished();
    // A pack that is refused says why, in the log and in the fallback window.
    if (pack.isRegistered())
        Fuzz::readResourceTree(u":/"_s, linkedFiles);
    else if (pack.failureCause().isEmpty())
        qFatal("A pack was refused without a cause");
    return 0;
}
