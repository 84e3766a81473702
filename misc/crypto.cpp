#include "misc/crypto.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include <QDebug>
#include <QIODevice>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThreadPool>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Misc {

namespace {

// A pack's image is tens of MiB written once in one pass: backing it with huge pages saves most of the
// page faults of the first touch, which otherwise cost as much as the decryption itself.
void adviseHugePages(QByteArray &buffer)
{
    constexpr quintptr hugePage = 2 * 1024 * 1024;
    const auto begin = (reinterpret_cast<quintptr>(buffer.data()) + hugePage - 1) & ~(hugePage - 1);
    const auto end = (reinterpret_cast<quintptr>(buffer.data()) + quintptr(buffer.size())) & ~(hugePage - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
}

// Indexed by the table numbers.
constexpr std::array<const char *, 9> digestNames { "MD4", "MD5", "SHA1", "SHA224", "SHA256", "SHA384", "SHA512",
    "RIPEMD160", "WHIRLPOOL" };

constexpr std::array<const char *, 95> cipherNames { "DES-ECB", "DES-EDE", "DES-EDE3", "DES-EDE-ECB", "DES-EDE3-ECB",
    "DES-CFB", "DES-CFB1", "DES-CFB8", "DES-EDE-CFB", "DES-EDE3-CFB", "DES-EDE3-CFB1", "DES-EDE3-CFB8", "DES-OFB",
    "DES-EDE-OFB", "DES-EDE3-OFB", "DES-CBC", "DES-EDE-CBC", "DES-EDE3-CBC", "DESX-CBC", "DES3-WRAP", "RC4", "RC4-40",
    "RC4-HMAC-MD5", "RC2-ECB", "RC2-CBC", "RC2-40-CBC", "RC2-64-CBC", "RC2-CFB", "RC2-OFB", "BF-ECB", "BF-CBC",
    "BF-CFB", "BF-OFB", "CAST5-ECB", "CAST5-CBC", "CAST5-CFB", "CAST5-OFB", "AES-128-ECB", "AES-128-CBC",
    "AES-128-CFB1", "AES-128-CFB8", "AES-128-CFB", "AES-128-OFB", "AES-128-CTR", "AES-128-CCM", "AES-128-GCM",
    "AES-128-XTS", "AES-128-WRAP", "AES-192-ECB", "AES-192-CBC", "AES-192-CFB1", "AES-192-CFB8", "AES-192-CFB",
    "AES-192-OFB", "AES-192-CTR", "AES-192-CCM", "AES-192-GCM", "AES-192-WRAP", "AES-256-ECB", "AES-256-CBC",
    "AES-256-CFB1", "AES-256-CFB8", "AES-256-CFB", "AES-256-OFB", "AES-256-CTR", "AES-256-CCM", "AES-256-GCM",
    "AES-256-XTS", "AES-256-WRAP", "AES-128-CBC-HMAC-SHA1", "AES-256-CBC-HMAC-SHA1", "AES-128-CBC-HMAC-SHA256",
    "AES-256-CBC-HMAC-SHA256", "CAMELLIA-128-ECB", "CAMELLIA-128-CBC", "CAMELLIA-128-CFB1", "CAMELLIA-128-CFB8",
    "CAMELLIA-128-CFB", "CAMELLIA-128-OFB", "CAMELLIA-192-ECB", "CAMELLIA-192-CBC", "CAMELLIA-192-CFB1",
    "CAMELLIA-192-CFB8", "CAMELLIA-192-CFB", "CAMELLIA-192-OFB", "CAMELLIA-256-ECB", "CAMELLIA-256-CBC",
    "CAMELLIA-256-CFB1", "CAMELLIA-256-CFB8", "CAMELLIA-256-CFB", "CAMELLIA-256-OFB", "SEED-ECB", "SEED-CBC",
    "SEED-CFB", "SEED-OFB" };

// The fetched algorithms live as long as the process: the tables are never rebuilt.
template <typename Algorithm, std::size_t Count, typename Fetch>
std::array<const Algorithm *, Count> fetchAll(const std::array<const char *, Count> &names, Fetch fetch)
{
    // A fetch that no provider answers queues an error; leave the thread's queue as it was, so that a later
    // failure prints only its own errors.
    ERR_set_mark();
    std::array<const Algorithm *, Count> table {};
    std::transform(
        names.begin(), names.end(), table.begin(), [fetch](const char *name) { return fetch(nullptr, name, nullptr); });
    ERR_pop_to_mark();
    return table;
}

void cleanse(QByteArray &bytes)
{
    if (!bytes.isEmpty())
        OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
}

enum class Outcome { Done, KeyDerivationFailed, CipherFailed };

constexpr int BlockSize = 16;
// EVP lengths are ints: larger inputs go through in slices, still in one pass into one buffer.
constexpr qsizetype MaxSlice = 1 << 30;
// A 64 MiB pack makes 64 chunks, enough to share evenly between the threads; each chunk's key schedule and
// read cost little beside its decryption.
constexpr qsizetype ChunkSize = 1 << 20;
// What the streamed encryption holds at a time.
constexpr qint64 PieceSize = 1 << 20;

// The derived key and IV, wiped when they go.
struct KeyMaterial
{
    KeyMaterial() = default;
    Q_DISABLE_COPY_MOVE(KeyMaterial)
    ~KeyMaterial()
    {
        cleanse(key);
        cleanse(iv);
    }

    Outcome derive(QByteArrayView passphrase, QByteArrayView salt, int digest, int iterations)
    {
        if (!Crypto::deriveKeyAndIv(passphrase, salt, digest, iterations, key, iv))
            return Outcome::KeyDerivationFailed;
        const EVP_CIPHER *cipher = Crypto::cipher(Crypto::Aes256Cbc);
        if (key.size() != EVP_CIPHER_get_key_length(cipher) || iv.size() != EVP_CIPHER_get_iv_length(cipher))
            return Outcome::CipherFailed;
        return Outcome::Done;
    }

    bool init(EVP_CIPHER_CTX *context, bool encrypting, const unsigned char *chainIv) const
    {
        return EVP_CipherInit_ex(context, Crypto::cipher(Crypto::Aes256Cbc), nullptr,
                   reinterpret_cast<const unsigned char *>(key.constData()), chainIv, encrypting ? 1 : 0)
            == 1;
    }

    QByteArray key;
    QByteArray iv;
};

Outcome runCipher(EVP_CIPHER_CTX *context, bool encrypting, QByteArrayView input, QByteArrayView passphrase,
    QByteArrayView salt, int digest, int iterations, QByteArray &output, bool reportFailure = true)
{
    KeyMaterial keys;
    if (const Outcome derived = keys.derive(passphrase, salt, digest, iterations); derived != Outcome::Done)
        return derived;

    output = QByteArray(input.size() + BlockSize, Qt::Uninitialized);
    adviseHugePages(output);
    auto *out = reinterpret_cast<unsigned char *>(output.data());
    const auto *in = reinterpret_cast<const unsigned char *>(input.data());
    qsizetype produced = 0;
    bool ok = keys.init(context, encrypting, reinterpret_cast<const unsigned char *>(keys.iv.constData()));
    for (qsizetype consumed = 0; ok && consumed < input.size();) {
        const int slice = int(std::min(input.size() - consumed, MaxSlice));
        int written = 0;
        ok = EVP_CipherUpdate(context, out + produced, &written, in + consumed, slice) == 1;
        produced += written;
        consumed += slice;
    }
    if (ok) {
        int written = 0;
        ok = EVP_CipherFinal_ex(context, out + produced, &written) == 1;
        produced += written;
    }
    if (!ok) {
        if (reportFailure)
            ERR_print_errors_fp(stderr);
        else
            ERR_clear_error();
        output.clear();
        return Outcome::CipherFailed;
    }
    // Shrinking keeps the allocation: no copy of a large plaintext.
    output.resize(produced);
    return Outcome::Done;
}

struct Chunk
{
    enum State { Pending, Decrypted, ReadFailed, DecryptionFailed };

    qsizetype offset = 0;
    qsizetype size = 0;
    qsizetype produced = 0;
    State state = Pending;
};

// Only the last chunk carries the padding; the others decrypt whole blocks in place.
void decryptChunk(Chunk &chunk, bool last, const Crypto::CiphertextReader &read, const KeyMaterial &keys, char *image)
{
    std::array<unsigned char, BlockSize> iv {};
    const auto wipe = qScopeGuard([&] { OPENSSL_cleanse(iv.data(), iv.size()); });
    char *const data = image + chunk.offset;
    if (chunk.offset == 0)
        std::memcpy(iv.data(), keys.iv.constData(), iv.size());
    else if (!read(chunk.offset - BlockSize, BlockSize, reinterpret_cast<char *>(iv.data())))
        chunk.state = Chunk::ReadFailed;
    if (chunk.state == Chunk::Pending && !read(chunk.offset, chunk.size, data))
        chunk.state = Chunk::ReadFailed;
    if (chunk.state == Chunk::ReadFailed)
        return;

    const Crypto::CipherContext context = Crypto::newCipherContext();
    auto *bytes = reinterpret_cast<unsigned char *>(data);
    int written = 0;
    int finalWritten = 0;
    const bool ok = context && keys.init(context.get(), false, iv.data())
        && EVP_CIPHER_CTX_set_padding(context.get(), last ? 1 : 0) == 1
        && EVP_DecryptUpdate(context.get(), bytes, &written, bytes, int(chunk.size)) == 1
        && (!last || EVP_DecryptFinal_ex(context.get(), bytes + written, &finalWritten) == 1);
    if (!ok)
        ERR_print_errors_fp(stderr);
    chunk.produced = qsizetype(written) + finalWritten;
    chunk.state = ok ? Chunk::Decrypted : Chunk::DecryptionFailed;
}

// Runs work on every chunk, on the calling thread and on the threads of the global pool that are free at
// once. The caller may run on that pool itself, as the pack load does, even on its only thread (one CPU): a
// helper is started only on a thread free now, never queued behind the caller and waited for.
void forEachChunk(std::vector<Chunk> &chunks, const std::function<void(Chunk &)> &work)
{
    std::atomic<std::size_t> next = 0;
    const auto takeChunks = [&] {
        for (std::size_t index = next++; index < chunks.size(); index = next++)
            work(chunks[index]);
    };
    QThreadPool *const pool = QThreadPool::globalInstance();
    QSemaphore helpersDone;
    int helpers = 0;
    while (std::size_t(helpers) + 1 < chunks.size() && pool->tryStart([&] {
        takeChunks();
        // A pool thread may live on idle until exit: free OpenSSL's state of this thread (its error queue)
        // now rather than never. The caller's own thread is the caller's to free.
        OPENSSL_thread_stop();
        helpersDone.release();
    }))
        ++helpers;
    takeChunks();
    helpersDone.acquire(helpers);
}

} // namespace

void Crypto::CipherContextDeleter::operator()(EVP_CIPHER_CTX *context) const
{
    EVP_CIPHER_CTX_free(context);
}

const EVP_CIPHER *Crypto::cipher(int number)
{
    // Thread-safe initialisation: the first use may be a pack's load task or a store on the GUI thread.
    static const auto table = fetchAll<EVP_CIPHER>(cipherNames, EVP_CIPHER_fetch);
    return number >= 0 && number < int(table.size()) ? table[std::size_t(number)] : nullptr;
}

const EVP_MD *Crypto::digest(int number)
{
    static const auto table = fetchAll<EVP_MD>(digestNames, EVP_MD_fetch);
    return number >= 0 && number < int(table.size()) ? table[std::size_t(number)] : nullptr;
}

Crypto::CipherContext Crypto::newCipherContext()
{
    return CipherContext(EVP_CIPHER_CTX_new());
}

bool Crypto::deriveKeyAndIv(
    QByteArrayView passphrase, QByteArrayView salt, int digestNumber, int iterations, QByteArray &key, QByteArray &iv)
{
    const EVP_CIPHER *aes = cipher(Aes256Cbc);
    const EVP_MD *md = digest(digestNumber);
    // EVP_BytesToKey reads exactly 8 salt bytes.
    if (!aes || !md || salt.size() != PKCS5_SALT_LEN || passphrase.size() > INT_MAX)
        return false;
    key.resize(EVP_CIPHER_get_key_length(aes));
    iv.resize(EVP_CIPHER_get_iv_length(aes));
    // With a null passphrase pointer EVP_BytesToKey only reports the key length: never hand it one.
    static constexpr unsigned char noPassphrase = 0;
    const auto *passphraseData
        = passphrase.isEmpty() ? &noPassphrase : reinterpret_cast<const unsigned char *>(passphrase.data());
    if (EVP_BytesToKey(aes, md, reinterpret_cast<const unsigned char *>(salt.data()), passphraseData,
            int(passphrase.size()), iterations, reinterpret_cast<unsigned char *>(key.data()),
            reinterpret_cast<unsigned char *>(iv.data()))
        == 0) {
        ERR_print_errors_fp(stderr);
        return false;
    }
    return true;
}

std::optional<QByteArray> Crypto::decrypt(EVP_CIPHER_CTX *context, QByteArrayView ciphertext, QByteArrayView passphrase,
    QByteArrayView salt, int digest, int iterations)
{
    QByteArray plaintext;
    const Outcome outcome = runCipher(context, false, ciphertext, passphrase, salt, digest, iterations, plaintext);
    if (outcome == Outcome::KeyDerivationFailed)
        qWarning() << "KIVDF";
    if (outcome != Outcome::Done) {
        qWarning() << "DF";
        return std::nullopt;
    }
    return plaintext;
}

std::optional<QByteArray> Crypto::tryDecrypt(EVP_CIPHER_CTX *context, QByteArrayView ciphertext,
    QByteArrayView passphrase, QByteArrayView salt, int digest, int iterations)
{
    QByteArray plaintext;
    if (runCipher(context, false, ciphertext, passphrase, salt, digest, iterations, plaintext, false) != Outcome::Done)
        return std::nullopt;
    return plaintext;
}

std::optional<QByteArray> Crypto::encrypt(EVP_CIPHER_CTX *context, QByteArrayView plaintext, QByteArrayView passphrase,
    QByteArrayView salt, int digest, int iterations)
{
    QByteArray ciphertext;
    switch (runCipher(context, true, plaintext, passphrase, salt, digest, iterations, ciphertext)) {
    case Outcome::Done:
        return ciphertext;
    case Outcome::KeyDerivationFailed:
        qWarning() << "KIVDF";
        return std::nullopt;
    case Outcome::CipherFailed:
        qWarning() << "EF";
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QByteArray> Crypto::decryptInChunks(qsizetype size, const CiphertextReader &read,
    QByteArrayView passphrase, QByteArrayView salt, int digest, int iterations)
{
    KeyMaterial keys;
    const Outcome derived = keys.derive(passphrase, salt, digest, iterations);
    if (derived == Outcome::KeyDerivationFailed)
        qWarning() << "KIVDF";
    if (derived != Outcome::Done || size <= 0 || size % BlockSize != 0) {
        qWarning() << "DF";
        return std::nullopt;
    }

    // The ciphertext becomes the plaintext in place: this buffer is the only copy in memory.
    QByteArray image(size, Qt::Uninitialized);
    adviseHugePages(image);
    std::vector<Chunk> chunks;
    for (qsizetype offset = 0; offset < size; offset += ChunkSize)
        chunks.push_back({ offset, std::min(ChunkSize, size - offset) });
    const qsizetype lastOffset = chunks.back().offset;
    forEachChunk(
        chunks, [&](Chunk &chunk) { decryptChunk(chunk, chunk.offset == lastOffset, read, keys, image.data()); });

    const auto failed = [&chunks](Chunk::State state) {
        return std::any_of(chunks.begin(), chunks.end(), [state](const Chunk &chunk) { return chunk.state == state; });
    };
    if (failed(Chunk::ReadFailed))
        return std::nullopt;
    if (failed(Chunk::DecryptionFailed)) {
        qWarning() << "DF";
        return std::nullopt;
    }
    // Shrinking keeps the allocation: no copy of a large plaintext.
    image.resize(lastOffset + chunks.back().produced);
    return image;
}

bool Crypto::encrypt(EVP_CIPHER_CTX *context, QIODevice &plaintext, QIODevice &ciphertext, QByteArrayView passphrase,
    QByteArrayView salt, int digest, int iterations)
{
    KeyMaterial keys;
    const Outcome derived = keys.derive(passphrase, salt, digest, iterations);
    if (derived != Outcome::Done) {
        qWarning() << (derived == Outcome::KeyDerivationFailed ? "KIVDF" : "EF");
        return false;
    }
    if (!keys.init(context, true, reinterpret_cast<const unsigned char *>(keys.iv.constData()))) {
        ERR_print_errors_fp(stderr);
        qWarning() << "EF";
        return false;
    }
    QByteArray in(PieceSize, Qt::Uninitialized);
    QByteArray out(PieceSize + BlockSize, Qt::Uninitialized);
    for (;;) {
        const qint64 got = plaintext.read(in.data(), PieceSize);
        if (got < 0)
            return false;
        auto *bytes = reinterpret_cast<unsigned char *>(out.data());
        int written = 0;
        const bool ok = got == 0 ? EVP_EncryptFinal_ex(context, bytes, &written) == 1
                                 : EVP_EncryptUpdate(context, bytes, &written,
                                       reinterpret_cast<const unsigned char *>(in.constData()), int(got))
                == 1;
        if (!ok) {
            ERR_print_errors_fp(stderr);
            qWarning() << "EF";
            return false;
        }
        if (ciphertext.write(out.constData(), written) != written)
            return false;
        if (got == 0)
            return true;
    }
}

std::optional<QByteArray> Crypto::randomBytes(qsizetype count)
{
    if (count < 0 || count > INT_MAX)
        return std::nullopt;
    QByteArray bytes(count, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(bytes.data()), int(count)) != 1)
        return std::nullopt;
    return bytes;
}

} // namespace Misc
