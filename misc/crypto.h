#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QByteArrayView>

// Same typedefs as <openssl/types.h>, so that users of this header need no OpenSSL headers.
typedef struct evp_cipher_st EVP_CIPHER;
typedef struct evp_cipher_ctx_st EVP_CIPHER_CTX;
typedef struct evp_md_st EVP_MD;

class QIODevice;

namespace Misc {

// OpenSSL routines shared by the resource packs and the encrypted service store: the numbered cipher and
// digest tables, EVP_BytesToKey key derivation, and AES-256-CBC encryption and decryption. Failures are
// reported with the terse warnings "KIVDF" (key and IV derivation), "DF" (decryption) and "EF" (encryption);
// OpenSSL's own error queue goes to standard error.
class Crypto final
{
public:
    // Numbers of the digest table.
    enum Digest : int { Md4, Md5, Sha1, Sha224, Sha256, Sha384, Sha512, Ripemd160, Whirlpool };
    // Number of AES-256-CBC in the cipher table: the cipher of every routine below.
    static constexpr int Aes256Cbc = 59;

    struct CipherContextDeleter
    {
        void operator()(EVP_CIPHER_CTX *context) const;
    };
    using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

    Crypto() = delete;

    // nullptr for a number outside the table and for an algorithm that no loaded OpenSSL provider supplies.
    static const EVP_CIPHER *cipher(int number);
    static const EVP_MD *digest(int number);

    static CipherContext newCipherContext();

    // Fills key and iv (sized for AES-256-CBC) from EVP_BytesToKey; the salt must be 8 bytes.
    static bool deriveKeyAndIv(
        QByteArrayView passphrase, QByteArrayView salt, int digest, int iterations, QByteArray &key, QByteArray &iv);
    static std::optional<QByteArray> decrypt(EVP_CIPHER_CTX *context, QByteArrayView ciphertext,
        QByteArrayView passphrase, QByteArrayView salt, int digest, int iterations);
    // As decrypt, without a word on failure: for a ciphertext that may well be under another key.
    static std::optional<QByteArray> tryDecrypt(EVP_CIPHER_CTX *context, QByteArrayView ciphertext,
        QByteArrayView passphrase, QByteArrayView salt, int digest, int iterations);
    static std::optional<QByteArray> encrypt(EVP_CIPHER_CTX *context, QByteArrayView plaintext,
        QByteArrayView passphrase, QByteArrayView salt, int digest, int iterations);

    // Copies `size` ciphertext bytes from `offset` to `to`; false when they cannot all be read.
    using CiphertextReader = std::function<bool(qsizetype offset, qsizetype size, char *to)>;
    // As decrypt, for a ciphertext of `size` bytes too large to hold twice: in chunks (CBC decrypts each chunk
    // with the ciphertext block before it as its IV), each chunk read by `read` straight into its place in the
    // result and decrypted there, on the caller's thread and on the global pool's threads free at the time. A
    // pool thread may call it, also the pool's only one. `read` is called from several threads at once. When
    // `read` fails, no word.
    static std::optional<QByteArray> decryptInChunks(qsizetype size, const CiphertextReader &read,
        QByteArrayView passphrase, QByteArrayView salt, int digest, int iterations);
    // As encrypt, from `plaintext` to its end into `ciphertext`, a piece at a time: the memory it takes does not
    // grow with the content. False, with no word, when a device fails to read or write.
    static bool encrypt(EVP_CIPHER_CTX *context, QIODevice &plaintext, QIODevice &ciphertext, QByteArrayView passphrase,
        QByteArrayView salt, int digest, int iterations);
    // Bytes from OpenSSL's cryptographic random generator; nothing (and no message) when it fails.
    static std::optional<QByteArray> randomBytes(qsizetype count);
};

} // namespace Misc
