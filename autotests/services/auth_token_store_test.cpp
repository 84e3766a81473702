/*
 * Checks that an auth token survives a restart of the program while the settings file does not
 * show it. What the store writes under the settings key "a" is compared with what a new store
 * loads from it. Storing can finish later than the call, so tests that depend on its end wait for
 * the stored signal. The environment decides which of two forms of the record is expected.
 */
#include "services/auth_token_store.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include "misc/settings.h"
#include "support/server_fixture.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Services::AuthTokenStore;
namespace ServerFixture = TestSupport::ServerFixture;

// Run twice: without a session bus (the encrypted fallback), and under a private session bus with an
// unlocked keyring (TRIVOLA_TEST_KEYRING set), where the credential store holds the token.
class AuthTokenStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ServerFixture::isolate();
        // Only whether the variable is empty counts. The tests use this flag to choose the
        // expected prefix and to skip what applies to the sealed form alone.
        m_keyring = !qEnvironmentVariableIsEmpty("TRIVOLA_TEST_KEYRING");
    }

    void init()
    {
        TestSupport::failOnUnexpectedWarnings();
        ServerFixture::clearSettings();
    }

    void keepsTheTokenProtected()
    {
        const QString token = u"a1b2c3d4-0000-4000-8000-0123456789ab"_s;
        {
            // The first store lives only in this block, so the one created at the end can know the
            // token only from what was kept outside the object.
            AuthTokenStore store;
            QCOMPARE(store.load(), QString());
            QSignalSpy stored(&store, &AuthTokenStore::stored);
            store.store(token);
            QTRY_COMPARE(stored.size(), 1);
        }
        Misc::Settings settings;
        const QString value = settings.value(u"a"_s).toString();
        // The prefix of the record tells where the token is: "keychain:" for the credential store,
        // "sealed:" for the encrypted value in the settings themselves.
        QCOMPARE(value.startsWith(u"keychain:"_s), m_keyring);
        QCOMPARE(value.startsWith(u"sealed:"_s), !m_keyring);
        QFile file(settings.fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains(token.toUtf8()));

        AuthTokenStore restarted;
        QCOMPARE(restarted.load(), token);
    }

    void sealsDifferentlyEachTime()
    {
        if (m_keyring)
            QSKIP("The credential store holds the token");
        AuthTokenStore store;
        store.store(u"first"_s);
        const QString first = Misc::Settings().value(u"a"_s).toString();
        // Storing another token in between makes the third call a real change, so the record of
        // "first" is written anew and must differ from the earlier one.
        store.store(u"second"_s);
        store.store(u"first"_s);
        QVERIFY(Misc::Settings().value(u"a"_s).toString() != first);
        QCOMPARE(AuthTokenStore().load(), u"first"_s);
    }

    void removesAClearedToken()
    {
        AuthTokenStore store;
        QSignalSpy stored(&store, &AuthTokenStore::stored);
        store.store(u"token"_s);
        QTRY_COMPARE(stored.size(), 1);
        // An empty token means removal. It is reported by the same signal, so the count goes from
        // 1 to 2.
        store.store(QString());
        QTRY_COMPARE(stored.size(), 2);
        QCOMPARE(Misc::Settings().value(u"a"_s).toString(), QString());
        QCOMPARE(AuthTokenStore().load(), QString());
    }

    void protectsAPlainToken()
    {
        // A record without a prefix is taken as the token itself. Loading returns it and also
        // stores it again in protected form, which is why the signal comes without a call to
        // store().
        Misc::Settings().setValue(u"a"_s, u"plain-token"_s);
        AuthTokenStore store;
        QSignalSpy stored(&store, &AuthTokenStore::stored);
        QCOMPARE(store.load(), u"plain-token"_s);
        QTRY_COMPARE(stored.size(), 1);
        QVERIFY(!Misc::Settings().value(u"a"_s).toString().contains(u"plain-token"_s));
        QCOMPARE(AuthTokenStore().load(), u"plain-token"_s);
    }

    void refusesADamagedRecord()
    {
        if (m_keyring)
            QSKIP("The credential store holds the token");
        AuthTokenStore store;
        store.store(u"token"_s);
        const QString value = Misc::Settings().value(u"a"_s).toString();
        // Three bytes short: no whole cipher block any more.
        Misc::Settings().setValue(u"a"_s, value.chopped(4));
        // Both warnings have to appear, and the load then gives an empty token, the same result as
        // when nothing is stored.
        QTest::ignoreMessage(QtWarningMsg, "DF");
        QTest::ignoreMessage(QtWarningMsg, "The stored auth token could not be decrypted");
        QCOMPARE(AuthTokenStore().load(), QString());
    }

private:
    bool m_keyring = false;
};

QTEST_GUILESS_MAIN(AuthTokenStoreTest)
#include "auth_token_store_test.moc"
