// The records of the secure store, as the settings hold them, read by Misc::SecureStore with test
// identifiers. The first byte says what the rest is: with its lowest bit clear, a record as stored; set, a
// record's prefix (15 bytes) and creation time (8 bytes) followed by content that is sealed with the
// identifiers' key first, so that mutations reach the reader of the content rather than stopping at the
// padding check.

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QJsonDocument>

#include "fuzz/support/fuzz_environment.h"
#include "misc/crypto.h"
#include "misc/secure_store.h"
#include "misc/settings.h"

using namespace Qt::StringLiterals;
using Misc::Crypto;
using Misc::SecureStore;

namespace {

// Test-only identifiers, those of autotests/data/secure_store/make_fixture.sh, so that its records are seeds.
const QString AuthTokenId = u"3f2504e0-4f89-41d3-9a0c-0305e82c3301"_s;
const QString DeviceId = u"d5a1c2b3-7e6f-4e5f-8a9b-0c1d2e3f4a5b"_s;
const QString Key = u"f"_s;
constexpr qsizetype PrefixSize = 15;
constexpr qsizetype HeaderSize = PrefixSize + 8;

SecureStore::Identifier fixed(const QString &value)
{
    return { [value] { return value; }, [](std::function<void()>) { return QMetaObject::Connection(); } };
}

// The record format: prefix and time (the salt), then the content keyed as the store keys it (SHA-1, three
// iterations, from the prefix and the identifiers).
QByteArray sealed(QByteArrayView input)
{
    if (input.size() < HeaderSize)
        return input.toByteArray();
    const QByteArrayView prefix = input.first(PrefixSize);
    const QByteArrayView salt = input.sliced(PrefixSize, HeaderSize - PrefixSize);
    const QByteArray passphrase
        = prefix.toByteArray() + QByteArray::fromHex(AuthTokenId.toLatin1()) + QByteArray::fromHex(DeviceId.toLatin1());
    const Crypto::CipherContext context = Crypto::newCipherContext();
    const std::optional<QByteArray> ciphertext
        = Crypto::encrypt(context.get(), input.sliced(HeaderSize), passphrase, salt, Crypto::Sha1, 3);
    if (!ciphertext)
        qFatal("Cannot seal content into a record");
    return input.first(HeaderSize).toByteArray() + *ciphertext;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::setUpEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView rest(data + 1, qsizetype(size - 1));
    Misc::Settings().setValue(Key, data[0] & 0x01 ? sealed(rest) : rest.toByteArray());
    const SecureStore store(fixed(DeviceId), fixed(AuthTokenId), Key.front());
    store.document();
    return 0;
}
