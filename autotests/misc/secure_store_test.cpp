/*
 * Checks a store that keeps one JSON document as an encrypted record in the settings, under a key
 * of one letter. The passphrase is made of the record's own prefix, the token identifier and the
 * device identifier, so a change of either identifier has to bring a new save. Identity supplies
 * both identifiers and their change signals. Most tests put a record in place, through a store or
 * directly with storeRecord(), and then read it with readAfterRestart(), which shares nothing with
 * the first store but the settings. All tests use the same settings, so initTestCase() must
 * redirect them before init() clears them.
 */
#include "misc/secure_store.h"

#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "misc/crypto.h"
#include "misc/settings.h"
#include "support/fixture_file.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Misc::Crypto;
using Misc::SecureStore;
using TestSupport::fixtureFile;
using TestSupport::fixtureHexValue;

namespace {

// The same values as in autotests/data/secure_store/make_fixture.sh.
const QByteArray FixturePrefix = QByteArray::fromHex("00ff10e1c2a3b4c5d6e7f8091a2b3c");
const QString FixtureAuthTokenId = u"3f2504e0-4f89-41d3-9a0c-0305e82c3301"_s;
const QString FixtureDeviceId = u"d5a1c2b3-7e6f-4e5f-8a9b-0c1d2e3f4a5b"_s;
// Serves as the salt, written as 8 little-endian bytes. It has to be the time held in record.bin,
// which passphraseAndKeyMatchStandardTools() compares with it.
constexpr qint64 FixtureCreatedAt = 1767225600000;

const QString OtherAuthTokenId = u"9b7e0c1a-2d3f-4a5b-8c6d-7e8f9a0b1c2d"_s;
const QString OtherDeviceId = u"0a1b2c3d-4e5f-4a6b-9c7d-8e9fa0b1c2d3"_s;

// Gives a null document if the fixture is missing or is not JSON, which would compare equal to a
// failed read.
QJsonDocument fixtureDocument()
{
    return QJsonDocument::fromJson(fixtureFile("secure_store", "document.json"));
}

// Different markers give unequal documents. The seed is 2^53 + 1, the first whole number that a
// double cannot hold: passed through one, it would come back as 9007199254740992.
QJsonDocument sampleDocument(int marker)
{
    return QJsonDocument(QJsonArray { QJsonObject {
        { u"id"_s, u"i%1"_s.arg(marker) }, { u"seed"_s, QJsonValue(qint64(Q_INT64_C(9007199254740993))) } } });
}

// Gives an empty array when there is no record under the key.
QByteArray storedRecord(QChar key)
{
    return Misc::Settings().value(QString(key)).toByteArray();
}

void storeRecord(QChar key, const QByteArray &record)
{
    Misc::Settings().setValue(QString(key), record);
}

// A record encoded here, for content that the store itself never writes.
QByteArray encodeRecord(const QByteArray &plain, const QString &authTokenId, const QString &deviceId)
{
    // The layout is 15 bytes of prefix, 8 bytes of time that are also the salt, then the
    // ciphertext from byte 23 on. The plain bytes are taken as they are, so a caller who wants a
    // well-formed record passes the output of qCompress(). Prefix and time are fixed here, so
    // equal arguments give equal records.
    QByteArray salt(8, Qt::Uninitialized);
    qToLittleEndian(FixtureCreatedAt, salt.data());
    // The token comes before the device. fromHex() skips the hyphens, so a full identifier gives
    // 16 bytes and the whole passphrase has 15 + 16 + 16 = 47.
    const QByteArray passphrase
        = FixturePrefix + QByteArray::fromHex(authTokenId.toLatin1()) + QByteArray::fromHex(deviceId.toLatin1());
    const auto context = Crypto::newCipherContext();
    // The digest and the count of 3 have to be those the store uses, or its attempt to decrypt
    // would fail for a reason the test did not intend.
    return FixturePrefix + salt + Crypto::encrypt(context.get(), plain, passphrase, salt, Crypto::Sha1, 3).value();
}

// The device handler and the session handler, as far as a store needs them.
class Identity final : public QObject
{
    Q_OBJECT

public:
    Identity(QString deviceId, QString authTokenId)
        : m_deviceId(std::move(deviceId))
        , m_authTokenId(std::move(authTokenId))
    { }

    QString deviceId() const { return m_deviceId; }
    const QString &authTokenId() const { return m_authTokenId; }

    // The signal goes out even if the value is the same. The value is set first, so that a slot
    // calling deviceId() gets the new one.
    void setDeviceId(const QString &deviceId)
    {
        m_deviceId = deviceId;
        emit deviceIdChanged();
    }

    void setAuthTokenId(const QString &authTokenId)
    {
        m_authTokenId = authTokenId;
        emit authTokenIdChanged();
    }

    // The store is given the getters and signals of this object, not copies of the two strings, so
    // it can follow later changes. The tests declare the Identity before the store, so the store
    // is destroyed first. The device is passed before the token, the reverse of their order in the
    // passphrase.
    std::unique_ptr<SecureStore> open(QChar key) const
    {
        return std::make_unique<SecureStore>(
            SecureStore::Identifier::of(this, &Identity::deviceId, &Identity::deviceIdChanged),
            SecureStore::Identifier::of(this, &Identity::authTokenId, &Identity::authTokenIdChanged), key);
    }

signals:
    void deviceIdChanged();
    void authTokenIdChanged();

private:
    QString m_deviceId;
    QString m_authTokenId;
};

// Opens the store as the next start of the program would: new objects, the identifiers stored from this run.
QJsonDocument readAfterRestart(QChar key, const QString &deviceId, const QString &authTokenId)
{
    // The document is copied into the return value before the temporary store is destroyed at the
    // end of the return statement.
    const Identity identity(deviceId, authTokenId);
    return identity.open(key)->document();
}

} // namespace

class SecureStoreTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void roundTripAcrossRestart();
    void readsRecordMadeByStandardTools();
    void passphraseAndKeyMatchStandardTools();
    void passphrase_data();
    void passphrase();
    void recordFromTheFutureIsStillRead();
    void savesAgainWhenAnIdentifierChanges_data();
    void savesAgainWhenAnIdentifierChanges();
    void recordUnreadAtStartIsTriedAgainAndKept();
    void rejectsDamagedRecords_data();
    void rejectsDamagedRecords();
    void garbageContentGivesNullDocument_data();
    void garbageContentGivesNullDocument();
    void everySaveMakesANewRecord();
    void failedSaveIsMadeAgainWithTheSameContent();
    void equalDocumentWritesNothing();
    void storeGoneBeforeItsIdentifiers();

private:
    QTemporaryDir m_settingsDir;
};

void SecureStoreTest::initTestCase()
{
    QVERIFY(m_settingsDir.isValid());
    QCoreApplication::setOrganizationName(u"Trivola"_s);
    // The path applies only to QSettings objects made afterwards, so this has to run before the
    // first use of the settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
}

void SecureStoreTest::init()
{
    TestSupport::failOnUnexpectedWarnings();
    Misc::Settings().clear();
}

void SecureStoreTest::roundTripAcrossRestart()
{
    {
        // The inner scope destroys this store before the record is read back, so the document
        // below can only come from the settings.
        const Identity identity(FixtureDeviceId, FixtureAuthTokenId);
        const auto store = identity.open(u'p');
        QVERIFY(store->document().isNull());
        store->setDocument(sampleDocument(1));
        QCOMPARE(store->document(), sampleDocument(1));
    }
    // Prefix and time take 15 + 8 = 23 bytes: anything beyond them is ciphertext.
    QVERIFY(storedRecord(u'p').size() > 23);
    QCOMPARE(readAfterRestart(u'p', FixtureDeviceId, FixtureAuthTokenId), sampleDocument(1));
    // The 64-bit seed survives exactly: the JSON text never goes through a double.
    QCOMPARE(readAfterRestart(u'p', FixtureDeviceId, FixtureAuthTokenId)
                 .array()
                 .at(0)
                 .toObject()
                 .value(QLatin1String("seed"))
                 .toInteger(),
        Q_INT64_C(9007199254740993));
}

void SecureStoreTest::readsRecordMadeByStandardTools()
{
    storeRecord(u'i', fixtureFile("secure_store", "record.bin"));
    // A null fixture would equal the null document of a failed read, and the comparison below
    // would pass without proving anything.
    QVERIFY(!fixtureDocument().isNull());
    QCOMPARE(readAfterRestart(u'i', FixtureDeviceId, FixtureAuthTokenId), fixtureDocument());
    // The identifiers are read as hexadecimal digits only: case and punctuation do not matter.
    QCOMPARE(
        readAfterRestart(u'i', u"{"_s + FixtureDeviceId.toUpper() + u"}"_s, QString(FixtureAuthTokenId).remove(u'-')),
        fixtureDocument());
}

void SecureStoreTest::passphraseAndKeyMatchStandardTools()
{
    const Identity identity(FixtureDeviceId, FixtureAuthTokenId);
    const QByteArray passphrase = identity.open(u'p')->passphrase(FixturePrefix);
    QByteArray salt(8, Qt::Uninitialized);
    qToLittleEndian(FixtureCreatedAt, salt.data());
    // Bytes 15 to 22 hold the time. This ties FixtureCreatedAt to the fixture before a key is
    // derived from it.
    QCOMPARE(fixtureFile("secure_store", "record.bin").mid(15, 8), salt);
    QByteArray key;
    QByteArray iv;
    // Derives the key from the passphrase that the store itself built, so a wrong order or a
    // missing part in it shows up as a different key and IV.
    QVERIFY(Crypto::deriveKeyAndIv(passphrase, salt, Crypto::Sha1, 3, key, iv));
    QCOMPARE(key.toHex(), fixtureHexValue("secure_store", "key").toHex());
    QCOMPARE(iv.toHex(), fixtureHexValue("secure_store", "iv").toHex());
}

// Each expected value is the prefix followed by the token and then the device; an empty identifier
// adds nothing. In the last row "{D5-a1}" is read as d5a1, and the token keeps only the digits
// 3f25.
void SecureStoreTest::passphrase_data()
{
    QTest::addColumn<QString>("deviceId");
    QTest::addColumn<QString>("authTokenId");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray prefix = FixturePrefix.toHex();
    QTest::newRow("token then device") << u"d5a1"_s << u"3f25"_s << prefix + "3f25d5a1";
    QTest::newRow("signed out: device alone") << u"d5a1"_s << QString() << prefix + "d5a1";
    QTest::newRow("no device yet") << QString() << u"3f25"_s << prefix + "3f25";
    QTest::newRow("neither") << QString() << QString() << prefix;
    QTest::newRow("non-hexadecimal characters skipped") << u"{D5-a1}"_s << u"3f-2\u00e95 x"_s << prefix + "3f25d5a1";
}

void SecureStoreTest::passphrase()
{
    QFETCH(QString, deviceId);
    QFETCH(QString, authTokenId);
    QFETCH(QByteArray, expected);
    const Identity identity(deviceId, authTokenId);
    QCOMPARE(identity.open(u'p')->passphrase(FixturePrefix).toHex(), expected);
}

void SecureStoreTest::recordFromTheFutureIsStillRead()
{
    // Made in 2200: the clock was set back since, and the results it holds must still be sent.
    storeRecord(u'i', fixtureFile("secure_store", "future.bin"));
    // A message announced this way must also arrive, or the test fails: the warning is required
    // here, not merely allowed.
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(u"^The record \"i\" was made at \"2200-01-01T00:00:00.000Z\" later than the "
                           "clock's time; it is read all the same$"_s));
    QCOMPARE(readAfterRestart(u'i', FixtureDeviceId, FixtureAuthTokenId), fixtureDocument());
}

void SecureStoreTest::savesAgainWhenAnIdentifierChanges_data()
{
    QTest::addColumn<QString>("deviceId");
    QTest::addColumn<QString>("authTokenId");

    QTest::newRow("new token") << FixtureDeviceId << OtherAuthTokenId;
    QTest::newRow("token cleared (signed out)") << FixtureDeviceId << QString();
    QTest::newRow("new device") << OtherDeviceId << FixtureAuthTokenId;
    QTest::newRow("device cleared (unknown to the server)") << QString() << FixtureAuthTokenId;
}

void SecureStoreTest::savesAgainWhenAnIdentifierChanges()
{
    QFETCH(QString, deviceId);
    QFETCH(QString, authTokenId);

    Identity identity(FixtureDeviceId, FixtureAuthTokenId);
    // One store per service, as the application has them.
    const auto catalogue = identity.open(u'p');
    const auto variants = identity.open(u'r');
    const auto results = identity.open(u'i');
    catalogue->setDocument(sampleDocument(1));
    variants->setDocument(sampleDocument(2));
    results->setDocument(sampleDocument(3));
    const QByteArray before = storedRecord(u'i');

    // Each row changes one identifier. The setters emit in any case, so the comparison keeps the
    // unchanged one from sending a signal of its own.
    if (deviceId != identity.deviceId())
        identity.setDeviceId(deviceId);
    if (authTokenId != identity.authTokenId())
        identity.setAuthTokenId(authTokenId);

    // The signal alone must have caused the new record, since no document was set after the copy
    // was taken.
    QVERIFY(storedRecord(u'i') != before);
    QCOMPARE(readAfterRestart(u'p', deviceId, authTokenId), sampleDocument(1));
    QCOMPARE(readAfterRestart(u'r', deviceId, authTokenId), sampleDocument(2));
    QCOMPARE(readAfterRestart(u'i', deviceId, authTokenId), sampleDocument(3));
    QCOMPARE(results->document(), sampleDocument(3));
    // The identifiers of before no longer open it.
    QTest::ignoreMessage(QtWarningMsg, "DF");
    // The new record was encrypted with the changed passphrase, so a store opened with the old
    // identifiers ends up with a null document.
    QVERIFY(readAfterRestart(u'i', FixtureDeviceId, FixtureAuthTokenId).isNull());
}

// Takes one record through three passphrases: the device alone, a wrong token with the device, and
// the right pair. Until the last one the stored bytes must not change, although each change of the
// token is also an occasion to save.
void SecureStoreTest::recordUnreadAtStartIsTriedAgainAndKept()
{
    storeRecord(u'i', fixtureFile("secure_store", "record.bin"));
    // The token is not known yet when the store opens: its record cannot be read.
    Identity identity(FixtureDeviceId, QString());
    QTest::ignoreMessage(QtWarningMsg, "DF");
    const auto store = identity.open(u'i');
    QVERIFY(store->document().isNull());
    QCOMPARE(storedRecord(u'i'), fixtureFile("secure_store", "record.bin"));

    // Another wrong token: still unreadable, and the record is not replaced by empty content.
    QTest::ignoreMessage(QtWarningMsg, "DF");
    identity.setAuthTokenId(OtherAuthTokenId);
    QVERIFY(store->document().isNull());
    QCOMPARE(storedRecord(u'i'), fixtureFile("secure_store", "record.bin"));

    // The right token arrives: the record is read, then saved again.
    identity.setAuthTokenId(FixtureAuthTokenId);
    QCOMPARE(store->document(), fixtureDocument());
    // Every save makes a new prefix, so different bytes show that the record was written again and
    // not only read.
    QVERIFY(storedRecord(u'i') != fixtureFile("secure_store", "record.bin"));
    QCOMPARE(readAfterRestart(u'i', FixtureDeviceId, FixtureAuthTokenId), fixtureDocument());
}

void SecureStoreTest::rejectsDamagedRecords_data()
{
    QTest::addColumn<QByteArray>("record");
    // False for records that end before any ciphertext, at 0 or 23 bytes: these are refused
    // without the "DF" warning. From byte 24 on there is something to decrypt, and the warning is
    // expected.
    QTest::addColumn<bool>("decryptionFails");

    const QByteArray record = fixtureFile("secure_store", "record.bin");
    // XOR with a value other than zero changes the byte whatever it was. Offset 3 falls in the
    // prefix and 17 in the time; both go into the key, so damage there makes the key wrong while
    // the ciphertext is intact.
    const auto flipped = [&record](qsizetype offset) {
        QByteArray damaged = record;
        damaged[offset] = char(damaged.at(offset) ^ 0x5a);
        return damaged;
    };
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("prefix and time only") << record.first(23) << false;
    QTest::newRow("one byte of ciphertext") << record.first(24) << true;
    // 39 is 23 + 16: a whole cipher block, but not the one that ends with the padding.
    QTest::newRow("one block of ciphertext") << record.first(39) << true;
    QTest::newRow("last byte cut") << record.chopped(1) << true;
    // Repeats the first cipher block at the end, so the padding is looked for in a block that
    // holds none.
    QTest::newRow("one block too many") << record + record.sliced(23, 16) << true;
    QTest::newRow("prefix damaged") << flipped(3) << true;
    QTest::newRow("time damaged") << flipped(17) << true;
    QTest::newRow("last block damaged") << flipped(record.size() - 1) << true;
    QTest::newRow("made with another token") << encodeRecord(qCompress(fixtureFile("secure_store", "document.json")),
        OtherAuthTokenId, FixtureDeviceId) << true;
}

void SecureStoreTest::rejectsDamagedRecords()
{
    QFETCH(QByteArray, record);
    QFETCH(bool, decryptionFails);

    Identity identity(FixtureDeviceId, FixtureAuthTokenId);
    // A second record and a plain setting are put beside the damaged record, to show below that
    // reading it leaves them alone.
    identity.open(u'r')->setDocument(sampleDocument(2));
    Misc::Settings().setValue(u"e"_s, u"candidate@example.org"_s);
    storeRecord(u'i', record);

    if (decryptionFails)
        QTest::ignoreMessage(QtWarningMsg, "DF");
    QVERIFY(readAfterRestart(u'i', FixtureDeviceId, FixtureAuthTokenId).isNull());
    // Nothing else is lost: the damaged record stays as it was, the other store and settings are intact.
    QCOMPARE(storedRecord(u'i'), record);
    QCOMPARE(readAfterRestart(u'r', FixtureDeviceId, FixtureAuthTokenId), sampleDocument(2));
    QCOMPARE(Misc::Settings().value(u"e"_s).toString(), u"candidate@example.org"_s);
}

void SecureStoreTest::garbageContentGivesNullDocument_data()
{
    QTest::addColumn<QByteArray>("record");
    // Content that is not in the compressed format is not the record's: it is never saved over the record.
    QTest::addColumn<bool>("keptAtTheNextSave");

    // qCompress() puts the length of the uncompressed data in front, as 4 big-endian bytes. The
    // row with fffffff0 therefore announces 4294967280 bytes, with no zlib stream behind it. The
    // last row decompresses well and fails only as JSON, so its key was right and its record may
    // be replaced.
    const QByteArray compressed = qCompress(fixtureFile("secure_store", "document.json"));
    // A damaged first block garbles two blocks but leaves the padding valid: the decryption succeeds.
    QByteArray damagedFirstBlock = fixtureFile("secure_store", "record.bin");
    // Byte 23 is the first one of the ciphertext, right after the prefix and the time.
    damagedFirstBlock[23] = char(damagedFirstBlock.at(23) ^ 0x01);
    QTest::newRow("first block damaged") << damagedFirstBlock << true;
    // What a wrong key that passes the padding check gives: bytes of no meaning, here with a length of 4 GiB.
    QTest::newRow("huge length, no zlib stream") << encodeRecord(QByteArray::fromHex("fffffff0") + QByteArray(40, 'x'),
        FixtureAuthTokenId, FixtureDeviceId) << true;
    QTest::newRow("zlib stream cut short")
        << encodeRecord(compressed.first(compressed.size() / 2), FixtureAuthTokenId, FixtureDeviceId) << true;
    QTest::newRow("uncompressed text, not JSON")
        << encodeRecord(qCompress("not JSON"), FixtureAuthTokenId, FixtureDeviceId) << false;
}

void SecureStoreTest::garbageContentGivesNullDocument()
{
    QFETCH(QByteArray, record);
    QFETCH(bool, keptAtTheNextSave);
    storeRecord(u'p', record);
    Identity identity(FixtureDeviceId, FixtureAuthTokenId);
    // A decryption that gives such content has failed, and says so.
    if (keptAtTheNextSave)
        QTest::ignoreMessage(QtWarningMsg, "DF");
    const auto store = identity.open(u'p');
    QVERIFY(store->document().isNull());
    // Opening the store must not write, even when the content could not be used.
    QCOMPARE(storedRecord(u'p'), record);
    // The new identifiers cannot decrypt the record either (the records here are made with fixed bytes).
    if (keptAtTheNextSave)
        QTest::ignoreMessage(QtWarningMsg, "DF");
    // The change of token makes the store try its record again and then save, unless the record
    // has to be kept.
    identity.setAuthTokenId(u"0123456789abcdef0123456789abcdef"_s);
    // Compares two truths: the bytes must be unchanged in the rows that keep the record and
    // different in the one that does not.
    QCOMPARE(storedRecord(u'p') == record, keptAtTheNextSave);
}

// Written while the settings file cannot be, the content is written again when given again.
void SecureStoreTest::failedSaveIsMadeAgainWithTheSameContent()
{
    const Identity identity(FixtureDeviceId, FixtureAuthTokenId);
    const auto store = identity.open(u'i');
    const QString settingsFile = Misc::Settings().fileName();
    // Writes out what is still pending, so that the file moved away next is complete.
    Misc::Settings().sync();
    // After init() has cleared the settings there may be no file to move, which is fine as well.
    QVERIFY(QFile::rename(settingsFile, settingsFile + u".saved"_s) || !QFile::exists(settingsFile));
    // A directory in place of the settings file makes writing to that path fail.
    QVERIFY(QDir().mkpath(settingsFile));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^The record \"i\" could not be written"_s));
    store->setDocument(sampleDocument(1));
    // rmdir() removes only an empty directory, so this also shows that nothing was left inside.
    QVERIFY(QDir().rmdir(settingsFile));
    if (QFile::exists(settingsFile + u".saved"_s))
        QVERIFY(QFile::rename(settingsFile + u".saved"_s, settingsFile));

    // The store already holds an equal document, and normally that means no write, as
    // equalDocumentWritesNothing() checks. After a failed save this shortcut must not apply, or
    // the content would never reach the settings.
    store->setDocument(sampleDocument(1));
    QCOMPARE(readAfterRestart(u'i', FixtureDeviceId, FixtureAuthTokenId), sampleDocument(1));
}

void SecureStoreTest::everySaveMakesANewRecord()
{
    const Identity identity(FixtureDeviceId, FixtureAuthTokenId);
    const auto store = identity.open(u'r');
    store->setDocument(sampleDocument(1));
    const QByteArray first = storedRecord(u'r');
    QVERIFY(store->save());
    const QByteArray second = storedRecord(u'r');
    // Only the prefix and the ciphertext are compared. The time between them may be the same,
    // since both saves can fall within one millisecond. The ciphertext differs although the
    // document does not, because the prefix is part of the passphrase.
    QVERIFY(first.first(15) != second.first(15));
    QVERIFY(first.sliced(23) != second.sliced(23));
    QCOMPARE(readAfterRestart(u'r', FixtureDeviceId, FixtureAuthTokenId), sampleDocument(1));
}

void SecureStoreTest::equalDocumentWritesNothing()
{
    const Identity identity(FixtureDeviceId, FixtureAuthTokenId);
    const auto store = identity.open(u'p');
    store->setDocument(sampleDocument(1));
    const QByteArray record = storedRecord(u'p');
    store->setDocument(sampleDocument(1));
    // Since each save makes a new prefix, equal bytes prove that nothing was written, and not just
    // that the same content was written twice.
    QCOMPARE(storedRecord(u'p'), record);
    store->setDocument(sampleDocument(2));
    QVERIFY(storedRecord(u'p') != record);
    QCOMPARE(store->document(), sampleDocument(2));
}

// Sends both signals after the store is destroyed. A connection that outlived the store would run
// on an object that no longer exists. No document was ever set, so there must be no record either.
void SecureStoreTest::storeGoneBeforeItsIdentifiers()
{
    Identity identity(FixtureDeviceId, FixtureAuthTokenId);
    {
        const auto store = identity.open(u'p');
    }
    identity.setAuthTokenId(OtherAuthTokenId);
    identity.setDeviceId(OtherDeviceId);
    QVERIFY(!Misc::Settings().contains(u"p"_s));
}

QTEST_GUILESS_MAIN(SecureStoreTest)
#include "secure_store_test.moc"
