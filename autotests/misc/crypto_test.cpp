/*
 * Checks key derivation, encryption and decryption against fixtures made with openssl, against
 * each other, and with damaged or refused input. The fixture pack is an 8-byte salt followed by
 * the ciphertext, so the tests split it with left(SaltSize) and mid(SaltSize). Large inputs come
 * from counting(), are encrypted in one call by encrypted() and reach the chunked decryption
 * through readerOf(), with the one-call decryption as the reference. Since init() makes unexpected
 * warnings fail a test, an expected warning has to be announced with ignoreMessage before the call
 * that logs it.
 */
#include <cstring>

#include <QBuffer>
#include <QFile>
#include <QSet>
#include <QTest>

#include <openssl/evp.h>

#include "misc/crypto.h"
#include "support/fixture_file.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Misc::Crypto;
using TestSupport::fixtureFile;
using TestSupport::fixtureHexValue;

namespace {

// Same as in autotests/data/packs/make_fixture.sh, which made the fixtures with rcc and openssl.
const QByteArray FixturePassphrase = QByteArrayLiteral(
    "FixturePassphrase0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuv"
    "wxyzABCDEFGHIJKL");
constexpr qsizetype SaltSize = 8;
// 1 MiB, or 1048576 bytes. It is a multiple of the 16-byte AES block, so a multiple of Chunk is
// also a block border; the large cases place their sizes just before, on and past it.
constexpr qsizetype Chunk = 1 << 20;
const QByteArray Salt = QByteArray::fromHex("a1b2c3d4e5f60718");

// Repeatable test data. i * 7 alone would repeat every 256 bytes; the xor with i >> 11 changes the
// pattern every 2048 bytes, so index 0 gives 0 while index 2048 gives 1.
QByteArray counting(qsizetype size)
{
    // The bytes start out undefined, which holds no risk only because the loop writes each of
    // them.
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7) ^ (i >> 11));
    return bytes;
}

// Whoever decrypts the result must use the same four settings: FixturePassphrase, Salt, SHA-256
// and one iteration. value() throws if encryption fails, so a failure can't pass for an empty
// ciphertext.
QByteArray encrypted(const QByteArray &plaintext)
{
    const Crypto::CipherContext context = Crypto::newCipherContext();
    return Crypto::encrypt(context.get(), plaintext, FixturePassphrase, Salt, Crypto::Sha256, 1).value();
}

// The reader keeps a reference to the ciphertext, not a copy, so the array must outlive it.
// Passing a temporary and storing the reader would leave the reference dangling.
Crypto::CiphertextReader readerOf(const QByteArray &ciphertext)
{
    return [&ciphertext](qsizetype offset, qsizetype size, char *to) {
        // A range that runs past the end is refused as a whole, not shortened. With 48 bytes held,
        // offset 32 and size 16 succeed, while offset 32 and size 17 fail and leave the target
        // untouched.
        if (offset < 0 || size < 0 || offset + size > ciphertext.size())
            return false;
        std::memcpy(to, ciphertext.constData() + offset, size_t(size));
        return true;
    };
}

} // namespace

class CryptoTest final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void tables_data();
    void tables();
    void tablesHaveWhatThePacksAndStoresUse();
    void deriveKeyAndIvMatchesOpenssl();
    void deriveKeyAndIvRefusesBadArguments_data();
    void deriveKeyAndIvRefusesBadArguments();
    void decryptsOpensslOutput();
    void encryptsLikeOpenssl();
    void roundTrip_data();
    void roundTrip();
    void decryptFailures_data();
    void decryptFailures();
    void keyDerivationFailures();
    void decryptInChunks_data();
    void decryptInChunks();
    void decryptInChunksFailures_data();
    void decryptInChunksFailures();
    void encryptsAStreamAsAWhole();
    void randomBytes();
};

// QTest runs this before each test function and again for each data row, so no row depends on an
// earlier one having set it up.
void CryptoTest::init()
{
    TestSupport::failOnUnexpectedWarnings();
}

// The cipher rows are samples, with no row for numbers such as 3, 4 or 6 to 16. The digest rows
// run without a gap from 0 to 8.
void CryptoTest::tables_data()
{
    QTest::addColumn<bool>("isCipher");
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("name");

    const QList<std::pair<int, QByteArray>> ciphers {
        { 0, "DES-ECB" },
        { 1, "DES-EDE" },
        { 2, "DES-EDE3" },
        { 5, "DES-CFB" },
        { 17, "DES-EDE3-CBC" },
        { 18, "DESX-CBC" },
        { 19, "DES3-WRAP" },
        { 20, "RC4" },
        { 22, "RC4-HMAC-MD5" },
        { 23, "RC2-ECB" },
        { 28, "RC2-OFB" },
        { 29, "BF-ECB" },
        { 32, "BF-OFB" },
        { 33, "CAST5-ECB" },
        { 36, "CAST5-OFB" },
        { 37, "AES-128-ECB" },
        { 38, "AES-128-CBC" },
        { 41, "AES-128-CFB" },
        { 44, "AES-128-CCM" },
        { 45, "AES-128-GCM" },
        { 46, "AES-128-XTS" },
        { 47, "AES-128-WRAP" },
        { 48, "AES-192-ECB" },
        { 57, "AES-192-WRAP" },
        { 58, "AES-256-ECB" },
        { 59, "AES-256-CBC" },
        { 60, "AES-256-CFB1" },
        { 66, "AES-256-GCM" },
        { 67, "AES-256-XTS" },
        { 68, "AES-256-WRAP" },
        { 69, "AES-128-CBC-HMAC-SHA1" },
        { 72, "AES-256-CBC-HMAC-SHA256" },
        { 73, "CAMELLIA-128-ECB" },
        { 78, "CAMELLIA-128-OFB" },
        { 79, "CAMELLIA-192-ECB" },
        { 90, "CAMELLIA-256-OFB" },
        { 91, "SEED-ECB" },
        { 94, "SEED-OFB" },
    };
    for (const auto &[number, name] : ciphers)
        QTest::addRow("cipher %d", number) << true << number << name;
    // A digest's number is its position in this list, so the order matters: SHA1 is checked as 2
    // and SHA256 as 4.
    const QList<QByteArray> digests { "MD4", "MD5", "SHA1", "SHA224", "SHA256", "SHA384", "SHA512", "RIPEMD160",
        "WHIRLPOOL" };
    for (int number = 0; number < digests.size(); ++number)
        QTest::addRow("digest %d", number) << false << number << digests.at(number);
}

// An entry is the named algorithm, or null when no loaded provider has it (the legacy ciphers and digests).
void CryptoTest::tables()
{
    QFETCH(bool, isCipher);
    QFETCH(int, number);
    QFETCH(QByteArray, name);

    if (isCipher) {
        const EVP_CIPHER *cipher = Crypto::cipher(number);
        // The match accepts any name the algorithm is registered under, so the spelling in the row
        // may differ from the one get0_name returns, which is only printed on failure.
        if (cipher)
            QVERIFY2(EVP_CIPHER_is_a(cipher, name.constData()), EVP_CIPHER_get0_name(cipher));
    } else {
        const EVP_MD *digest = Crypto::digest(number);
        if (digest)
            QVERIFY2(EVP_MD_is_a(digest, name.constData()), EVP_MD_get0_name(digest));
    }
}

void CryptoTest::tablesHaveWhatThePacksAndStoresUse()
{
    // tables() lets a null entry pass, so the algorithms that must be present are demanded here.
    QVERIFY(Crypto::cipher(Crypto::Aes256Cbc));
    QCOMPARE(EVP_CIPHER_get_nid(Crypto::cipher(Crypto::Aes256Cbc)), NID_aes_256_cbc);
    QCOMPARE(EVP_MD_get_type(Crypto::digest(Crypto::Sha256)), NID_sha256);
    QCOMPARE(EVP_MD_get_type(Crypto::digest(Crypto::Sha1)), NID_sha1);
    QCOMPARE(Crypto::cipher(-1), nullptr);
    // 94 is the last cipher and 8 the last digest. The first number past each end must give null,
    // as -1 does, instead of an entry.
    QCOMPARE(Crypto::cipher(95), nullptr);
    QCOMPARE(Crypto::digest(-1), nullptr);
    QCOMPARE(Crypto::digest(9), nullptr);
}

void CryptoTest::deriveKeyAndIvMatchesOpenssl()
{
    QByteArray key;
    QByteArray iv;
    QVERIFY(Crypto::deriveKeyAndIv(
        FixturePassphrase, fixtureFile("packs", "fixture.pak").left(SaltSize), Crypto::Sha256, 1, key, iv));
    // Both sides are turned into hex so that a mismatch can be read in the failure message.
    QCOMPARE(key.toHex(), fixtureHexValue("packs", "key").toHex());
    QCOMPARE(iv.toHex(), fixtureHexValue("packs", "iv").toHex());
}

// The salt has to be exactly 8 bytes: one fewer, one more and none at all are refused. The digest
// rows keep a good salt, so that only the number can be the cause.
void CryptoTest::deriveKeyAndIvRefusesBadArguments_data()
{
    QTest::addColumn<QByteArray>("salt");
    QTest::addColumn<int>("digest");

    // QTest checks the type of each value against its column, and the cast supplies the int that
    // the digest column asks for.
    QTest::newRow("salt of 7 bytes") << QByteArray(7, 's') << int(Crypto::Sha256);
    QTest::newRow("salt of 9 bytes") << QByteArray(9, 's') << int(Crypto::Sha256);
    QTest::newRow("no salt") << QByteArray() << int(Crypto::Sha256);
    QTest::newRow("digest outside the table") << QByteArray(8, 's') << 9;
    QTest::newRow("negative digest") << QByteArray(8, 's') << -1;
}

void CryptoTest::deriveKeyAndIvRefusesBadArguments()
{
    QFETCH(QByteArray, salt);
    QFETCH(int, digest);

    QByteArray key;
    QByteArray iv;
    // Only the refusal is checked. What the call leaves in key and iv is not pinned down here.
    QVERIFY(!Crypto::deriveKeyAndIv(FixturePassphrase, salt, digest, 1, key, iv));
}

void CryptoTest::decryptsOpensslOutput()
{
    const QByteArray pack = fixtureFile("packs", "fixture.pak");
    const Crypto::CipherContext context = Crypto::newCipherContext();
    const std::optional<QByteArray> image
        = Crypto::decrypt(context.get(), pack.mid(SaltSize), FixturePassphrase, pack.left(SaltSize), Crypto::Sha256, 1);
    // QVERIFY leaves the test when the optional is empty, so the dereference below needs no check
    // of its own.
    QVERIFY(image);
    QCOMPARE(*image, fixtureFile("packs", "image.rcc"));
}

// The salt is the only random input of this encryption. Taking it from the pack makes the result
// comparable with openssl's byte for byte.
void CryptoTest::encryptsLikeOpenssl()
{
    const QByteArray pack = fixtureFile("packs", "fixture.pak");
    const Crypto::CipherContext context = Crypto::newCipherContext();
    const std::optional<QByteArray> ciphertext = Crypto::encrypt(
        context.get(), fixtureFile("packs", "image.rcc"), FixturePassphrase, pack.left(SaltSize), Crypto::Sha256, 1);
    QVERIFY(ciphertext);
    QCOMPARE(ciphertext->toHex(), pack.mid(SaltSize).toHex());
}

void CryptoTest::roundTrip_data()
{
    QTest::addColumn<QByteArray>("plaintext");
    QTest::addColumn<QByteArray>("passphrase");
    QTest::addColumn<int>("digest");
    QTest::addColumn<int>("iterations");

    // Within this function the local array hides the counting() helper. Its bytes simply repeat
    // every 256.
    QByteArray counting(1000, Qt::Uninitialized);
    for (qsizetype i = 0; i < counting.size(); ++i)
        counting[i] = char(i * 7);
    // The sizes lie on both sides of the 16-byte block, where the padded length jumps: 15 bytes
    // become 16, but 16 bytes become 32, as do 17. An empty plaintext still becomes 16.
    QTest::newRow("empty") << QByteArray() << FixturePassphrase << int(Crypto::Sha256) << 1;
    QTest::newRow("one byte") << QByteArray("x") << FixturePassphrase << int(Crypto::Sha256) << 1;
    QTest::newRow("one byte short of a block") << counting.left(15) << FixturePassphrase << int(Crypto::Sha256) << 1;
    QTest::newRow("one block") << counting.left(16) << FixturePassphrase << int(Crypto::Sha256) << 1;
    QTest::newRow("one byte over a block") << counting.left(17) << FixturePassphrase << int(Crypto::Sha256) << 1;
    QTest::newRow("many blocks") << counting << FixturePassphrase << int(Crypto::Sha256) << 1;
    // The secure store's settings: binary passphrase, SHA-1, 3 iterations.
    QTest::newRow("binary passphrase, SHA-1, 3 iterations")
        << counting << QByteArray::fromHex("00ff10ee20dd30cc40bb50aa6099708800") << int(Crypto::Sha1) << 3;
    QTest::newRow("empty passphrase") << counting << QByteArray() << int(Crypto::Sha256) << 1;
}

void CryptoTest::roundTrip()
{
    QFETCH(QByteArray, plaintext);
    QFETCH(QByteArray, passphrase);
    QFETCH(int, digest);
    QFETCH(int, iterations);

    const QByteArray salt = QByteArray::fromHex("a1b2c3d4e5f60718");
    const Crypto::CipherContext context = Crypto::newCipherContext();
    const std::optional<QByteArray> ciphertext
        = Crypto::encrypt(context.get(), plaintext, passphrase, salt, digest, iterations);
    QVERIFY(ciphertext);
    // Standard block padding: always at least one byte, up to a whole block.
    QCOMPARE(ciphertext->size(), (plaintext.size() / 16 + 1) * 16);
    // The context has already served the encryption, so this also checks that it can be reused.
    // The optional is compared as it is: nullopt would not equal the empty plaintext of the first
    // row.
    QCOMPARE(Crypto::decrypt(context.get(), *ciphertext, passphrase, salt, digest, iterations), plaintext);
}

void CryptoTest::decryptFailures_data()
{
    QTest::addColumn<QByteArray>("ciphertext");
    QTest::addColumn<QByteArray>("passphrase");
    QTest::addColumn<int>("digest");

    const QByteArray ciphertext = fixtureFile("packs", "fixture.pak").mid(SaltSize);
    QByteArray damagedLastBlock = ciphertext;
    // A changed last block decrypts to noise, and the padding check notices. Noise ends in valid
    // padding about once in 256 times, so it takes fixed input to make such rows give the same
    // result on every run.
    damagedLastBlock[damagedLastBlock.size() - 1] = char(damagedLastBlock.back() ^ 0x01);
    QTest::newRow("damaged last block") << damagedLastBlock << FixturePassphrase << int(Crypto::Sha256);
    QTest::newRow("not a whole number of blocks") << ciphertext.chopped(1) << FixturePassphrase << int(Crypto::Sha256);
    // Even an empty plaintext encrypts to one block of padding, so a ciphertext of no bytes is an
    // error and not an empty result.
    QTest::newRow("empty ciphertext") << QByteArray() << FixturePassphrase << int(Crypto::Sha256);
    QTest::newRow("wrong passphrase") << ciphertext << FixturePassphrase.chopped(1) << int(Crypto::Sha256);
    QTest::newRow("wrong digest") << ciphertext << FixturePassphrase << int(Crypto::Sha1);
}

void CryptoTest::decryptFailures()
{
    QFETCH(QByteArray, ciphertext);
    QFETCH(QByteArray, passphrase);
    QFETCH(int, digest);

    const Crypto::CipherContext context = Crypto::newCipherContext();
    // The warning must come exactly once: ignoreMessage fails the row if it is missing, and a
    // second one would count as unexpected.
    QTest::ignoreMessage(QtWarningMsg, "DF");
    QCOMPARE(Crypto::decrypt(
                 context.get(), ciphertext, passphrase, fixtureFile("packs", "fixture.pak").left(SaltSize), digest, 1),
        std::nullopt);
}

// Decryption reports both the derivation and its own failure; encryption only the derivation, as the secure
// store expects.
void CryptoTest::keyDerivationFailures()
{
    const Crypto::CipherContext context = Crypto::newCipherContext();
    QTest::ignoreMessage(QtWarningMsg, "KIVDF");
    QTest::ignoreMessage(QtWarningMsg, "DF");
    // 32 bytes are two whole blocks, so the length of the ciphertext is not at fault; the 5-byte
    // salt is what stops the derivation.
    QCOMPARE(Crypto::decrypt(context.get(), QByteArray(32, 'c'), FixturePassphrase, "short", Crypto::Sha256, 1),
        std::nullopt);

    QTest::ignoreMessage(QtWarningMsg, "KIVDF");
    // This time the salt has its 8 bytes and the digest number lies past the table. Only one
    // warning is announced, so a "DF" from encryption would fail the test.
    QCOMPARE(Crypto::encrypt(context.get(), "plain", FixturePassphrase, QByteArray(8, 's'), 42, 1), std::nullopt);
}

// The whole decryption is the reference: chunk borders must chain like the blocks inside a chunk.
void CryptoTest::decryptInChunks_data()
{
    QTest::addColumn<QByteArray>("ciphertext");

    QTest::newRow("empty plaintext") << encrypted(QByteArray());
    QTest::newRow("the fixture pack") << fixtureFile("packs", "fixture.pak").mid(SaltSize);
    // Chunk - 1 bytes and one byte of padding fill the chunk exactly, so nothing follows it.
    QTest::newRow("exactly one chunk with its padding") << encrypted(counting(Chunk - 1));
    // A plaintext of whole blocks gets a full block of padding. The ciphertext is Chunk + 16
    // bytes, and its last 16 add nothing to the plaintext.
    QTest::newRow("padding alone in the last chunk") << encrypted(counting(Chunk));
    QTest::newRow("several chunks and a part") << encrypted(counting(3 * Chunk + 5));
    // A damaged block garbles itself and flips a bit of the next, here the first block of the next chunk.
    QByteArray damagedBorder = encrypted(counting(2 * Chunk + 100));
    // This is the last byte before the border. In CBC the flipped bit turns up again 16 bytes
    // later, in plaintext byte Chunk + 15, so the result depends on the ciphertext block carried
    // over from the previous chunk. The padding at the far end stays intact, so decryption still
    // succeeds.
    damagedBorder[Chunk - 1] = char(damagedBorder.at(Chunk - 1) ^ 0x04);
    QTest::newRow("damaged block at a chunk border, valid padding") << damagedBorder;
}

void CryptoTest::decryptInChunks()
{
    QFETCH(QByteArray, ciphertext);

    // The rows carry no salt of their own. The fixture row is recognised by its bytes and takes
    // the salt from the head of the pack; the others were encrypted with Salt.
    const QByteArray salt = ciphertext == fixtureFile("packs", "fixture.pak").mid(SaltSize)
        ? fixtureFile("packs", "fixture.pak").left(SaltSize)
        : Salt;
    const Crypto::CipherContext context = Crypto::newCipherContext();
    const std::optional<QByteArray> whole
        = Crypto::decrypt(context.get(), ciphertext, FixturePassphrase, salt, Crypto::Sha256, 1);
    QVERIFY(whole);
    const std::optional<QByteArray> chunked
        = Crypto::decryptInChunks(ciphertext.size(), readerOf(ciphertext), FixturePassphrase, salt, Crypto::Sha256, 1);
    QVERIFY(chunked);
    // The sizes are compared first because the QVERIFY on the contents can only tell that they
    // differ, not how.
    QCOMPARE(chunked->size(), whole->size());
    QVERIFY(*chunked == *whole);
}

void CryptoTest::decryptInChunksFailures_data()
{
    QTest::addColumn<QByteArray>("ciphertext");
    // The size given to the decryption is separate from the bytes the reader holds, so a row can
    // make the two disagree.
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<QByteArray>("passphrase");
    QTest::addColumn<QStringList>("warnings");

    // 100 bytes past the second border are padded to 112, so the ciphertext is 2 * Chunk + 112
    // bytes long.
    const QByteArray ciphertext = encrypted(counting(2 * Chunk + 100));
    QByteArray damagedLastBlock = ciphertext;
    damagedLastBlock[damagedLastBlock.size() - 1] = char(damagedLastBlock.back() ^ 0x01);
    const QStringList df { u"DF"_s };
    QTest::newRow("damaged last block") << damagedLastBlock << damagedLastBlock.size() << FixturePassphrase << df;
    QTest::newRow("wrong passphrase") << ciphertext << ciphertext.size() << FixturePassphrase.chopped(1) << df;
    // The reader still holds every byte here; only the stated size, one short of a whole block, is
    // wrong.
    QTest::newRow("not a whole number of blocks") << ciphertext << ciphertext.size() - 1 << FixturePassphrase << df;
    QTest::newRow("empty ciphertext") << QByteArray() << qsizetype(0) << FixturePassphrase << df;
    // The reader refuses what lies past the bytes it holds: the file shrank. No word of a decryption failure.
    QTest::newRow("reading fails in the middle chunk")
        << ciphertext.left(Chunk + 16) << ciphertext.size() << FixturePassphrase << QStringList();
    // Only the final 16 bytes are withheld, so the reads before the last chunk succeed and the
    // failure comes at the very end.
    QTest::newRow("reading fails in the last chunk")
        << ciphertext.chopped(16) << ciphertext.size() << FixturePassphrase << QStringList();
}

void CryptoTest::decryptInChunksFailures()
{
    QFETCH(QByteArray, ciphertext);
    QFETCH(qsizetype, size);
    QFETCH(QByteArray, passphrase);
    QFETCH(QStringList, warnings);

    // For the reading failures the list is empty and nothing is announced, so a "DF" there would
    // fail the row.
    for (const QString &warning : warnings)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QCOMPARE(Crypto::decryptInChunks(size, readerOf(ciphertext), passphrase, Salt, Crypto::Sha256, 1), std::nullopt);
}

// Pieces of the stream end inside cipher blocks: the ciphertext is still that of the whole plaintext.
void CryptoTest::encryptsAStreamAsAWhole()
{
    QByteArray plaintext = counting(2 * Chunk + 7);
    QBuffer input(&plaintext);
    QVERIFY(input.open(QIODevice::ReadOnly));
    QByteArray ciphertext;
    QBuffer output(&ciphertext);
    QVERIFY(output.open(QIODevice::WriteOnly));
    const Crypto::CipherContext context = Crypto::newCipherContext();
    QVERIFY(Crypto::encrypt(context.get(), input, output, FixturePassphrase, Salt, Crypto::Sha256, 1));
    // The reference comes from encrypted(), which uses the same passphrase, salt, digest and
    // iteration count in a single call.
    QVERIFY(ciphertext == encrypted(plaintext));

    // The first encryption read the input to its end, so it is rewound to offer data again. The
    // bad salt is then the only reason to fail. The ciphertext has been compared by now, as this
    // call gets the same output buffer.
    input.seek(0);
    QTest::ignoreMessage(QtWarningMsg, "KIVDF");
    QVERIFY(!Crypto::encrypt(context.get(), input, output, FixturePassphrase, "short", Crypto::Sha256, 1));
}

void CryptoTest::randomBytes()
{
    QSet<QByteArray> draws;
    for (int i = 0; i < 4; ++i) {
        const std::optional<QByteArray> bytes = Crypto::randomBytes(15);
        QVERIFY(bytes);
        QCOMPARE(bytes->size(), 15);
        draws.insert(*bytes);
    }
    // The set drops equal draws, so four entries mean that all four differ. Two given draws of 15
    // random bytes agree by chance once in 2^120.
    QCOMPARE(draws.size(), 4);
    // Asking for no bytes is valid and gives an empty array, while a negative count gives nullopt.
    QCOMPARE(Crypto::randomBytes(0), QByteArray());
    QCOMPARE(Crypto::randomBytes(-1), std::nullopt);
}

QTEST_GUILESS_MAIN(CryptoTest)
#include "crypto_test.moc"
